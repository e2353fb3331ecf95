// The player's movement and combat states: walking, rolls, the sword's combo,
// the flail's swing, the shield's block and charge, the crossbow and the hurt
// state, driven by keys through whole frames.
#include <cmath>

#include "Engine/Physics/ICollider.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Player/ForgeFlags.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

using State = PlayerController::State;

// Keys take effect in the next whole frame, so tests run one after a press before they look at the
// state. A test that leaves carriedWeapon alone fights with the sword.
class PlayerStates : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeHud();
    StartPlayer();
  }

  // Walks for a frame, then presses key: the frame after, the state it asked for has begun.
  void WalkThenPress(int key) {
    // Callers hold a direction first. The first frame turns idle into walking, so the key is
    // pressed from the walk state.
    RunFrames();
    Press(key);
    RunFrames();
  }

  // The "sword" hitbox once it appears: its size and its distance ahead of the player.
  struct Hitbox {
    ZEK::Vector2 size;
    float ahead = 0.0f;
    // -1 when it never appeared; size and ahead then keep their defaults.
    int frames = 0;  // frames from the call until it appeared
  };
  Hitbox WaitForHitbox(const char* name) {
    Hitbox found;
    // OnlyInPlay gives null for two boxes of the same name as well as for none, so a doubled
    // hitbox also counts as missing.
    found.frames = RunUntil([&] { return OnlyInPlay(name) != nullptr; }, 120);
    if (ZEK::GameObject* box = OnlyInPlay(name)) {
      const auto* t = box->GetComponent<ZEK::TransformComp>();
      found.size = t->world.scale;
      // A plain difference in x: it is positive ahead only while the player faces right.
      found.ahead = t->world.position.x - PlayerWorld().position.x;
      EXPECT_EQ(Collider(box)->collisionId, "Attack");
    }
    return found;
  }
};

TEST_F(PlayerStates, WalkingMovesAtTheSpeedAndDiagonalsAtAThirdLessOnEachAxis) {
  struct Case {
    int keys[2];
    ZEK::Vector2 velocity;
  };
  // Each axis gets 266.7 of the 400. The 0 in a row's keys is an empty slot, skipped when holding
  // and releasing.
  const float diagonal = 400.0f / 1.5f;
  for (const Case& c :
       {Case{{kKeyD, 0}, {400, 0}}, Case{{kKeyA, kKeyS}, {-diagonal, -diagonal}}, Case{{kKeyW, 0}, {0, 400}}}) {
    for (int key : c.keys)
      if (key) Hold(key);
    RunFrames(3);
    EXPECT_EQ(State(), State::kWalk);
    EXPECT_NEAR(Velocity().x, c.velocity.x, 0.01f);
    EXPECT_NEAR(Velocity().y, c.velocity.y, 0.01f);
    for (int key : c.keys)
      if (key) Release(key);
    RunFrames();
    EXPECT_EQ(State(), State::kIdle);
    EXPECT_EQ(Velocity(), ZEK::Vector2(0, 0)) << "letting go stops the player";
  }
}

TEST_F(PlayerStates, WalkingTurnsThePlayerTheWayItMoves) {
  Hold(kKeyA);
  RunFrames(3);
  EXPECT_LT(PlayerWorld().scale.x, 0.0f);
  Release(kKeyA);
  Hold(kKeyD);
  RunFrames(3);
  EXPECT_GT(PlayerWorld().scale.x, 0.0f);
}

TEST_F(PlayerStates, ForgePurchaseLockHoldsThePlayerStill) {
  ForgePurchaseLock = true;
  Hold(kKeyD);
  RunFrames(5);
  EXPECT_EQ(State(), State::kIdle);
  EXPECT_EQ(PlayerWorld().position.x, 0.0f);
}

TEST_F(PlayerStates, ARollFollowsTheWalkingDirectionsAtTheDodgeSpeed) {
  player->dodgeSpeed = 900.0f;
  struct Case {
    int keys[2];
    ZEK::Vector2 velocity;
  };
  // Two directions divide the speed by 1.5, 900 to 600 on each axis, and a roll straight up also
  // gets 600, while one straight to the side keeps 900.
  for (const Case& c : {Case{{kKeyD, 0}, {900, 0}}, Case{{kKeyD, kKeyW}, {600, 600}}, Case{{kKeyW, 0}, {0, 600}},
                        Case{{kKeyA, kKeyS}, {-600, -600}}}) {
    for (int key : c.keys)
      if (key) Hold(key);
    WalkThenPress(kKeyShift);
    EXPECT_EQ(State(), State::kDodge);
    EXPECT_TRUE(player->dodging);
    EXPECT_NEAR(Velocity().x, c.velocity.x, 0.01f);
    EXPECT_NEAR(Velocity().y, c.velocity.y, 0.01f);
    // The keys go up during the roll so that it ends in idle and not in walking.
    for (int key : c.keys)
      if (key) Release(key);
    const int frames = RunUntil([&] { return !player->dodging; });
    EXPECT_NEAR(frames, 30, 1) << "the roll lasts its dodge time, 0.5 s";
    RunFrames();
    EXPECT_EQ(State(), State::kIdle);
    EXPECT_EQ(Velocity(), ZEK::Vector2(0, 0)) << "the roll does not glide on after it ends";
  }
}

TEST_F(PlayerStates, AttackInTheRollsSecondPartStartsTheSpecialAttack) {
  struct Case {
    int weapon;
    int framesBeforePress;  // of the roll's 30
    bool special;
  };
  // The sword's window opens between frames 10 and 14 of the roll, the flail's between 14 and 16,
  // so a press at 14 counts for one and not the other.
  for (const Case& c : {Case{kSwordIndex, 10, false}, Case{kSwordIndex, 14, true}, Case{kFlailIndex, 14, false},
                        Case{kFlailIndex, 16, true}}) {
    player->carriedWeapon = c.weapon;
    Hold(kKeyD);
    WalkThenPress(kKeyShift);
    // WalkThenPress has already run the roll's first frame, so 14 asks for 13 more.
    RunFrames(c.framesBeforePress - 1);
    Press(kKeySpace);
    RunFrames();
    Release(kKeyD);
    EXPECT_EQ(player->specialAttack, c.special) << c.weapon << " after " << c.framesBeforePress;
    EXPECT_EQ(State(), c.special ? State::kAttack : State::kDodge);
    RunUntil([&] { return State() == State::kIdle; });
    player->specialAttack = false;
  }
}

TEST_F(PlayerStates, ThreeTimelyPressesGiveTheSwordsThreeStrikesWithGrowingHitboxes) {
  struct Strike {
    int state;
    ZEK::Vector2 size;
    float ahead;
  };
  const Strike strikes[] = {{State::kAttack, {150, 100}, 100},
                            {State::kSecondStrike, {160, 85}, 80},
                            {State::kThirdStrike, {220, 85}, 45 + 200.0f / 3}};
  Press(kKeySpace);
  RunFrames();
  for (const Strike& strike : strikes) {
    EXPECT_EQ(State(), strike.state);
    const Hitbox box = WaitForHitbox("sword");
    ASSERT_GT(box.frames, 0) << strike.state;
    EXPECT_EQ(box.size, strike.size) << strike.state;
    EXPECT_NEAR(box.ahead, strike.ahead, 5.0f) << strike.state;  // the player lunges on meanwhile
    // Phase 2 follows the hit window; a press in it leads to the next strike. The press after the
    // third strike starts no fourth, and comboStep stays at 3 until the return to idle.
    RunUntil([&] { return player->strikePhase == 2; });
    EXPECT_EQ(OnlyInPlay("sword"), nullptr) << "the hit window is over";
    Press(kKeySpace);
    RunFrames();
  }
  EXPECT_EQ(player->comboStep, 3);
  RunUntil([&] { return State() == State::kIdle; });
  EXPECT_EQ(player->comboStep, 0);
  EXPECT_FALSE(player->attacking);
  EXPECT_FLOAT_EQ(player->attackTimer, 0.5f);
}

TEST_F(PlayerStates, TheThirdStrikesHitboxLivesFromAThirdToAQuarterOfASecondLeft) {
  const float frame = static_cast<float>(kFrameTime);
  // The timer counts down, and 0.8 leaves time before the window. From 1/3 to 1/4 is five frames;
  // a change shows in the first frame at or below its threshold, so each reading lies within one
  // frame under it, with 1e-5 for rounding.
  player->attackTimer = 0.8f;
  player->stateMachine.ChangeState(State::kThirdStrike);
  RunFrames();
  ASSERT_GT(RunUntil([&] { return OnlyInPlay("sword") != nullptr; }), 0);
  EXPECT_GT(player->attackTimer, 1.0f / 3.0f - frame);
  EXPECT_LE(player->attackTimer, 1.0f / 3.0f + 1e-5f);
  ASSERT_GT(RunUntil([&] { return OnlyInPlay("sword") == nullptr; }), 0);
  EXPECT_GT(player->attackTimer, 0.25f - frame);
  EXPECT_LE(player->attackTimer, 0.25f + 1e-5f);
}

TEST_F(PlayerStates, AHitDuringAStrikeRemovesItsHitboxAtOnce) {
  Press(kKeySpace);
  RunFrames();
  ASSERT_GT(WaitForHitbox("sword").frames, 0);
  // Set by hand while the hitbox is out; one frame then has to end the strike, drop the box and
  // reset the combo.
  player->hurt = true;
  RunFrames();
  EXPECT_EQ(OnlyInPlay("sword"), nullptr);
  EXPECT_EQ(State(), State::kHurt);
  EXPECT_EQ(player->comboStep, 0);
}

TEST_F(PlayerStates, EverySwordStrikeAndFlailSwingGetsItsHitboxAndEnds) {
  for (int weapon : {kSwordIndex, kFlailIndex}) {
    player->carriedWeapon = weapon;
    const char* box = weapon == kSwordIndex ? "sword" : "Flail";
    // The second swing shows that the first left nothing that blocks another attack.
    for (int swing = 0; swing < 2; ++swing) {
      Press(kKeySpace);
      RunFrames();
      const Hitbox made = WaitForHitbox(box);
      EXPECT_GT(made.frames, 0) << box << " swing " << swing;
      // RunUntil returns -1 at its limit, never 0, so this asks only that the swing ends within 2
      // s.
      EXPECT_GE(RunUntil([&] { return State() == State::kIdle; }, 120), 0) << box << " swing " << swing;
    }
  }
  EXPECT_FLOAT_EQ(player->attackTime, 0.5f) << "the flail's 1.2 s swing time is put back";
}

TEST_F(PlayerStates, TheFlailSwingsForOnePointTwoSecondsStandingStill) {
  player->carriedWeapon = kFlailIndex;
  Hold(kKeyD);
  WalkThenPress(kKeySpace);
  Release(kKeyD);
  EXPECT_EQ(Velocity(), ZEK::Vector2(0, 0));
  const Hitbox box = WaitForHitbox("Flail");
  EXPECT_EQ(box.size, ZEK::Vector2(200, 110));
  EXPECT_NEAR(box.ahead, 50.0f, 0.01f);
  // 0.75 x 1.2 = 0.9, so the box comes after about 18 frames and the swing ends about 54 later, 72
  // in all.
  EXPECT_NEAR(player->attackTimer, 0.9f, kFrameTime) << "at three quarters of 1.2 s left";
  const int end = RunUntil([&] { return State() == State::kIdle; });
  EXPECT_NEAR(box.frames + end, 72, 1) << "1.2 s";
}

TEST_F(PlayerStates, RaisingTheShieldSlowsWalkingToAQuarterAndLoweringItRestoresIt) {
  player->carriedWeapon = kShieldIndex;
  Hold(kKeyD);
  RunFrames();
  Hold(kKeyShift);
  RunFrames(3);
  EXPECT_EQ(State(), State::kDodge);
  EXPECT_TRUE(player->blocking);
  // The handle, not this pointer, is asked below whether the shield is gone, since the object may
  // not outlive the release.
  ZEK::GameObject* shield = player->shieldObject.Get();
  ASSERT_NE(shield, nullptr);
  EXPECT_EQ(Collider(shield)->collisionId, "Shield");
  EXPECT_TRUE(Collider(shield)->isStatic);
  EXPECT_NEAR(Velocity().x, 100.0f, 0.01f);
  EXPECT_NEAR(shield->GetComponent<ZEK::TransformComp>()->world.position.x - PlayerWorld().position.x, 60.0f, 7.0f);

  Release(kKeyShift);
  RunFrames(3);
  EXPECT_FALSE(player->blocking);
  EXPECT_FALSE(player->shieldObject.IsAlive());
  EXPECT_EQ(State(), State::kWalk);
  EXPECT_NEAR(Velocity().x, 400.0f, 0.01f);
}

TEST_F(PlayerStates, AShieldChargeLaunchesWhenReleasedOrAfterASecondHeld) {
  player->carriedWeapon = kShieldIndex;
  struct Case {
    int heldFrames;
    float charge;  // seconds
  };
  // Charge grows by one second per second held and stops at 1: 30 frames give 0.5 x 3000 = 1500,
  // and 90 give 3000, not 4500.
  for (const Case& c : {Case{30, 30 / 60.0f}, Case{90, 1.0f}}) {
    Hold(kKeySpace);
    RunFrames(1 + c.heldFrames);
    Release(kKeySpace);
    RunUntil([&] { return player->shieldCharging; }, 5);
    EXPECT_NEAR(Velocity().x, c.charge * 3000.0f, 60.0f) << c.heldFrames;
    EXPECT_TRUE(player->attacking);
    player->body->velocity = {5.0f, 0.0f};  // slowed down: the charge ends
    RunFrames(2);
    EXPECT_EQ(State(), State::kIdle) << c.heldFrames;
    EXPECT_FALSE(player->shieldCharging);
  }
}

TEST_F(PlayerStates, TheCrossbowFiresABoltPerShotWhileItHasBolts) {
  player->crossbowCooldown = 0.5f;
  player->arrows = 1;
  Press(kKeyE);
  RunFrames();
  EXPECT_EQ(State(), State::kCrossbow);
  EXPECT_EQ(player->arrows, 0);
  EXPECT_FLOAT_EQ(player->crossbowTime, 0.5f);
  ZEK::GameObject* bolt = Main()->FindObject("arrow");
  ASSERT_NE(bolt, nullptr);
  // The bolt starts 70 ahead, and it may already have flown one frame, 600 / 60 = 10, which the
  // tolerance of 11 covers.
  EXPECT_NEAR(bolt->GetComponent<ZEK::TransformComp>()->world.position.x, 100 * 0.5f + 20, 11.0f);
  EXPECT_EQ(bolt->GetComponent<ZEK::RigidBody>()->velocity.x, 600.0f) << "its flight started at once";
  // A quarter of 0.5 s is 0.125: after 22 frames 0.133 is left, after 23 it is 0.117. Seven more
  // frames make the 30 of the whole cooldown.
  EXPECT_EQ(RunUntil([&] { return player->reloadPlayed; }), 23) << "0.5 - 23/60 is a quarter of the cooldown";
  EXPECT_EQ(RunUntil([&] { return State() == State::kIdle; }), 7) << "30 frames: the cooldown";

  Press(kKeyE);  // no bolt left
  RunFrames();
  EXPECT_EQ(InPlay("arrow").size(), 1u) << "only the first bolt";
  RunFrames();
  EXPECT_EQ(State(), State::kIdle);

  player->infiniteArrows = true;
  // The count was 0, so infinite bolts first raise it to 1, and the shot does not take it back.
  Press(kKeyE);
  RunFrames();
  EXPECT_EQ(player->arrows, 1) << "infinite bolts start from one and never run out";
  EXPECT_EQ(InPlay("arrow").size(), 2u);
}

TEST_F(PlayerStates, TheHurtStatePushesThePlayerBackTintedRedForHalfASecond) {
  // The picture is added so that the tint can be read; tint[1] at 0 takes the green out.
  auto* picture = Add<ZEK::SkeletonRenderable>(player->owner);
  player->knockback = {-30.0f, 12.0f};
  player->hurt = true;
  RunFrames(2);
  EXPECT_EQ(State(), State::kHurt);
  EXPECT_EQ(picture->tint[1], 0.0f);
  // Velocity is the knockback times 10 on both axes.
  EXPECT_NEAR(Velocity().x, -300.0f, 0.01f);
  EXPECT_NEAR(Velocity().y, 120.0f, 0.01f);
  const int frames = RunUntil([&] { return !player->hurt; });
  EXPECT_NEAR(frames, 31, 1);
  EXPECT_EQ(picture->tint[1], 1.0f);
  EXPECT_FLOAT_EQ(player->hurtTimer, 0.5f);
  RunFrames();
  EXPECT_EQ(State(), State::kIdle);
}

}  // namespace
}  // namespace GameTest
