// The boss's decisions and movement: the intro (also after a long first frame),
// the weighted draw in each distance band and the state each choice leads to,
// the chase, the look at the player and the turn that faces it.
#include <cmath>

#include "BossFixture.h"

namespace GameTest {
namespace {

using BossDecisions = BossFixture;
using B = BossBehavior;

TEST_F(BossDecisions, TheIntroRunsOnceAndEndsAfterAnyFirstFrame) {
  for (double firstFrame : {kFrameTime, 1.9, 2.0, 2.5, 30.0}) {
    SCOPED_TRACE(firstFrame);
    Fresh();
    MakeArmedPlayer({300.0f, 0.0f, 1.0f});
    BossBehavior* boss = MakeBoss();
    boss->OnLevelStart();
    TickBoss(boss, kFrameTime);
    ASSERT_EQ(boss->machine.CurrentId(), B::kIntro);
    TickBoss(boss, firstFrame);
    EXPECT_TRUE(boss->introDone);
    EXPECT_EQ(boss->machine.CurrentId(), B::kDecide);
    RunFrames(200);
    EXPECT_NE(boss->machine.CurrentId(), B::kIntro) << "never again";
  }
}

// r = draw % 100 + 1. Near (at most 250 away): leap 1-15, charge 16-30, strike 31-65, melee
// 66-100; far: leap 1-35, charge 36-70, strike 71-85, melee 86-100. Each choice then leads
// to its state: the strike at once, the charge and the leap through the wind-up, the melee.
TEST_F(BossDecisions, EachDrawPicksItsAttackInEachDistanceBand) {
  struct Case {
    float distance;
    int r;
    BossAttack attack;
  };
  const Case cases[] = {
      {240, 1, BossAttack::kLeap},    {240, 15, BossAttack::kLeap},   {240, 16, BossAttack::kCharge},
      {240, 30, BossAttack::kCharge}, {240, 31, BossAttack::kStrike}, {240, 65, BossAttack::kStrike},
      {240, 66, BossAttack::kMelee},  {240, 86, BossAttack::kMelee},  {240, 100, BossAttack::kMelee},
      {260, 30, BossAttack::kLeap},   {260, 35, BossAttack::kLeap},   {260, 36, BossAttack::kCharge},
      {260, 66, BossAttack::kCharge}, {260, 70, BossAttack::kCharge}, {260, 71, BossAttack::kStrike},
      {260, 85, BossAttack::kStrike}, {260, 86, BossAttack::kMelee},  {260, 100, BossAttack::kMelee},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("r " + std::to_string(c.r) + " at " + std::to_string(c.distance));
    Fresh();
    MakeArmedPlayer({-c.distance, 0.0f, 1.0f});
    BossBehavior* boss = MakeBoss();
    StartBoss(boss);
    ScriptRandom({c.r - 1 + 100 * 7});
    RunFrames();  // idle hands over to decide, whose enter draws
    ASSERT_EQ(boss->machine.CurrentId(), B::kDecide);
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    const bool flags[] = {boss->chooseLeap, boss->chooseCharge, boss->chooseStrike, boss->chooseMelee};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(flags[i], i == static_cast<int>(c.attack)) << "flag " << i;
    RunFrames();
    const int next = c.attack == BossAttack::kStrike  ? B::kStrike
                     : c.attack == BossAttack::kMelee ? B::kMelee
                                                      : B::kWindUp;
    EXPECT_EQ(boss->machine.CurrentId(), next);
  }
}

TEST_F(BossDecisions, TheTableShiftsItsBandsByDistance) {
  const float w[4] = {25, 25, 25, 25};
  EXPECT_EQ(ChooseBossAttack(30, false, w), BossAttack::kCharge);
  EXPECT_EQ(ChooseBossAttack(30, true, w), BossAttack::kLeap);
  EXPECT_EQ(ChooseBossAttack(66, false, w), BossAttack::kMelee);
  EXPECT_EQ(ChooseBossAttack(66, true, w), BossAttack::kCharge);
  EXPECT_EQ(ChooseBossAttack(86, false, w), BossAttack::kMelee);
  EXPECT_EQ(ChooseBossAttack(86, true, w), BossAttack::kMelee);
}

TEST_F(BossDecisions, AfterAnAttackTheBossStandsAndDrawsAgainUntilTheCooldownAllows) {
  MakeArmedPlayer({-200.0f, 0.0f, 1.0f});
  BossBehavior* boss = MakeBoss();
  StartBoss(boss);
  boss->attackCooldown = 0.0f;
  int decides = 0, lastState = -1;
  for (int frame = 0; frame < 100; ++frame) {
    RunFrames();
    const int state = boss->machine.CurrentId();
    if (state == B::kDecide && lastState != B::kDecide) ++decides;
    lastState = state;
    ASSERT_TRUE(state == B::kIdle || state == B::kDecide) << "no attack before 2 s";
    EXPECT_FLOAT_EQ(boss->body->velocity.x, 0.0f);
  }
  EXPECT_GE(decides, 40) << "decide and idle hand over every frame";
  RunFrames(30);
  const int state = boss->machine.CurrentId();
  EXPECT_TRUE(state != B::kIdle && state != B::kDecide) << "at 2 s it attacks";
}

// It stops short of touching the player (their bodies meet at 150), within its melee's reach.
TEST_F(BossDecisions, ItChasesAFarPlayerAndDecidesWithin220) {
  PlayerController* player = MakeArmedPlayer({-1500.0f, 0.0f, 1.0f});
  BossBehavior* boss = MakeBoss();
  StartBoss(boss);
  RunFrames(2);
  ASSERT_EQ(boss->machine.CurrentId(), B::kChase);
  EXPECT_NEAR(boss->body->velocity.x, -170.0f, 2.0f) << "170 a second, less the body's drag";
  EXPECT_NEAR(boss->body->velocity.y, 0.0f, 1e-3f);
  player->transform->SetPosition({-600.0f, 0.0f, 1.0f});
  ASSERT_TRUE(RunUntil(boss, B::kDecide, 6 * 60));
  const float gap = std::fabs(WorldOf(boss->owner).x - player->transform->world.translation.x);
  EXPECT_LE(gap, 220.0f);
  EXPECT_GT(gap, 200.0f) << "not walked into the player";
}

TEST_F(BossDecisions, WithoutAPlayerTheBossWaitsAsIfItStoodFarAway) {
  BossBehavior* boss = MakeBoss({900.0f, 900.0f, 0.0f});
  StartBoss(boss);
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), B::kDecide) << "the point (1000, 1000) is near";
  Fresh();
  boss = MakeBoss({-2000.0f, 0.0f, 0.0f});
  StartBoss(boss);
  RunFrames(30);
  EXPECT_EQ(boss->machine.CurrentId(), B::kChase);
  EXPECT_EQ(boss->body->velocity, (ZEK::Vector2{0.0f, 0.0f})) << "no one to walk to";
}

TEST_F(BossDecisions, TheLookKeepsTheLargerAxisAndAnEqualXSetsNoSide) {
  PlayerController* player = MakeArmedPlayer({-300.0f, 100.0f, 1.0f});
  BossBehavior* boss = MakeBoss();
  StartBoss(boss);
  boss->attackCooldown = 0.0f;  // stays in idle and decide
  RunFrames();
  EXPECT_TRUE(boss->faceLeft);
  EXPECT_FALSE(boss->playerAbove || boss->playerBelow);
  EXPECT_FLOAT_EQ(boss->dxAbs, 300.0f);
  EXPECT_FLOAT_EQ(boss->dyAbs, 100.0f);
  // Level in x: no side is set and dxAbs keeps its 300, which 400 up exceeds.
  player->transform->SetPosition({0.0f, 400.0f, 1.0f});
  RunFrames(2);
  EXPECT_FALSE(boss->faceLeft || boss->faceRight);
  EXPECT_TRUE(boss->playerAbove);
  EXPECT_FLOAT_EQ(boss->dxAbs, 300.0f);
  // 200 up does not exceed the kept 300: the vertical flags go.
  player->transform->SetPosition({0.0f, 200.0f, 1.0f});
  RunFrames(2);
  EXPECT_FALSE(boss->playerAbove || boss->playerBelow || boss->faceLeft || boss->faceRight);
}

// The skeleton faces left at a positive scale: the boss turns so it faces the player.
TEST_F(BossDecisions, TheTurnFacesThePlayerAndStopsNearTheOrigin) {
  PlayerController* player = MakeArmedPlayer({1500.0f, 0.0f, 1.0f});
  BossBehavior* boss = MakeBoss({200.0f, 0.0f, 0.0f});
  StartBoss(boss);
  RunFrames(3);
  ASSERT_EQ(boss->machine.CurrentId(), B::kChase);
  EXPECT_LT(ScaleOf(boss->owner).x, 0.0f) << "the player is on its right";
  player->transform->SetPosition({-1500.0f, 0.0f, 1.0f});
  RunFrames(2);
  EXPECT_GT(ScaleOf(boss->owner).x, 0.0f);
  EXPECT_FLOAT_EQ(ScaleOf(boss->owner).y, kScale);
  // Within 20 of (0, 0) the movement machine goes inert until a state asks for the turn again.
  boss->transform->SetPosition({10.0f, 0.0f, 0.0f});
  RunFrames(2);
  EXPECT_EQ(boss->movementMachine.CurrentId(), B::kInert);
  player->transform->SetPosition({1500.0f, 0.0f, 1.0f});
  boss->transform->SetPosition({10.0f, 0.0f, 0.0f});
  RunFrames();
  EXPECT_GT(ScaleOf(boss->owner).x, 0.0f) << "inert: no turn";
}

}  // namespace
}  // namespace GameTest
