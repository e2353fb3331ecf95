// The boss's attacks through the real frame loop and collision pass: when each
// strike box exists, where it is and what it reaches (the player, through a
// raised shield), the wind-up, the charge and its end, the leap, and the boxes
// never outliving their attack or the boss.
#include <cmath>
#include <vector>

#include "BossFixture.h"
#include "Engine/Scene/Space.h"

namespace GameTest {
namespace {

using B = BossBehavior;

// Frames of the melee's draw-back: its box lands in the frame after.
const int kDrawBackFrames = static_cast<int>(B::kMeleeWindUp * 60.0f + 0.5f);

// Records the ids of the colliders whose contact with its object starts.
class ContactProbe : public ZEK::Behavior {
 public:
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* e) override {
    if (e->object == owner) started.push_back(e->other->collisionId);
  }
  int Count(const std::string& id) const { return static_cast<int>(std::count(started.begin(), started.end(), id)); }
  std::vector<std::string> started;
};

class BossAttacks : public BossFixture {
 protected:
  // The boss at the origin and the player at where, the boss deciding on attack at once.
  BossBehavior* Duel(const ZEK::Vector3& where, BossAttack attack) {
    player = MakeArmedPlayer(where);
    probe = Add<ContactProbe>(player->owner);
    BossBehavior* boss = MakeBoss();
    StartBoss(boss);
    const bool far = std::hypot(where.x, where.y) > 250.0f;
    const int r[2][4] = {{10, 20, 40, 80}, {10, 50, 80, 95}};  // leap, charge, strike, melee
    ScriptRandom({r[far][static_cast<int>(attack)] - 1});
    return boss;
  }

  ZEK::GameObject* Box(const BossBehavior* boss) const { return boss->strikeObject.Get(); }

  // The box's extent in the world: its centre and its (unsigned) size.
  static ZEK::Vector2 Centre(const ZEK::GameObject* box) {
    const ZEK::Vector3 t = WorldOf(box);
    return {t.x, t.y};
  }
  static ZEK::Vector2 Size(const ZEK::GameObject* box) {
    const ZEK::Vector2 s = ScaleOf(box);
    return {std::fabs(s.x), std::fabs(s.y)};
  }
  static bool Covers(const ZEK::GameObject* box, const ZEK::Vector2& point) {
    const ZEK::Vector2 c = Centre(box), s = Size(box);
    return std::fabs(point.x - c.x) <= s.x / 2.0f && std::fabs(point.y - c.y) <= s.y / 2.0f;
  }

  PlayerController* player = nullptr;
  ContactProbe* probe = nullptr;
};

TEST_F(BossAttacks, TheMeleeBoxLandsAfterTheDrawBackStandsInFrontForHalfASecondAndReachesThePlayer) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kMelee);
  ASSERT_TRUE(RunUntil(boss, B::kMelee, 3));
  RunFrames(kDrawBackFrames - 2);
  EXPECT_EQ(Box(boss), nullptr) << "the axe is still drawn back";
  EXPECT_EQ(probe->Count("Axe"), 0);
  RunFrames(3);
  ZEK::GameObject* box = Box(boss);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetName(), std::string("BasicAttack"));
  EXPECT_EQ(box->parent, Main()) << "not the boss's child";
  EXPECT_EQ(Collider(box)->collisionId, "Axe");
  EXPECT_TRUE(Collider(box)->isGhost);
  EXPECT_EQ(Centre(box), (ZEK::Vector2{-100.0f, -30.0f}));
  EXPECT_EQ(Size(box), (ZEK::Vector2{200.0f, kScale}));
  EXPECT_LT(boss->attackCooldown, 0.02f) << "the cooldown restarts with the blow";
  EXPECT_EQ(probe->Count("Axe"), 1);
  const ZEK::ObjectHandle handle(box);
  RunFrames(27);
  EXPECT_TRUE(handle.IsAlive());
  RunFrames(6);
  EXPECT_FALSE(handle.IsAlive()) << "gone after 0.5 s";
  EXPECT_NE(boss->machine.CurrentId(), B::kMelee);
}

TEST_F(BossAttacks, ARaisedShieldDoesNotStopTheAxe) {
  BossBehavior* boss = Duel({-220.0f, 0.0f, 1.0f}, BossAttack::kMelee);
  // The player's block: a static "Shield" box 60 in front of it, towards the boss.
  ZEK::GameObject* shield = MakeChild(player->owner, "shield_object", {-160.0f, 0.0f, 0.0f}, {80.0f, 90.0f});
  auto* shieldProbe = Add<ContactProbe>(shield);
  AddCollider(shield, "Shield", false, true);
  ASSERT_TRUE(RunUntil(boss, B::kMelee, 3));
  RunFrames(kDrawBackFrames + 3);
  EXPECT_EQ(shieldProbe->Count("Axe"), 1) << "the box meets the shield";
  EXPECT_EQ(probe->Count("Axe"), 1) << "and the body behind it";
  EXPECT_NE(Box(boss), nullptr);
  EXPECT_FLOAT_EQ(boss->health, 175.0f) << "the shield costs the boss nothing";
}

// The strike's box is a child of the boss, remade each frame. From half the strike's
// time it lengthens by 75 a frame to 280, where the slam's axe head meets the ground in
// front of the boss; the whole strike takes about a second of play.
TEST_F(BossAttacks, TheStrikeGrowsWhereTheAxeLandsAndEndsAfterItsTime) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kStrike);
  ASSERT_TRUE(RunUntil(boss, B::kStrike, 3));
  RunFrames();
  ZEK::GameObject* first = Box(boss);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent, boss->owner);
  const ZEK::Vector2 landing{-kScale / 3.0f, -kScale / 12.0f};  // a third in front, on the feet line
  EXPECT_NEAR(Centre(first).x, landing.x, 1e-3f);
  EXPECT_NEAR(Centre(first).y, landing.y, 1e-3f);
  EXPECT_EQ(Size(first), (ZEK::Vector2{70.0f, 20.0f}));
  std::vector<float> lengths;
  int framesToGrow = 0;
  for (int frame = 0; frame < 120 && !boss->strikeDone; ++frame) {
    RunFrames();
    ++framesToGrow;
    if (ZEK::GameObject* box = Box(boss); box && Size(box).y > 20.0f) lengths.push_back(Size(box).y);
  }
  const std::vector<float> grown = {55.0f, 130.0f, 205.0f, 280.0f, 280.0f};
  ASSERT_EQ(lengths.size(), grown.size());
  for (std::size_t i = 0; i < grown.size(); ++i) EXPECT_NEAR(lengths[i], grown[i], 1e-2f) << i;
  EXPECT_NEAR(framesToGrow, 34, 1) << "half its 2 s, counted twice as fast while the box exists";
  ZEK::GameObject* last = Box(boss);
  ASSERT_NE(last, nullptr);
  EXPECT_NEAR(Centre(last).y, landing.y, 1e-3f) << "the full box is centred on the feet line";
  EXPECT_TRUE(Covers(last, {-150.0f, -130.0f})) << "where the axe head strikes the ground";
  EXPECT_TRUE(Covers(last, {-150.0f, 60.0f})) << "and the arc above it";
  const ZEK::ObjectHandle handle(last);
  ASSERT_TRUE(RunUntil(boss, B::kIdle, 40));
  EXPECT_FALSE(handle.IsAlive());
  EXPECT_LT(boss->attackCooldown, 0.02f);
  EXPECT_FLOAT_EQ(boss->strikeLength, 20.0f);
}

TEST_F(BossAttacks, TheStrikeFollowsThePlayersSideAndReachesAPlayerWhereItLands) {
  BossBehavior* boss = Duel({200.0f, -20.0f, 1.0f}, BossAttack::kStrike);
  ASSERT_TRUE(RunUntil(boss, B::kStrike, 3));
  RunFrames(20);
  ASSERT_NE(Box(boss), nullptr);
  EXPECT_EQ(probe->Count("Axe"), 0) << "the axe is still raised over the player: no hurt yet";
  for (int frame = 0; frame < 60 && !boss->strikeDone; ++frame) RunFrames();
  ZEK::GameObject* box = Box(boss);
  ASSERT_NE(box, nullptr);
  EXPECT_NEAR(Centre(box).x, kScale / 3.0f, 1e-3f) << "on the right, where the player is";
  EXPECT_GE(probe->Count("Axe"), 1);
}

TEST_F(BossAttacks, AStrikeCutShortLeavesNoBoxAndTheNextStartsShort) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kStrike);
  boss->strikeLength = -205.0f;  // as a strike cut short by a hit leaves it
  ASSERT_TRUE(RunUntil(boss, B::kStrike, 3));
  RunFrames();
  ASSERT_NE(Box(boss), nullptr);
  EXPECT_FLOAT_EQ(Size(Box(boss)).y, 20.0f);
  const ZEK::ObjectHandle handle(Box(boss));
  ZEK::GameObject* wall = MakeObject("Wall", {5000.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
  SendStartedTo(boss->owner, AddCollider(wall, "Wall", false, true));
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), B::kChase);
  EXPECT_FALSE(handle.IsAlive()) << "the strike's box goes with the strike";
}

TEST_F(BossAttacks, AHitDuringTheStrikeRemovesItsBox) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kStrike);
  ASSERT_TRUE(RunUntil(boss, B::kStrike, 3));
  RunFrames(5);
  ASSERT_NE(Box(boss), nullptr);
  Strike(boss, "Attack");
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), B::kHit);
  EXPECT_EQ(Box(boss), nullptr);
  RunFrames(60);
  EXPECT_FALSE(boss->strikeActive);
}

TEST_F(BossAttacks, TheWindUpLastsASecondOrEndsAtATouch) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch);
    Fresh();
    BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kCharge);
    ASSERT_TRUE(RunUntil(boss, B::kWindUp, 3));
    RunFrames(10);
    if (touch) SendStartedTo(boss->owner, Collider(player));
    int frames = 10;
    while (boss->machine.CurrentId() == B::kWindUp && frames < 200) {
      RunFrames();
      ++frames;
    }
    EXPECT_EQ(boss->machine.CurrentId(), B::kCharge);
    if (touch)
      EXPECT_EQ(frames, 11);
    else
      EXPECT_NEAR(frames, 61, 1);
    EXPECT_FALSE(boss->windUpStarted || boss->playerTouched);
    EXPECT_FLOAT_EQ(boss->windUpTimer, 0.0f);
  }
}

// A charge runs diagonally at 25 a frame to a point past the player: from its lower left
// towards (P.x + 200, P.y + 350), from its lower right towards (P.x - 200, P.y + 150).
TEST_F(BossAttacks, TheChargeRunsPastThePlayerAndItsEndSettlesThere) {
  struct Case {
    ZEK::Vector3 player;
    ZEK::Vector2 target;
  };
  const Case cases[] = {{{200.0f, 120.0f, 1.0f}, {400.0f, 470.0f}}, {{-200.0f, 120.0f, 1.0f}, {-400.0f, 270.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player.x);
    Fresh();
    BossBehavior* boss = Duel(c.player, BossAttack::kCharge);
    ASSERT_TRUE(RunUntil(boss, B::kCharge, 100));
    EXPECT_EQ(boss->dashTarget, c.target);
    const ZEK::Vector3 start = WorldOf(boss->owner);
    RunFrames();
    const ZEK::Vector3 step = WorldOf(boss->owner) - start;
    EXPECT_FLOAT_EQ(std::fabs(step.x), 25.0f);
    EXPECT_FLOAT_EQ(step.y, 25.0f);
    EXPECT_FLOAT_EQ(WorldOf(boss->owner).z, 0.0f);
    ASSERT_TRUE(RunUntil(boss, B::kChargeEnd, 30));
    ASSERT_TRUE(RunUntil(boss, B::kIdle, 30));
    const ZEK::Vector3 end = WorldOf(boss->owner);
    EXPECT_LT(std::fabs(end.x - c.target.x), 150.0f);
    EXPECT_LT(std::fabs(end.y - c.target.y), 150.0f);
    EXPECT_FLOAT_EQ(boss->dashStep, 25.0f);
    EXPECT_LT(boss->attackCooldown, 0.1f);
  }
}

TEST_F(BossAttacks, AChargeAtAFarPlayerEndsAtOnceAndItsEndWaitsForThePlayer) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kCharge);
  ASSERT_TRUE(RunUntil(boss, B::kWindUp, 3));
  player->transform->SetPosition({-900.0f, 0.0f, 1.0f});
  ASSERT_TRUE(RunUntil(boss, B::kCharge, 100));
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), B::kChargeEnd);
  const ZEK::Vector3 waiting = WorldOf(boss->owner);
  RunFrames(30);
  EXPECT_EQ(WorldOf(boss->owner), waiting);
  EXPECT_EQ(boss->machine.CurrentId(), B::kChargeEnd);
  player->transform->SetPosition({-300.0f, 0.0f, 1.0f});
  RunFrames();
  EXPECT_NE(WorldOf(boss->owner), waiting);
}

TEST_F(BossAttacks, TheLeapHopsToThePlayerUntouchableAtFirst) {
  BossBehavior* boss = Duel({450.0f, 150.0f, 1.0f}, BossAttack::kLeap);
  boss->faceLeft = true;  // left from an earlier look: the hop still goes to the player
  ASSERT_TRUE(RunUntil(boss, B::kLeap, 100));
  EXPECT_EQ(boss->dashTarget, (ZEK::Vector2{500.0f, 150.0f}));
  RunFrames();
  EXPECT_FALSE(boss->collider->enabled) << "no swing or body touches it in its first 0.5 s";
  const float x = WorldOf(boss->owner).x;
  RunFrames();
  EXPECT_FLOAT_EQ(WorldOf(boss->owner).x - x, 15.0f) << "15 a frame towards the player";
  ASSERT_TRUE(RunUntil(boss, B::kIdle, 60));
  EXPECT_LT(std::fabs(WorldOf(boss->owner).x - 450.0f), 25.0f) << "it stops 25 short";
  EXPECT_TRUE(boss->collider->enabled);
  EXPECT_FALSE(boss->faceLeft || boss->faceRight);
}

TEST_F(BossAttacks, NoBoxOutlivesTheBossOrReachesADeletedObject) {
  BossBehavior* boss = Duel({-200.0f, 0.0f, 1.0f}, BossAttack::kMelee);
  ASSERT_TRUE(RunUntil(boss, B::kMelee, 3));
  RunFrames(kDrawBackFrames + 1);
  // Another hand destroys the box; the boss's timers must never touch it again.
  ZEK::DestroyObject(Box(boss), Main());
  RunFrames(40);
  EXPECT_NE(boss->machine.CurrentId(), B::kMelee);
  EXPECT_FALSE(boss->strikeActive);
  // The next melee's box goes with the boss.
  ASSERT_TRUE(RunUntil(boss, B::kIdle, 10));  // waiting out its pause: the next decision draws
  ScriptRandom({79});
  boss->attackCooldown = 10.0f;
  ASSERT_TRUE(RunUntil(boss, B::kMelee, 10));
  RunFrames();
  EXPECT_EQ(boss->meleeTimer, 0.0f) << "a new blow starts fresh";
  RunFrames(kDrawBackFrames);
  const ZEK::ObjectHandle box(Box(boss));
  ASSERT_TRUE(box.IsAlive());
  ZEK::DestroyObject(boss->owner, Main());
  EXPECT_FALSE(box.IsAlive());
  RunFrames(2);
}

TEST_F(BossAttacks, TheMeleeBoxGoesWhenTheBossGoesWithItsRoom) {
  player = MakeArmedPlayer({-200.0f, 0.0f, 1.0f});
  BossBehavior* boss = MakeBoss({0.0f, 0.0f, 0.0f}, true);
  StartBoss(boss);
  ScriptRandom({79});
  ASSERT_TRUE(RunUntil(boss, B::kMelee, 3));
  RunFrames(kDrawBackFrames + 1);
  const ZEK::ObjectHandle box(Box(boss));
  ASSERT_TRUE(box.IsAlive());
  ZEK::DestroyObject(boss->owner->parent, Main());
  EXPECT_FALSE(box.IsAlive());
  RunFrames(2);
}

}  // namespace
}  // namespace GameTest
