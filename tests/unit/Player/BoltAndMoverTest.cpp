// The crossbow bolt's flight and end, and the small side-view mover.
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Physics/ICollider.h"
#include "Game/Player/ArrowBehavior.h"
#include "Game/Player/PlayerBehavior.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Flies a crossbow bolt from the "arrow" archetype and steers the side-view mover, checking both
// through their rigid bodies and transforms. Fire puts a shooter in the scene, spawns the bolt,
// runs its level start by hand while the shooter still stands there, and then queues the shooter
// for deletion. The bolt's speed is therefore settled before the first frame, and later frames
// only carry it on. The mover's test needs no shooter and drives a plain body with keys.
class Bolt : public PlayerTest {
 protected:
  // A bolt from the committed archetype "arrow", fired by a player facing facing (its x scale).
  ZEK::GameObject* Fire(float facing) {
    ZEK::GameObject* shooter = MakeObject("Player", {0, 0, 1}, {facing, 150});
    ZEK::GameObject* bolt = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {70, 0, 1}, "arrow");
    if (!bolt) return nullptr;
    bolt->GetComponent<ArrowBehavior>()->OnLevelStart();
    ZEK::DestroyObject(shooter, Main());
    return bolt;
  }
  static float X(const ZEK::GameObject* object) { return object->GetComponent<ZEK::TransformComp>()->world.position.x; }
};

TEST_F(Bolt, ItFliesAlongTheShootersFacingAndIsGoneAfterASecond) {
  struct Case {
    float facing;
    float velocity;
    bool mirrored;
  };
  for (const Case& c : {Case{100, 600, false}, Case{-100, -600, true}}) {
    ZEK::GameObject* bolt = Fire(c.facing);
    ASSERT_NE(bolt, nullptr);
    // The handle is taken while the bolt lives, because the raw pointer may not be followed once
    // the bolt is deleted.
    const ZEK::ObjectHandle handle(bolt);
    EXPECT_EQ(bolt->GetComponent<ZEK::RigidBody>()->velocity.x, c.velocity);
    EXPECT_EQ(bolt->GetComponent<ZEK::TransformComp>()->world.scale.x < 0, c.mirrored);
    RunFrames(30);
    // Thirty frames are half a second, so the bolt stands near 70 + 300 = 370, or 70 - 300 = -230
    // when mirrored.
    EXPECT_NEAR(X(bolt), 70 + c.velocity / 2, 1.0f) << "no drag: a steady 600 units a second";
    RunFrames(28);
    EXPECT_TRUE(handle.IsAlive());
    // This makes 61 frames after 58 that left it alive, which brackets the 60th.
    RunFrames(3);
    EXPECT_FALSE(handle.IsAlive()) << "one second of frames";
  }
}

TEST_F(Bolt, ABoltFiredWithoutAFacingStaysWhereItIs) {
  ZEK::GameObject* bolt = Fire(0);
  ASSERT_NE(bolt, nullptr);
  EXPECT_EQ(bolt->GetComponent<ZEK::RigidBody>()->velocity, ZEK::Vector2(0, 0));
}

TEST_F(Bolt, TouchingAnythingEndsItOnceEvenTwiceInAFrame) {
  ZEK::GameObject* bolt = Fire(100);
  ASSERT_NE(bolt, nullptr);
  ZEK::ICollider* wall = AddCollider(MakeObject("Wall"), "Wall");
  ZEK::ICollider* enemy = AddCollider(MakeObject("Enemy"), "SatyrCol");
  SendStartedTo(bolt, wall);
  EXPECT_TRUE(bolt->pendingDestruction);
  SendStartedTo(bolt, enemy);
  // No frame has run since Fire, so the shooter still waits in the queue beside the bolt.
  EXPECT_EQ(Main()->deletionQueue.size(), 2u) << "the shooter and the bolt, once each";
  RunFrames();
  EXPECT_TRUE(InPlay("arrow").empty());
}

using SideMover = GameFixture;

TEST_F(SideMover, ItWalksAtAFixedSpeedJumpsWhenFreeAndKeepsItsFacingWhenLetGo) {
  ZEK::GameObject* object = MakeObject("Mover", {0, 0, 1}, {50, 50});
  ZEK::RigidBody* body = AddBody(object);
  body->drag = 1.0f;
  auto* mover = Add<PlayerBehavior>(object);
  // A speed of 10 differs from the 150 measured below, which shows that the field has no part in
  // the walk.
  mover->speed = 10.0f;
  mover->OnLevelStart();
  const ZEK::TransformRecord& at = object->GetComponent<ZEK::TransformComp>()->world;

  Hold(kKeyA);
  RunFrames(60);
  EXPECT_NEAR(at.position.x, -150.0f, 3.0f) << "150 units a second whatever Speed holds";
  EXPECT_LT(at.scale.x, 0.0f);
  Release(kKeyA);
  RunFrames();
  EXPECT_EQ(body->velocity.x, 0.0f);
  EXPECT_LT(at.scale.x, 0.0f);

  Press(kKeySpace);
  RunFrames();
  EXPECT_GT(body->velocity.y, 0.0f) << "a jump";
  // The first jump's velocity is wiped so that a positive value below could only come from a
  // second one.
  body->velocity = {0, 0};
  body->isStatic = true;
  Press(kKeySpace);
  RunFrames(2);
  EXPECT_EQ(body->velocity.y, 0.0f) << "a static body does not jump";
}

}  // namespace
}  // namespace GameTest
