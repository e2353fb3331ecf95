/*
 * Turns the player's flags and input into Spine animations through a state machine with one state
 * per kind of action. Start prepares the skeleton and rebuilds the machine; each Update then runs
 * the current state, whose enter function picks an animation for the carried weapon and whose
 * update function requests the next state. PlayerController supplies most of the conditions, and
 * two of its flags, blocking and specialAttack, are cleared here once their animation has been
 * chosen. The skeleton may appear later than this component, so set-up is retried until it
 * succeeds.
 */
#include "Game/Player/PlayerAnimController.h"

#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineSiblings.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/PlayerInput.h"
#include "Platform/Random.h"
#include "Platform/Spine/Animation.h"

using namespace PlayerInput;

namespace {

// Crossfade length for one direction of a transition; the way back needs its own entry, as with
// idle to run (0.6 s) and run to idle (0.5 s).
struct Mix {
  const char* from;
  const char* to;
  float seconds;
};

constexpr Mix kMixes[] = {
    {"char_sw_idle", "char_sw_attack_1", 0.1f},
    {"char_sw_attack_1", "char_sw_attack_2", 0.1f},
    {"char_sw_attack_2", "char_sw_attack_5", 0.1f},
    {"char_sw_attack_5", "char_sw_idle", 0.5f},
    {"char_sw_idle", "char_sw_run", 0.6f},
    {"char_sw_run", "char_sw_idle", 0.5f},
    {"char_sw_run", "char_sw_roll", 0.2f},
    {"char_sw_roll", "char_sw_idle", 0.2f},
    {"char_sw_idle", "char_sw_crossbow_attack", 0.1f},
    {"char_sw_crossbow_attack", "char_sw_idle", 0.1f},
    {"char_sw_run", "char_sw_crossbow_attack", 0.1f},
    {"char_sw_crossbow_attack", "char_sw_run", 0.1f},
    {"char_sh_dash_impulso", "char_sh_dash_2", 0.12f},
    {"char_sh_idleescudolateral", "char_sh_run", 0.6f},
    {"char_sh_run", "char_sh_idleescudolateral", 0.5f},
};

// The idle state's test keys '1' to '7', each playing one animation looped.
constexpr const char* kTestAnimations[] = {
    "char_sw_crossbow_attack",     "char_sh_dash_2", "char_sh_block",
    "char_sh_crossbow_attack",     "char_sh_damage", "char_fiel_attack",
    "char_fiel_attack with round",
};

// These four tables are indexed by carriedWeapon, so their order of sword, flail, shield must stay
// the same in each.
constexpr const char* kIdleNames[] = {"char_sw_idle", "char_fiel_idle", "char_sh_idleescudolateral"};
constexpr const char* kRollNames[] = {"char_sw_roll", "char_fiel_roll", "char_sh_dash_2"};
constexpr const char* kRunNames[] = {"char_sw_run", "char_fiel_run", "char_sh_run"};
constexpr const char* kCrossbowNames[] = {"char_sw_crossbow_attack", "char_fiel_crossbow_attack",
                                          "char_sh_crossbow_attack"};

}  // namespace

PlayerAnimController::PlayerAnimController() { machine.SetOwner(this); }

void PlayerAnimController::Initialize() {
  SpineBehavior::Initialize();
  player = owner ? owner->GetComponent<PlayerController>() : nullptr;
}

void PlayerAnimController::Start() {
  // Only a missing component is looked up, so one that is already set is kept.
  if (!animComp) FindSiblings();
  if (!animComp)
    ZEK::LogLine("PlayerAnimController on \"%s\": no SkeletonAnimComp; the player's animations are skipped",
                 owner ? owner->name.c_str() : "");
  // Must come before machine.Begin: entering idle plays an animation, which needs the skeleton and
  // the mixes in place.
  SetUpSkeleton();
  using A = PlayerAnimController;
  // A fresh machine drops the states of an earlier Start, so they are not registered twice.
  machine = ZEK::StateMachine<PlayerAnimController>(this);
  machine.AddState(kIdle, &A::IdleEnter, &A::IdleUpdate, nullptr);
  machine.AddState(kDodge, &A::DodgeEnter, &A::DodgeUpdate, nullptr);
  machine.AddState(kRun, &A::RunEnter, &A::RunUpdate, nullptr);
  machine.AddState(kAttack, &A::AttackEnter, &A::AttackUpdate, nullptr);
  machine.AddState(kCrossbow, &A::CrossbowEnter, &A::CrossbowUpdate, nullptr);
  machine.AddState(kHurt, &A::HurtEnter, &A::HurtUpdate, nullptr);
  machine.AddState(kBlock, &A::BlockEnter, &A::BlockUpdate, nullptr);
  machine.Begin(kIdle);
  if (skeletonReady) animComp->Update();
}

// Returns whether the skeleton is usable. The work is done once; later calls return at the first
// line, so the listener is not attached again.
bool PlayerAnimController::SetUpSkeleton() {
  if (skeletonReady) return true;
  if (!animComp || !animComp->skeleton || !animComp->animationState) return false;
  animComp->skeleton->setToSetupPose();
  for (const Mix& mix : kMixes) animComp->SetMix(mix.from, mix.to, mix.seconds);
  ListenToAnimation();
  skeletonReady = true;
  return true;
}

void PlayerAnimController::Update() {
  // A skeleton built after this started gets its set-up and the state's animation now.
  if (!skeletonReady && SetUpSkeleton()) machine.Begin(machine.CurrentId(kIdle));
  // While paused the machine does not run either, so no state changes and a combo step reached
  // meanwhile is noticed after the pause.
  if (ZEK::GameEditor::Get()->paused) {
    if (animComp) animComp->timeScale = 0.0f;
    return;
  }
  if (animComp) animComp->timeScale = 1.0f;
  if (!player) return;
  machine.Update();
  // Computed after the machine has run, so a new combo step reaches AttackUpdate on the next
  // update and is visible for that one only. If comboStep goes from 0 to 1 now, the strike starts
  // in the next update, at whose end the two values match and the flag drops.
  comboChanged = rememberedComboStep != player->comboStep;
  rememberedComboStep = player->comboStep;
}

// An empty name means that track 0 plays nothing; it differs from the names passed to Ensure,
// which then starts its animation.
std::string PlayerAnimController::CurrentAnimation() const {
  if (!animComp || !animComp->animationState) return "";
  const spine::TrackEntry* entry = animComp->animationState->getCurrent(0);
  return entry && entry->getAnimation() ? entry->getAnimation()->getName() : "";
}

void PlayerAnimController::Play(const std::string& name, bool loop) {
  ZEK::PlaySpineAnimation(animComp, 0, name, loop);
}

// Lets a state name its animation on every update without restarting it. A finished one-shot stays
// current on its Spine track, so it is not replayed either.
void PlayerAnimController::Ensure(const std::string& name, bool loop) {
  if (CurrentAnimation() != name) Play(name, loop);
}

// The array reference fixes the table length at three, matching the range check. Without a player
// or with a weapon index outside 0 to 2, nothing is played and the current animation carries on.
void PlayerAnimController::PlayForWeapon(const char* const (&names)[3], bool loop) {
  const int weapon = player ? player->carriedWeapon : -1;
  if (weapon >= 0 && weapon <= 2) Play(names[weapon], loop);
}

// --- Enters --------------------------------------------------------------------------------

void PlayerAnimController::IdleEnter() { PlayForWeapon(kIdleNames, true); }

// The shield's dash loops because it lasts as long as the charge; the rolls of the other weapons
// play once.
void PlayerAnimController::DodgeEnter() { PlayForWeapon(kRollNames, player && player->carriedWeapon == kShieldIndex); }

void PlayerAnimController::RunEnter() { PlayForWeapon(kRunNames, true); }

// The sword's and the flail's strikes are picked by the update.
void PlayerAnimController::AttackEnter() {
  if (player && player->carriedWeapon == kShieldIndex) Play("char_sh_dash_impulso", false);
}

void PlayerAnimController::CrossbowEnter() { PlayForWeapon(kCrossbowNames, true); }

void PlayerAnimController::HurtEnter() {
  if (!player) return;
  if (player->carriedWeapon != kShieldIndex) {
    const char* const damaged[] = {"char_sw_damage", "char_fiel_damage", "char_sh_damage"};
    PlayForWeapon(damaged, false);
    return;
  }
  // A hit through the raised shield shows the shield taking it, once.
  Play(player->blocking ? "char_sh_back_damage" : "char_sh_damage", false);
  // Cleared after the choice above has read it. Left set, it would send the player back into the
  // block state from idle.
  player->blocking = false;
}

void PlayerAnimController::BlockEnter() { Ensure("char_sh_block", false); }

// --- Updates: among the requests of one update the last one wins -----------------------------

void PlayerAnimController::IdleUpdate() {
  // During a forge purchase no request is made, so the player stays in idle whatever is pressed.
  if (ForgePurchaseLock) return;
  // The order of these checks is the priority, lowest first. Moving and attacking in the same
  // update gives the attack, a hit overrides both, and blocking overrides the hit. A raised shield
  // keeps the run state out.
  if (Moving() && !player->shieldObject.Get()) machine.ChangeState(kRun);
  if (AttackPressed()) machine.ChangeState(kAttack);
  if (CrossbowPressed()) machine.ChangeState(kCrossbow);
  if (player->dodging) machine.ChangeState(kDodge);
  if (player->hurt) machine.ChangeState(kHurt);
  for (int key = 0; key < 7; ++key)
    if (KeyPressed('1' + key)) Play(kTestAnimations[key], true);
  if (player->blocking) machine.ChangeState(kBlock);
}

void PlayerAnimController::DodgeUpdate() {
  if (player->carriedWeapon == kShieldIndex && !player->shieldCharging) machine.ChangeState(kIdle);
  if (!player->dodging) machine.ChangeState(kIdle);
  // Placed last so that an attack out of a roll wins over the return to idle when the roll ends in
  // the same update.
  if (player->specialAttack) machine.ChangeState(kAttack);
}

void PlayerAnimController::RunUpdate() {
  // A purchase that begins while running leads to idle, where the lock then holds the player.
  // Unlike in idle, an attack here outranks a dodge, because it is checked later.
  if (!Moving() || ForgePurchaseLock) machine.ChangeState(kIdle);
  if (player->dodging) machine.ChangeState(kDodge);
  if (AttackPressed()) machine.ChangeState(kAttack);
  if (CrossbowPressed()) machine.ChangeState(kCrossbow);
  if (player->hurt) machine.ChangeState(kHurt);
  if (player->blocking) machine.ChangeState(kBlock);
}

void PlayerAnimController::AttackUpdate() {
  if (!player->attacking) machine.ChangeState(kIdle);
  if (player->carriedWeapon == kShieldIndex) {
    // The shield attack has no combo strikes: AttackEnter plays the push-off, the charge replaces
    // it, and the stop animation follows once chargeStopped is set.
    if (player->shieldCharging) Ensure("char_sh_dash_2", false);
    if (player->chargeStopped) Ensure("char_sh_dash_1", false);
    if (!player->attacking) machine.ChangeState(kIdle);
  }
  if (player->dodging) machine.ChangeState(kDodge);
  if (comboChanged) PlayStrike();
}

// The strike the player's combo step has reached; an attack out of a roll has its own.
void PlayerAnimController::PlayStrike() {
  const int weapon = player->carriedWeapon;
  switch (player->comboStep) {
    case 1:
      comboChanged = false;
      if (weapon == kSwordIndex) {
        const bool special = player->specialAttack;
        // The flag is used up by this strike, so the next first strike is an ordinary one, drawn
        // evenly from two animations.
        player->specialAttack = false;
        Play(special ? "char_sw_attack_4" : ZEK::Random15() % 2 == 0 ? "char_sw_attack_1" : "char_sw_attack_3", false);
      } else if (weapon == kFlailIndex) {
        Play(player->specialAttack ? "char_fiel_attack with round" : "char_fiel_attack", false);
        player->specialAttack = false;
      }
      break;
    case 2:
      comboChanged = false;
      Play("char_sw_attack_2", false);
      break;
    case 3:
      comboChanged = false;
      Play("char_sw_attack_5", false);
      break;
    // Any other step, such as 0, starts nothing and lets the current animation go on.
    default:
      break;
  }
}

void PlayerAnimController::CrossbowUpdate() {
  // The shot's animation loops, so this timer ends the state. A hit in the same update still wins,
  // being requested later.
  if (player->crossbowTime <= 0.0f) machine.ChangeState(kIdle);
  if (player->hurt) machine.ChangeState(kHurt);
}

void PlayerAnimController::HurtUpdate() {
  if (!player->hurt) machine.ChangeState(kIdle);
}

void PlayerAnimController::BlockUpdate() {
  if (Moving())
    Ensure("char_sh_Walkwithshield", true);
  else
    Ensure("char_sh_block", false);
  if (player->hurt) machine.ChangeState(kHurt);
  // Losing the shield object ends the block even if the blocking flag is still set; a dodge takes
  // precedence over both this and a hit.
  if (!player->shieldObject.Get()) machine.ChangeState(kIdle);
  if (player->dodging) machine.ChangeState(kDodge);
}
