// The fury: its zig-zag out of combat, its alert mark that goes with it, and
// the feather it throws from a flank position: a straight flight towards where
// the player was, at the archetype's speed, until it meets the player, a wall
// or the shield, or its time is up.
#include <algorithm>
#include <functional>

#include "EnemyFixture.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Player/PlayerController.h"

namespace GameTest {
namespace {

// Puts the player at the origin of a code-built room, then watches either a whole fury or a bare
// feather over counted frames. A test reads the fury's state and transform before and after each
// step, and derives hops, aim and speed from the differences. The room has to exist before the
// player is placed, because it becomes the player's current room. Handles are taken before any
// step that may destroy an object, since a raw pointer cannot tell afterwards whether its object
// is gone.
class Fury : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    PlacePlayer({0, 0, 1}, MakeRoom());
  }
  static ZEK::GameObject* Feather() { return Main()->FindObject("featherAttack"); }
};

TEST_F(Fury, ZigZagsFourHopsRightThenTurnsAndPausesAfterEachHop) {
  // The player is moved 5000 units away so that the alert does not cut into the hopping.
  MovePlayer(-5000, 0);
  FuriesBehavior* fury = MakeEnemy<FuriesBehavior>({0, 0, 1});
  std::vector<ZEK::Vector2> hops;
  ZEK::Vector2 from = fury->transform->world.position;
  int pauses = 0;
  // A hop is measured from the change pause to hop up to the change hop to pause, so movement
  // during a pause would not count. The first hop starts at the spawn point. The limit of 4000
  // frames ends the loop if the fury stops hopping, and the size check then stops the test before
  // hops is indexed.
  for (int frame = 0; frame < 4000 && hops.size() < 6; ++frame) {
    const int before = fury->machine.CurrentId();
    RunFrames();
    const int now = fury->machine.CurrentId();
    if (before == FuriesBehavior::kHop && now == FuriesBehavior::kPause) {
      hops.push_back(fury->transform->world.position - from);
      ++pauses;
    }
    if (before == FuriesBehavior::kPause && now == FuriesBehavior::kHop) from = fury->transform->world.position;
  }
  ASSERT_EQ(hops.size(), 6u);
  EXPECT_GT(hops[0].y, 0.0f) << "the first hop goes up";
  for (int i = 0; i < 6; ++i) {
    // Hops 0 to 3 go right and 4 and 5 go left, while even hops go up and odd ones down: hop 4 is
    // left and up, hop 5 left and down.
    EXPECT_EQ(hops[i].x > 0.0f, i < 4) << "hop " << i;
    EXPECT_EQ(hops[i].y > 0.0f, i % 2 == 0) << "hop " << i;
    EXPECT_GE(hops[i].Length(), 40.0f);
    EXPECT_LE(hops[i].Length(), 125.0f);
  }
}

TEST_F(Fury, ItsAlertMarkGoesWithIt) {
  FuriesBehavior* fury = MakeEnemy<FuriesBehavior>({150, 100, 1});
  RunFrames();
  ASSERT_EQ(fury->machine.CurrentId(), FuriesBehavior::kAlert);
  // A copy of the handle, because the fury that holds the original is destroyed below.
  const ZEK::ObjectHandle mark = fury->alertMark;
  ASSERT_TRUE(mark.IsAlive());
  EXPECT_EQ(mark.Get()->parent, fury->owner);
  ZEK::DestroyObject(fury->owner, Main());
  EXPECT_FALSE(mark.IsAlive());
  RunFrames();
}

TEST_F(Fury, ThrowsAFeatherFromItsFlankPositionThatFliesStraightAtWhereThePlayerWas) {
  FuriesBehavior* fury = MakeEnemy<FuriesBehavior>({250, 0, 1});
  // The fury starts 250 units from the player, which a range of 400 covers whatever the archetype
  // sets.
  fury->DetectDist = 400.0f;
  ASSERT_TRUE(RunUntil([] { return Feather() != nullptr; }, 900));
  ZEK::GameObject* feather = Feather();
  const ZEK::ObjectHandle thrown(feather);
  const ZEK::Vector2 thrownFrom = fury->transform->world.position;
  // With the player at the origin the flank positions on this side are (200, 100) and (200, -100).
  // The start at (250, 0) is about 112 from both, so the fury has to move before the check below
  // can hold.
  const float toSlot =
      std::min((thrownFrom - ZEK::Vector2{200, 100}).Length(), (thrownFrom - ZEK::Vector2{200, -100}).Length());
  EXPECT_LE(toSlot, 101.0f) << "within reach of a flank position";
  auto* flight = feather->GetComponent<furyAttack>();
  ASSERT_NE(flight, nullptr);
  const ZEK::Vector2 aim = ZEK::Vector2{0, 0} - thrownFrom;
  // The direction is a unit vector: thrown from (200, 100) it would be about (-0.894, -0.447).
  EXPECT_NEAR(flight->direction.x, aim.x / aim.Length(), 1e-4f);
  EXPECT_NEAR(flight->direction.y, aim.y / aim.Length(), 1e-4f);
  auto* at = feather->GetComponent<ZEK::TransformComp>();
  const float out = (at->world.position - thrownFrom).Length();
  EXPECT_GE(out, 49.0f) << "made 50 units out (and perhaps flown one frame)";
  EXPECT_LE(out, 50.0f + flight->Speed / 60.0f + 1.0f);

  MovePlayer(0, 600);  // the feather does not follow
  const ZEK::Vector2 start = at->world.position;
  RunFrames(10);
  const ZEK::Vector2 flown = at->world.position - start;
  // Ten frames at 60 a second: a speed of 300 would give 50 units.
  EXPECT_NEAR(flown.Length(), flight->Speed * 10.0f / 60.0f, 2.0f);
  EXPECT_GT(flight->Speed, 300.0f) << "the archetype's speed reaches a flank position's distance";
  EXPECT_NEAR(flown.x / flown.Length(), flight->direction.x, 1e-3f);
  RunFrames(120);
  EXPECT_FALSE(thrown.IsAlive()) << "gone after its lifetime";
}

TEST_F(Fury, AFeatherEndsOnThePlayerAWallOrTheShield) {
  for (const char* id : {"Player", "Wall", "Shield"}) {
    ZEK::GameObject* feather = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {300, 0, 18}, "featherAttack");
    ASSERT_NE(feather, nullptr);
    const ZEK::ObjectHandle flying(feather);
    // The feather is made directly here, so the test runs its level start itself.
    feather->GetComponent<furyAttack>()->OnLevelStart();
    HitWith(feather, "Breakable");
    EXPECT_TRUE(flying.IsAlive()) << "other things do not stop it";
    HitWith(feather, id);
    EXPECT_FALSE(flying.IsAlive()) << id;
    RunFrames();
  }
}

TEST_F(Fury, AFeatherMadeOnThePlayerStaysUntilItsTimeIsUp) {
  ZEK::GameObject* feather = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {0, 0, 18}, "featherAttack");
  const ZEK::ObjectHandle flying(feather);
  auto* flight = feather->GetComponent<furyAttack>();
  flight->OnLevelStart();
  // Made exactly on its target, the feather has an aim of length zero. The direction stays zero
  // instead of being divided by that length, so the feather hangs still.
  EXPECT_EQ(flight->direction, ZEK::Vector2{});
  MovePlayer(0, 1000);  // out of its way: touching the player would end it
  RunFrames(60);
  EXPECT_EQ(feather->GetComponent<ZEK::TransformComp>()->world.position, ZEK::Vector2{});
  // 60 + 61 = 121 frames, just past a lifetime of two seconds.
  RunFrames(61);
  EXPECT_FALSE(flying.IsAlive());
}

}  // namespace
}  // namespace GameTest
