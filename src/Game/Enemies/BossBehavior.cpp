// The boss's data, start, per-frame bookkeeping, damage intake, health bar, and
// its hit and death states. Decisions and movement are in BossMoves.cpp, the
// attacks in BossAttacks.cpp.
#include "Game/Enemies/BossBehavior.h"

#include <imgui.h>

#include <algorithm>

#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"
#include "Game/Player/PlayerController.h"

namespace {

// Written, never read back.
constexpr FloatKey<BossBehavior> kShownKeys[] = {
    {"MinDistance", &BossBehavior::minDistance},
    {"MinTimeAxe", &BossBehavior::minTimeAxe},
    {"AxeDeleteTimer", &BossBehavior::axeDeleteTimer},
};

constexpr float kHitFlashTime = 0.2f;
constexpr float kDeathTime = 4.0f;
constexpr float kBarDepth = 2.0f;

float Dt() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

// The number under key when it is at least 1; otherwise current, with one console line for a
// value that cannot play (a boss without health, a bar divided by nothing).
template <class T>
T ReadAtLeastOne(const ZEK::json& in, const char* key, T current) {
  const ZEK::json* value = ZEK::FindKey(in, key);
  if (!value) return current;
  // The fallback of 0 fails the test below, so an unreadable value is reported like one that is
  // too small. For the integer MaxHealth the cast drops the fraction: 12.7 gives 12.
  const float read = ZEK::ReadFloat(in, key, 0.0f);
  if (read >= 1.0f) return static_cast<T>(read);
  ZEK::LogLine("BossBehavior: \"%s\" must be a number of at least 1; keeping %g", key, static_cast<double>(current));
  return current;
}

}  // namespace

BossBehavior::BossBehavior() {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
}

BossBehavior::~BossBehavior() = default;

void BossBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<BossBehavior>(out, *this, kShownKeys);
  out["Health"] = health;
  out["MaxHealth"] = maxHealth;
  out["HealthBarWidth"] = healthBarWidth;
  out["AttackPause"] = attackPause;
}

void BossBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  if (!in.is_object()) return;
  health = ReadAtLeastOne(in, "Health", health);
  maxHealth = ReadAtLeastOne(in, "MaxHealth", maxHealth);
  healthBarWidth = ZEK::ReadFloat(in, "HealthBarWidth", healthBarWidth);
  attackPause = std::max(0.0f, ZEK::ReadFloat(in, "AttackPause", attackPause));
}

void BossBehavior::Inspect() {
  InspectFloat("MinDistance", &minDistance);
  InspectFloat("MinTimeAxe", &minTimeAxe);
  InspectFloat("AxeDeleteTimer", &axeDeleteTimer);
  // The values a level tunes the fight with.
  InspectFloat("Health", &health);
  ImGui::InputInt("MaxHealth", &maxHealth, 0, 0);
  ImGui::NewLine();
  InspectFloat("HealthBarWidth", &healthBarWidth);
  InspectFloat("AttackPause", &attackPause);
  RemoveComponentButton(this);
}

// Gathers the sibling components, the player and the room before the machines begin, because the
// state methods work through them. A missing sibling stays null, and the helpers at the end of the
// file test for that.
void BossBehavior::OnLevelStart() {
  picture = owner->GetComponent<ZEK::SkeletonRenderable>();
  body = owner->GetComponent<ZEK::RigidBody>();
  transform = owner->GetComponent<ZEK::TransformComp>();
  emitter = owner->GetComponent<Emitter>();
  collider = owner->GetComponent<ZEK::ICollider>();
  if (collider) collider->SetCollisionId("Boss");
  mainSpace = ZEK::Scene::Get()->FirstSpace();
  player = ZEK::ObjectHandle(mainSpace ? mainSpace->FindObject("Player") : nullptr);
  // The room that holds the boss is its room; a level start after the room adopted it
  // must not point it at whatever room the player stands in.
  ZEK::GameObject* parent = owner->parent;
  if (parent && parent->GetComponent<Generator::DefaultRooms>())
    startRoom = ZEK::ObjectHandle(parent);
  else if (PlayerController* controller = Player())
    startRoom = ZEK::ObjectHandle(controller->CurrentRoom());
  BuildMachines();
  movementMachine.Begin(kStill);
  machine.Begin(kIdle);
}

// Both machines are replaced by empty ones before states are added, so a repeated level start does
// not add them twice. In the movement machine only kTurn has an update; kStill and kInert exist to
// keep it from running.
void BossBehavior::BuildMachines() {
  using B = BossBehavior;
  movementMachine = ZEK::StateMachine<B>(this);
  movementMachine.AddState(kTurn, nullptr, &B::UpdateTurn, nullptr);
  movementMachine.AddState(kStill, nullptr, nullptr, nullptr);
  movementMachine.AddState(kInert, nullptr, nullptr, nullptr);
  machine = ZEK::StateMachine<B>(this);
  machine.AddState(kIdle, &B::EnterIdle, &B::UpdateIdle, nullptr);
  machine.AddState(kIntro, &B::EnterIntro, &B::UpdateIntro, nullptr);
  machine.AddState(kDecide, &B::EnterDecide, &B::UpdateDecide, nullptr);
  machine.AddState(kStrike, &B::EnterStrike, &B::UpdateStrike, &B::ExitStrike);
  machine.AddState(kLeap, &B::EnterLeap, &B::UpdateLeap, &B::ExitLeap);
  machine.AddState(kMelee, &B::EnterMelee, &B::UpdateMelee, &B::ExitMelee);
  machine.AddState(kWindUp, &B::EnterWindUp, &B::UpdateWindUp, &B::ExitWindUp);
  machine.AddState(kChargeEnd, &B::EnterChargeEnd, &B::UpdateChargeEnd, &B::ExitChargeEnd);
  machine.AddState(kCharge, &B::EnterCharge, &B::UpdateCharge, &B::ExitCharge);
  machine.AddState(kChase, &B::EnterChase, &B::UpdateChase, nullptr);
  machine.AddState(kDeath, &B::EnterDeath, &B::UpdateDeath, &B::ExitDeath);
  machine.AddState(kHit, &B::EnterHit, &B::UpdateHit, &B::ExitHit);
}

// The gate for state changes: once dead is set only kDeath passes, so a late wall contact asking
// for kChase cannot bring the boss back into the fight.
void BossBehavior::Request(int state) {
  if (!dead || state == kDeath) machine.ChangeState(state);
}

void BossBehavior::Update() {
  const float dt = Dt();
  // Death bypasses the timers, the movement machine and the active test. Asking for kDeath on each
  // frame means the flag alone is enough to bring the state about.
  if (dead) {
    deathTimer += dt;
    Request(kDeath);
    machine.Update();
    return;
  }
  if (!introDone) introTimer += dt;
  if (leapIntangible) leapTimer += dt;
  if (playerContact) contactTimer += dt;
  TimeStrikeObject();
  // Above this line time runs even for an inactive boss; the cooldown, the attack timers and both
  // machines below wait for active.
  if (!active) return;
  // Counting stops just past the longest wait. A pause of 2 gives a limit of 5 and a pause of 6
  // gives 7, so the attackPause + 1 that ResumeAfterHit asks for can be reached.
  if (attackCooldown <= std::max(5.0f, attackPause + 1.0f)) attackCooldown += dt;
  // The limit of 2 lies above the one second UpdateWindUp waits for; ExitWindUp sets the timer
  // back to 0.
  if (windUpStarted && (chooseLeap || chooseCharge) && windUpTimer <= 2.0f) windUpTimer += dt;
  if (meleeActive)
    meleeTimer += dt;
  else if (meleeTimer > 0.5f)
    meleeTimer = 0.0f;
  // Movement goes first, so a turn requested by a state during machine.Update is carried out on
  // the next frame at the earliest.
  movementMachine.Update();
  machine.Update();
}

// Ends a blow whose box has outlived its time or is already gone. strikeTimer is shared with
// UpdateStrike and UpdateMelee, which add the frame time as well, so it advances twice a frame
// while one of them runs with a live box.
void BossBehavior::TimeStrikeObject() {
  if (!strikeActive) return;
  if (!strikeObject.IsAlive()) {
    // Its state or a hit destroyed it: nothing is left to time.
    strikeTimer = 0.0f;
    strikeActive = strikeDone = false;
    return;
  }
  if (strikeTimer <= 2.0f) {
    strikeTimer += Dt();
    return;
  }
  if ((chooseStrike && strikeDone) || meleeActive) DestroyStrikeObject();
  strikeTimer = 0.0f;
  strikeActive = strikeDone = false;
}

void BossBehavior::Shutdown() {
  // Only when the boss leaves play, itself or with its room (queued for destruction): a level's
  // teardown, which deletes objects without queueing them, takes the room and the box itself.
  bool leaving = false;
  for (const ZEK::GameObject* up = owner; up; up = up->parent) leaving = leaving || up->pendingDestruction;
  if (!leaving) return;
  LeaveRoom();
  DestroyStrikeObject();
  strikeObject.Reset();
}

// --- Damage intake ---------------------------------------------------------------

void BossBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  // Events about other objects are ignored, as is a contact without a second collider.
  if (!event || !owner || event->object != owner || !event->other) return;
  const std::string& id = event->other->collisionId;
  if (!dead && (id == "Attack" || id == "arrow" || id == "Player")) TakeContact(*event->other);
  if (id == "Wall") {
    SetVelocity({0.0f, 0.0f});
    Request(kChase);
  }
}

// Handles a touch by a weapon or by the player. Attacks and arrows go straight to the damage at
// the end, while the player's body gets there only with the shield carried.
void BossBehavior::TakeContact(const ZEK::ICollider& other) {
  PlayerController* controller = Player();
  Tint(1.0f, 0.0f, 0.0f);
  if (other.collisionId == "Player") {
    // Set for any touch by the player, whatever is carried: UpdateWindUp cuts its wait short on
    // playerTouched, and UpdateLeap uses playerContact with its timer.
    playerContact = playerTouched = true;
    if (!controller || controller->carriedWeapon != kShieldIndex) return;
    if (controller->dodging) {
      // Each dodging touch costs 2, so a count of 4 would last for two of them. The boss is then
      // destroyed without passing through the death state, which is why it must leave the room
      // here.
      dodgeContacts -= 2.0f;
      if (dodgeContacts <= 0.0f && !owner->pendingDestruction) {
        LeaveRoom();
        ZEK::DestroyObject(owner, mainSpace);
        // No damage follows, since the boss is already queued for destruction.
        return;
      }
    } else if (ZEK::TransformComp* own = PlayerTransform(); own && other.owner) {
      const auto* touching = other.owner->GetComponent<ZEK::TransformComp>();
      if (touching) SetVelocity((own->local.position - touching->local.position) * 10.0f);
    }
  }
  if (!controller) return;
  ChangeHealth(-WeaponDamage());
  OnDamaged();
}

// True while the boss attacks with its own body. The charge's end counts too, because
// UpdateChargeEnd still moves it by DashStep.
bool BossBehavior::Ramming() const {
  const int state = machine.CurrentId();
  return state == kCharge || state == kChargeEnd || state == kLeap;
}

void BossBehavior::OnDamaged() {
  if (health <= 0.0f) {
    dead = true;
    Request(kDeath);
  } else if (!staggerLock) {
    Request(kHit);
  }
}

void BossBehavior::OnCollisionExit(ZEK::OnCollisionExitEvent*) { Tint(1.0f, 1.0f, 1.0f); }

// --- Health and its bar ----------------------------------------------------------

void BossBehavior::ChangeHealth(float amount) {
  // Without a HUD space the health is left as it is.
  if (!ZEK::Scene::Get()->FindSpace("HUD")) return;
  const float before = health;
  health += amount;
  if (health <= 0.0f) {
    health = 0.0f;
    active = false;
  }
  if (health > static_cast<float>(maxHealth)) {
    // The bar must move by what was really gained: at 90 of 100, a gain of 25 counts as 10. A loss
    // below zero needs no such trimming, as MoveHealthBar gives the bar no size at zero health.
    amount = static_cast<float>(maxHealth) - before;
    health = static_cast<float>(maxHealth);
  }
  MoveHealthBar(amount);
}

void BossBehavior::MoveHealthBar(float applied) {
  ZEK::Space* hud = ZEK::Scene::Get()->FindSpace("HUD");
  ZEK::GameObject* bar = hud ? hud->FindObject("BossHealth") : nullptr;
  auto* barTransform = bar ? bar->GetComponent<ZEK::TransformComp>() : nullptr;
  if (!barTransform) return;
  // The share of the bar's width that the change is worth: -25 of 200 on a width of 400 gives -50.
  // The floor of 1 avoids a division by zero, since the inspector can set MaxHealth without the
  // check FromJson makes.
  const float e = applied * healthBarWidth / static_cast<float>(std::max(maxHealth, 1));
  const ZEK::TransformRecord& w = barTransform->world;
  if (health <= 0.0f)
    barTransform->SetScale({0.0f, 0.0f});
  else
    barTransform->SetScale({w.scale.x + e, w.scale.y});
  // Half the change goes into the centre, which keeps the left edge in place: 50 narrower and 25
  // to the left.
  barTransform->SetPosition({w.position.x + e / 2.0f, w.position.y, kBarDepth});
}

// --- Hit (13) --------------------------------------------------------------------

void BossBehavior::EnterHit() {
  staggerLock = true;
  if (chooseStrike) DestroyStrikeObject();
  FetchPicture();
  if (const ZEK::TransformComp* p = PlayerTransform()) {
    const float facing = p->world.scale.x;
    // Turns the push to the side the player faces, told by the sign of its scale: {200, 0} becomes
    // {-200, 0} for a negative scale. The turned vector is stored, so the next hit starts from it.
    if ((knockback.x < 0.0f && facing > 0.0f) || (knockback.x > 0.0f && facing < 0.0f)) knockback = -knockback;
  }
  SetVelocity(knockback);
  // The stagger costs the blow once more; the bar shows it, so it never reads fuller than the boss is.
  const float damage = WeaponDamage();
  // Taken off directly and not through ChangeHealth, which at zero would clear active and so keep
  // Update from reaching UpdateHit, where this death is requested. Health can be negative until
  // then.
  health -= damage;
  MoveHealthBar(-damage);
  Tint(1.0f, 0.0f, 0.0f);
  hitTimer = 0.0f;
}

void BossBehavior::UpdateHit() {
  hitTimer += Dt();
  // The red ends after the flash time, while the stagger itself lasts for hitDuration.
  if (hitTimer >= kHitFlashTime) Tint(1.0f, 1.0f, 1.0f);
  if (hitTimer < hitDuration) return;
  // A hit that broke into a pending wind-up does not start it again: windUpStarted makes
  // ResumeAfterHit choose the charge or leap itself, provided the cooldown allows an attack.
  if (windUpPending && (chooseCharge || chooseLeap)) {
    windUpPending = false;
    Request(chooseCharge ? kCharge : kLeap);
    windUpStarted = true;
  }
  SetVelocity({0.0f, 0.0f});
  ResumeAfterHit();
  // Comes after the resume so that death has the last word; with dead set, Request refuses other
  // states. This catches a boss killed by the extra damage in EnterHit, which OnDamaged had not
  // counted.
  if (health <= 0.0f && !dying) {
    dead = true;
    Request(kDeath);
  }
}

// With no attack chosen (hit before its first decision, or after the idle cleared a charge or a
// leap) nothing would follow the hit and the boss would stand in it for good: it idles then.
void BossBehavior::ResumeAfterHit() {
  const bool chosen = chooseStrike || chooseCharge || chooseLeap || chooseMelee;
  // With an attackPause of 2, a cooldown of 2.9 leads to idling and one of 3.0 lets the chosen
  // attack go on.
  if (attackCooldown < attackPause + 1.0f || !chosen) {
    Request(kIdle);
  } else if (chooseStrike) {
    Request(kStrike);
  } else if (chooseCharge || chooseLeap) {
    Request(windUpStarted ? (chooseCharge ? kCharge : kLeap) : kWindUp);
    // Also starts the clock of the wind-up just requested: Update advances windUpTimer only while
    // this is set.
    windUpStarted = true;
  } else if (chooseMelee) {
    Request(kMelee);
  }
}

// A hit left before the flash is over, for death or a wall, would otherwise keep the boss red.
void BossBehavior::ExitHit() { Tint(1.0f, 1.0f, 1.0f); }

// --- Death (12) ------------------------------------------------------------------

void BossBehavior::EnterDeath() {
  dying = true;
  FetchPicture();
  PlaySound(kDeathGrowl);
  // Done on entry, so the room drops the boss at once and not when the body disappears.
  LeaveRoom();
}

void BossBehavior::UpdateDeath() {
  // Update advances deathTimer while dead is set. The pendingDestruction test keeps the boss from
  // being queued twice.
  if (deathTimer >= kDeathTime && !owner->pendingDestruction) ZEK::DestroyObject(owner, mainSpace);
}

void BossBehavior::ExitDeath() { dying = false; }

// --- Helpers ---------------------------------------------------------------------

ZEK::Vector3 BossBehavior::Position() const { return transform ? transform->world.translation : ZEK::Vector3{}; }

ZEK::TransformComp* BossBehavior::PlayerTransform() const { return player.Component<ZEK::TransformComp>(); }

PlayerController* BossBehavior::Player() const { return player.Component<PlayerController>(); }

ZEK::Vector3 BossBehavior::PlayerPoint() const {
  const ZEK::TransformComp* p = PlayerTransform();
  // Without a player a fixed point is returned, so distance and facing tests need no case of their
  // own.
  return p ? p->world.translation : kNoPlayerPoint;
}

void BossBehavior::FetchPicture() {
  if (owner) picture = owner->GetComponent<ZEK::SkeletonRenderable>();
}

void BossBehavior::Tint(float r, float g, float b) {
  if (!picture) return;
  picture->tint[0] = r;
  picture->tint[1] = g;
  picture->tint[2] = b;
  picture->tint[3] = 1.0f;
}

void BossBehavior::SetVelocity(const ZEK::Vector2& v) {
  if (body) body->velocity = v;
}

void BossBehavior::MoveTo(float x, float y) {
  if (transform) transform->SetPosition({x, y, 0.0f});
}

void BossBehavior::PlaySound(const char* path) {
  if (!emitter) return;
  emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(path);
  // Heard from where the player stands; nothing of the player is kept past the call.
  emitter->listenerTransform = PlayerTransform();
  emitter->Play();
  emitter->listenerTransform = nullptr;
}

float BossBehavior::WeaponDamage() const {
  const PlayerController* controller = Player();
  const Weapon* weapon = controller ? controller->CarriedWeapon() : nullptr;
  // No player or no weapon means no damage, but OnDamaged may still start the stagger.
  return weapon ? weapon->GetDamage() : 0.0f;
}

void BossBehavior::LeaveRoom() {
  if (leftRoom) return;
  // Set before the room is looked up, so the calls from the death, the dodge and Shutdown act once
  // between them, even if the first finds no room.
  leftRoom = true;
  auto* room = startRoom.Component<Generator::DefaultRooms>();
  if (!room || !owner) return;
  // Only while it lists the boss: a list of one entry is emptied whatever that entry is.
  const ZEK::ObjectHandle self(owner);
  if (std::find(room->enemies.begin(), room->enemies.end(), self) != room->enemies.end()) room->RemoveEnemy(owner);
}

void BossBehavior::DestroyStrikeObject() {
  // The handle is not reset here: TimeStrikeObject learns from IsAlive that the box is gone and
  // then clears the strike's flags.
  if (ZEK::GameObject* box = strikeObject.Get()) ZEK::DestroyObject(box, mainSpace);
}
