// The player's animations: each of the skeleton's 27 animations chosen from
// the player's state and carried weapon, the order in which one frame's
// conditions win, the pause, and a skeleton that is missing or built late.
#include <cstring>
#include <functional>
#include <set>

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerAnimController.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Drives the animation controller by hand and checks which animation and state it picks. Tests set
// the player's flags and weapon directly, then call Tick, which fakes the keyboard and runs one
// Update of the animation controller without running a game frame. The flags therefore keep the
// values a test gave them unless the animation controller itself changes them. Reset brings player
// and controller back to idle between scenes that share one fixture.
class PlayerAnimations : public PlayerTest {
 public:
  // The helpers are public because the lambdas in the tests reach them through a PlayerAnimations
  // reference, which protected access would not allow from the derived test class.
  void SetUp() override {
    PlayerTest::SetUp();
    player = MakePlayer({.skeleton = "Main_char.anim"});
    animations = Add<PlayerAnimController>(player->owner);
  }

  // One tick of the controller with these keys down (pressed this frame when pressed).
  void Tick(std::initializer_list<int> held = {}, std::initializer_list<int> pressed = {}) {
    // A key's entry is 0 when up, 1 when held and 2 when pressed this frame. The keys are cleared
    // before and after the update, so none carries over into the next tick. A key named in both
    // lists counts as pressed, since that loop runs last.
    ZEK::Input* input = ZEK::Input::Get();
    std::memset(input->keys, 0, sizeof input->keys);
    for (int key : held) input->keys[key] = 1;
    for (int key : pressed) input->keys[key] = 2;
    animations->Update();
    std::memset(input->keys, 0, sizeof input->keys);
  }
  // The controller back in idle and the player's flags cleared, carrying weapon.
  void Reset(int weapon) {
    // Set before the restart below, because the idle animation is chosen from the carried weapon.
    player->carriedWeapon = weapon;
    player->dodging = player->attacking = player->hurt = player->blocking = false;
    player->shieldCharging = player->chargeStopped = player->specialAttack = false;
    player->comboStep = 0;
    player->crossbowTime = 0.0f;
    player->shieldObject.Reset();
    animations->Start();
    // A tick without keys, so that the scene begins with the idle animation already showing.
    Tick();
  }
  std::string Playing() const { return animations->CurrentAnimation(); }

  PlayerAnimController* animations = nullptr;
};

// One row of the table: the animation expected, the weapon carried, and the steps that lead there
// from idle.
struct Shown {
  const char* animation;
  int weapon;
  std::function<void(PlayerAnimations&, PlayerController&)> play;
};

// Plays a table of scenes, each from a fresh idle, and compares the animation showing at the end
// with the one the row names.
TEST_F(PlayerAnimations, EachOfTheTwentySevenAnimationsComesFromItsStateAndWeapon) {
  using P = PlayerController;
  using A = PlayerAnimations;
  // Reset has already ticked into idle, so there is nothing left to do.
  const auto nothing = [](A&, P&) {};
  const auto run = [](A& t, P&) { t.Tick({kKeyD}); };
  const auto roll = [](A& t, P& p) {
    p.dodging = true;
    t.Tick();
  };
  const auto shoot = [](A& t, P& p) {
    p.crossbowTime = 0.5f;
    t.Tick({}, {kKeyE});
  };
  const auto hurt = [](A& t, P& p) {
    p.hurt = true;
    t.Tick();
  };
  const auto block = [](A& t, P& p) {
    p.blocking = true;
    p.shieldObject = ZEK::ObjectHandle(GameFixture::MakeObject("shield_object"));
    t.Tick();
  };
  // The strike the combo has reached, a tick after the combo step changed.
  const auto strike = [](int step, bool special) {
    // Captured by value, because the returned lambda runs after strike's own parameters are gone.
    return [step, special](A& t, P& p) {
      p.attacking = true;
      p.specialAttack = special;
      t.Tick({}, {kKeySpace});
      // The combo is walked one step at a time, as it would advance in play, instead of jumping to
      // the last step. For step 2 that makes five ticks: the key press, then two ticks for each of
      // the two steps. Step 0 skips the loop and stays at the opening, which the shield's charge
      // uses.
      for (int s = 1; s <= step; ++s) {
        p.comboStep = s;
        t.Tick();
        t.Tick();
      }
    };
  };
  // The sword's first strike is picked by a random draw, so the draw is scripted: the even 2 gives
  // char_sw_attack_1 and the odd 3 gives char_sw_attack_3. Only parity needs copying; strike lives
  // until the test ends.
  const auto drawn = [&](int parity) {
    return [&, parity](A& t, P& p) {
      ScriptRandom({parity});
      strike(1, false)(t, p);
    };
  };
  const Shown scenes[] = {
      {"char_sw_idle", kSwordIndex, nothing},
      {"char_fiel_idle", kFlailIndex, nothing},
      {"char_sh_idleescudolateral", kShieldIndex, nothing},
      {"char_sw_run", kSwordIndex, run},
      {"char_fiel_run", kFlailIndex, run},
      {"char_sh_run", kShieldIndex, run},
      {"char_sw_roll", kSwordIndex, roll},
      {"char_fiel_roll", kFlailIndex, roll},
      {"char_sh_dash_2", kShieldIndex, roll},
      {"char_sw_attack_1", kSwordIndex, drawn(2)},
      {"char_sw_attack_3", kSwordIndex, drawn(3)},
      {"char_sw_attack_4", kSwordIndex, strike(1, true)},
      {"char_sw_attack_2", kSwordIndex, strike(2, false)},
      {"char_sw_attack_5", kSwordIndex, strike(3, false)},
      {"char_fiel_attack", kFlailIndex, strike(1, false)},
      {"char_fiel_attack with round", kFlailIndex, strike(1, true)},
      {"char_sh_dash_impulso", kShieldIndex, strike(0, false)},
      {"char_sh_dash_1", kShieldIndex,
       [&](A& t, P& p) {
         // The charge must be running before chargeStopped is set, so that the change from the
         // impulse to its ending is what gets shown.
         strike(0, false)(t, p);
         p.chargeStopped = true;
         t.Tick();
       }},
      {"char_sw_crossbow_attack", kSwordIndex, shoot},
      {"char_fiel_crossbow_attack", kFlailIndex, shoot},
      {"char_sh_crossbow_attack", kShieldIndex, shoot},
      {"char_sw_damage", kSwordIndex, hurt},
      {"char_fiel_damage", kFlailIndex, hurt},
      {"char_sh_damage", kShieldIndex, hurt},
      {"char_sh_back_damage", kShieldIndex,
       [&](A& t, P& p) {
         // The order matters: the guard is up first, and the hit arrives while it is held.
         block(t, p);
         hurt(t, p);
         EXPECT_FALSE(p.blocking) << "the hit through the shield was shown: the flag is cleared";
       }},
      {"char_sh_block", kShieldIndex, block},
      {"char_sh_Walkwithshield", kShieldIndex,
       [&](A& t, P& p) {
         block(t, p);
         t.Tick({kKeyD});
       }},
  };
  std::set<std::string> seen;
  for (const Shown& scene : scenes) {
    Reset(scene.weapon);
    scene.play(*this, *player);
    EXPECT_EQ(Playing(), scene.animation);
    // Looks the name up in the loaded skeleton too, so a name that matches the table but has no
    // animation behind it fails.
    ASSERT_NE(animations->animComp->FindAnimation(scene.animation), nullptr) << scene.animation;
    seen.insert(scene.animation);
  }
  // The set drops duplicates, so 27 also proves that no two rows name the same animation.
  EXPECT_EQ(seen.size(), 27u);
}

// Sets several conditions in one tick and checks which state remains: the crossbow beats the
// attack, the block beats the hurt, and the dodge beats both.
TEST_F(PlayerAnimations, AmongOneFramesConditionsTheLastOneWins) {
  Reset(kSwordIndex);
  Tick({}, {kKeySpace, kKeyE});
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kCrossbow) << "from idle";
  Reset(kSwordIndex);
  Tick({kKeyD});
  Tick({kKeyD}, {kKeySpace, kKeyE});
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kCrossbow) << "from run";
  Reset(kShieldIndex);
  player->hurt = player->blocking = true;
  Tick();
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kBlock) << "a hurt blocker";
  // The hurt flag set above is not cleared by the test, so the roll has to win against what is
  // left of the hit.
  player->dodging = true;
  Tick();
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kDodge) << "the roll wins over the hit";
}

TEST_F(PlayerAnimations, ThePurchaseLockKeepsIdleStillAndEndsARun) {
  Reset(kSwordIndex);
  // The run starts before the lock is set, so the next tick shows the lock ending it although D is
  // still down.
  Tick({kKeyD});
  ForgePurchaseLock = true;
  Tick({kKeyD});
  EXPECT_EQ(Playing(), "char_sw_idle");
  // From idle, neither the held D nor a fresh attack press may lead to another state.
  Tick({kKeyD}, {kKeySpace});
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kIdle);
}

TEST_F(PlayerAnimations, PausingFreezesTheSkeletonAndTheStates) {
  Reset(kSwordIndex);
  ZEK::GameEditor::Get()->paused = true;
  Tick({kKeyD});
  EXPECT_EQ(animations->animComp->timeScale, 0.0f);
  EXPECT_EQ(animations->machine.CurrentId(), PlayerAnimController::kIdle);
  ZEK::GameEditor::Get()->paused = false;
  // The same key that did nothing during the pause starts the run on the first tick after it.
  Tick({kKeyD});
  EXPECT_EQ(animations->animComp->timeScale, 1.0f);
  EXPECT_EQ(Playing(), "char_sw_run");
}

TEST_F(PlayerAnimations, WithoutASkeletonOnlyTheStatesChangeAndOneLineSaysSo) {
  PlayerController* bare = MakePlayer({.skeleton = ""});
  PlayerAnimController* alone = nullptr;
  // Captures whatever is logged while the component is added. The pointer is assigned through the
  // reference capture, so it can be used afterwards.
  const std::vector<std::string> lines = LinesLoggedBy([&] { alone = Add<PlayerAnimController>(bare->owner); });
  EXPECT_EQ(lines.size(), 1u);
  bare->dodging = true;
  alone->Update();
  EXPECT_EQ(alone->machine.CurrentId(), PlayerAnimController::kDodge);
  EXPECT_EQ(alone->CurrentAnimation(), "");
}

TEST_F(PlayerAnimations, PlacedBeforeItsSkeletonItSetsUpOnceTheSkeletonIsThere) {
  ZEK::GameObject* object = MakeObject("Early");
  // The components are added and started by hand, so that the test decides the order of their
  // Initialize and Start calls.
  auto* early = object->AddComponent<PlayerAnimController>();
  auto* skeleton = object->AddComponent<ZEK::SkeletonAnimComp>();
  skeleton->SkelAnimName = "Main_char.anim";
  early->Initialize();
  skeleton->Initialize();
  early->Start();  // before the skeleton is built
  skeleton->Start();
  // This object has no PlayerController of its own, so the fixture's player is handed over.
  early->player = player;
  player->carriedWeapon = kFlailIndex;
  // Start ran too early to find a built skeleton, so this first update has to finish the setup.
  // The flail's idle shows that the weapon is read now and not at Start.
  early->Update();
  EXPECT_EQ(early->CurrentAnimation(), "char_fiel_idle");
}

}  // namespace
}  // namespace GameTest
