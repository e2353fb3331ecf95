// The ranged cyclops: it notices a player level with it, fires a beam that
// grows from its edge towards the player, reaches the player and never pushes
// its own cyclops, and a hit ends the attack and sends it back to its firing
// position.
#include <functional>
#include <map>

#include "EnemyFixture.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/PlayerController.h"

namespace GameTest {
namespace {

// Sets a cyclops beside a player standing at the origin and follows one attack through its states:
// alert, attack with a beam and a tip, then wait, or hit when a weapon interrupts it. The beam and
// the tip are separate objects held by handles, which go dead when the attack ends. X and Width
// read through such a handle without a check, so they may be called only while the part is alive.
class Cyclops : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    PlacePlayer({0, 0, 1}, MakeRoom());
  }
  static float X(const ZEK::ObjectHandle& part) { return part.Component<ZEK::TransformComp>()->world.position.x; }
  static float Width(const ZEK::ObjectHandle& part) { return part.Component<ZEK::TransformComp>()->world.scale.x; }
};

TEST_F(Cyclops, NoticesOnlyAPlayerLevelWithIt) {
  struct Case {
    float above;
    bool notices;
  };
  // The player stays at y 0, so an offset of 50 puts the cyclops at y -50. The band is not
  // symmetric: 30 above is still noticed, but 25 below is not.
  for (const Case c : {Case{50, false}, Case{30, true}, Case{-25, false}, Case{-15, true}}) {
    RangedCyclopsBehavior* cyclops = MakeEnemy<RangedCyclopsBehavior>({150, -c.above, 1});
    RunFrames(2);
    EXPECT_EQ(cyclops->machine.CurrentId() == RangedCyclopsBehavior::kAlert, c.notices) << c.above;
    ZEK::DestroyObject(cyclops->owner, Main());
    RunFrames();
  }
}

TEST_F(Cyclops, ItsBeamGrowsFromItsEdgeToThePlayerAndNeverPushesIt) {
  // Sits on the player, so it counts the beam contacts that start there.
  auto* contacts = Add<ContactCounter>(player->owner);
  RangedCyclopsBehavior* cyclops = MakeEnemy<RangedCyclopsBehavior>({180, 0, 1});
  Collider(cyclops->owner)->offsetScaleX = 60.0f;  // a body as wide as the tip's reach: they overlap
  ASSERT_TRUE(RunUntil([=] { return cyclops->tip.IsAlive(); }));
  EXPECT_EQ(cyclops->machine.CurrentId(), RangedCyclopsBehavior::kAttack);
  EXPECT_TRUE(cyclops->beamLeft);
  EXPECT_GT(cyclops->transform->world.scale.x, 0.0f) << "facing left, at the player";
  const float x = cyclops->transform->world.position.x;
  EXPECT_NEAR(X(cyclops->tip), x - 130.0f, 0.01f) << "half its width plus 10 beside it";
  EXPECT_EQ(Collider(cyclops->tip.Get())->collisionId, "Beam");
  EXPECT_FALSE(Collider(cyclops->tip.Get())->isGhost);

  ASSERT_TRUE(RunUntil([=] { return cyclops->beamLength >= 631.0f; }, 60));
  EXPECT_EQ(cyclops->tip.Get()->parent, cyclops->owner);
  // The beam grows to the left, which its negative width shows. Its centre is then x - 120 - 315.5
  // = x - 435.5, and adding half the length gives the near end at x - 120 again.
  EXPECT_NEAR(Width(cyclops->beam), -631.0f, 0.01f);
  EXPECT_NEAR(X(cyclops->beam) + 631.0f * 0.5f, x - 120.0f, 0.6f) << "its near end stays at the cyclops's edge";
  EXPECT_NEAR(X(cyclops->tip), x - 120.5f - 631.0f - 10.0f, 0.6f);
  RunFrames(3);
  EXPECT_FLOAT_EQ(cyclops->beamLength, 631.0f) << "it stops growing";
  // The tip is solid and overlaps the widened body, so a push between the two would show up as a
  // change of x.
  EXPECT_FLOAT_EQ(cyclops->transform->world.position.x, x) << "the tip does not push its own cyclops";
  EXPECT_GE(contacts->counts["Beam"], 1) << "the beam reached the player";

  ASSERT_TRUE(RunUntil([=] { return cyclops->machine.CurrentId() == RangedCyclopsBehavior::kWait; }, 60));
  EXPECT_FALSE(cyclops->tip.IsAlive());
  EXPECT_FALSE(cyclops->beam.IsAlive());
  // The length is back at its starting value, so the next beam grows from the edge again.
  EXPECT_FLOAT_EQ(cyclops->beamLength, 1.0f);
}

TEST_F(Cyclops, AHitEndsTheAttackAndSendsItBackToItsFiringPosition) {
  RangedCyclopsBehavior* cyclops = MakeEnemy<RangedCyclopsBehavior>({180, 0, 1});
  ASSERT_TRUE(RunUntil([=] { return cyclops->beam.IsAlive(); }));
  HitWith(cyclops->owner, "arrow");
  RunFrames();
  EXPECT_EQ(cyclops->machine.CurrentId(), RangedCyclopsBehavior::kHit);
  EXPECT_FALSE(cyclops->beam.IsAlive());
  EXPECT_FALSE(cyclops->tip.IsAlive());
  EXPECT_FLOAT_EQ(cyclops->beamLength, 1.0f);
  // Together with the frame above this outlasts the hit state, which lasts about half a second.
  RunFrames(31);
  EXPECT_EQ(cyclops->machine.CurrentId(), RangedCyclopsBehavior::kRunAway) << "it was alert since its last hit";
  // No alert came between the two hits, so this one leads to waiting and not to another retreat.
  // The 32 frames are one to enter the hit state and 31 to leave it.
  HitWith(cyclops->owner, "arrow");
  RunFrames(32);
  EXPECT_EQ(cyclops->machine.CurrentId(), RangedCyclopsBehavior::kWait) << "a second hit in a row: it only waits";
}

}  // namespace
}  // namespace GameTest
