// Depth from the height inside the player's current room.
#include <gtest/gtest.h>

#include "DrawablesFixture.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Scene/IComp.h"

namespace {

using ZEK::GameObject;
using ZEK::ZOrderer;

// Answers to the type name the orderer looks for, like the game's controller.
class PlayerController : public ZEK::IComp {
  ZEK_TYPE(PlayerController, IComp)

 public:
  GameObject* room = nullptr;
};

// The orderer knows its controller only as an IComp, so this hook supplies the room. A component
// of another type, or null, yields no room.
GameObject* RoomOf(ZEK::IComp* controller) {
  auto* typed = dynamic_cast<PlayerController*>(controller);
  return typed ? typed->room : nullptr;
}

class ZOrdering : public testing::Test {
 protected:
  void SetUp() override {
    space = ZEKTest::FreshScene();
    ZEK::SetCurrentRoomHook(&RoomOf);
  }
  void TearDown() override {
    // The hook is global; left in place it would be called by orderers in later tests.
    ZEK::SetCurrentRoomHook(nullptr);
    ZEKTest::FreshScene();
  }

  PlayerController* AddPlayer(bool withController = true) {
    GameObject* player = ZEKTest::AddObject(space, "Player", 0, 0, 1, 1);
    return withController ? player->AddComponent<PlayerController>() : nullptr;
  }
  GameObject* AddRoom(float centreY, float scaleY) {
    return ZEKTest::AddObject(space, "Room", 0, centreY, 100, scaleY);
  }
  // An object of height 2 whose bottom edge is at y.
  ZOrderer* AddOrdered(float bottomY, bool isStatic = true) {
    // The position is the centre, so a height of 2 puts it one unit above the wanted bottom edge.
    // The x of 7 lets a test see that ordering changes only the depth.
    GameObject* object = ZEKTest::AddObject(space, "Thing", 7, bottomY + 1, 2, 2);
    auto* orderer = object->AddComponent<ZOrderer>();
    orderer->isStatic = isStatic;
    return orderer;
  }
  static float Depth(const ZOrderer* orderer) { return orderer->transform->world.translation.z; }

  ZEK::Space* space = nullptr;
};

TEST_F(ZOrdering, DepthFollowsTheBottomEdgeInsideTheRoom) {
  struct Case {
    const char* what;
    bool room;
    float centre, scale, bottom, z;
  };
  // Depth falls in a straight line from 19 at the room's bottom to 10 at its top, and is clamped
  // outside. An edge at 0 in a room from -500 to 500 gives 19 - 9 * 500 / 1000 = 14.5. Without a
  // room the bounds are -1000 and 1000.
  const Case cases[] = {
      {"room bottom", true, 0, 1000, -500, 19},
      {"room top", true, 0, 1000, 500, 10},
      {"room middle", true, 0, 1000, 0, 14.5f},
      {"below the room", true, 0, 1000, -900, 19},
      {"above the room", true, 0, 1000, 900, 10},
      {"no room, middle", false, 0, 0, 0, 14.5f},
      {"no room, bottom", false, 0, 0, -1000, 19},
      // top = |-1000 + 200| = 800, bottom = -1200: -200 is half way.
      {"room below the axis", true, -1000, 400, -200, 14.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a scene of its own, or the orderer could find the player left by the case
    // before.
    space = ZEKTest::FreshScene();
    PlayerController* controller = AddPlayer();
    if (c.room) controller->room = AddRoom(c.centre, c.scale);
    ZOrderer* orderer = AddOrdered(c.bottom);
    orderer->OnLevelStart();
    EXPECT_NEAR(Depth(orderer), c.z, 1e-4f);
    EXPECT_FLOAT_EQ(orderer->transform->world.position.x, 7.0f);
  }
}

TEST_F(ZOrdering, MissingPlayerOrControllerKeepsTheDefaultBounds) {
  ZOrderer* alone = AddOrdered(0);
  alone->OnLevelStart();
  alone->Update();
  EXPECT_NEAR(Depth(alone), 14.5f, 1e-4f);

  AddPlayer(false);
  ZOrderer* noController = AddOrdered(500);
  noController->OnLevelStart();
  noController->Update();
  // With the default bounds, an edge at 500 is 1500 of 2000 units up: 19 - 9 * 0.75 = 12.25. A
  // player without a controller is treated like no player at all.
  EXPECT_NEAR(Depth(noController), 12.25f, 1e-4f);
  EXPECT_EQ(noController->playerController, nullptr);
}

TEST_F(ZOrdering, StaticFollowsRoomChangesOnlyAndDynamicEveryFrame) {
  PlayerController* controller = AddPlayer();
  controller->room = AddRoom(0, 1000);
  ZOrderer* still = AddOrdered(-500, true);
  ZOrderer* moving = AddOrdered(-500, false);
  still->OnLevelStart();
  moving->OnLevelStart();
  // Updated once before the move, so the new depth below comes from the second update and not from
  // a first-time calculation.
  moving->Update();
  for (ZOrderer* orderer : {still, moving})  // bottom edge at 0, depth kept
    orderer->transform->SetPosition({7, 1, Depth(orderer)});
  still->Update();
  moving->Update();
  // An edge at 0 would now give 14.5, but the room is the same as at level start, so the static
  // orderer keeps the depth it got for -500.
  EXPECT_NEAR(Depth(still), 19.0f, 1e-4f);
  EXPECT_NEAR(Depth(moving), 14.5f, 1e-4f);

  controller->room = AddRoom(0, 2);  // bounds -1 and 1: an edge at 0 is half way
  still->Update();
  EXPECT_NEAR(Depth(still), 14.5f, 1e-4f);
}

TEST_F(ZOrdering, InactiveOrdererDoesNothing) {
  AddPlayer()->room = AddRoom(0, 1000);
  ZOrderer* orderer = AddOrdered(-500, false);
  orderer->active = false;
  orderer->Update();
  // An active orderer would have set 19 here. OnLevelStart was not called, so the depth is read
  // from the object's own transform rather than through the orderer's pointer.
  EXPECT_FLOAT_EQ(orderer->owner->GetComponent<ZEK::TransformComp>()->world.translation.z, 0.0f);
}

// A figure 420 high whose feet are 35 below its origin stands where its feet are, not 210
// below its origin: beside a figure of 180 standing on the same line it gets the same depth.
TEST_F(ZOrdering, AFigureWithFeetStandsOnThem) {
  PlayerController* controller = AddPlayer();
  controller->room = AddRoom(0, 1000);
  GameObject* big = ZEKTest::AddObject(space, "Big", 0, 35, 420, 420);
  GameObject* small = ZEKTest::AddObject(space, "Small", 0, 35, 180, 180);
  auto* bigOrderer = big->AddComponent<ZOrderer>();
  auto* smallOrderer = small->AddComponent<ZOrderer>();
  // Feet is a distance down from the origin, not a coordinate: 35 - 35 = 0 for both figures,
  // whatever their height.
  bigOrderer->feet = smallOrderer->feet = 35.0f;
  bigOrderer->OnLevelStart();
  smallOrderer->OnLevelStart();
  EXPECT_NEAR(Depth(bigOrderer), 14.5f, 1e-4f) << "its feet at 0, half way up the room";
  EXPECT_NEAR(Depth(smallOrderer), 14.5f, 1e-4f);
  // Without feet the bottom edge counts again: 35 - 210 = -175, which is 325 up from the room's
  // bottom, so 19 - 9 * 0.325 = 16.075.
  bigOrderer->feet.reset();
  bigOrderer->OnLevelStart();
  EXPECT_NEAR(Depth(bigOrderer), 14.5f + 9.0f * 175.0f / 1000.0f, 1e-4f) << "its bottom edge: 175 lower, nearer";
}

TEST_F(ZOrdering, WritesAndReadsIsStaticAndFeet) {
  ZOrderer* orderer = AddOrdered(0);
  orderer->isStatic = false;
  ZEK::json out;
  orderer->ToJson(out);
  EXPECT_EQ(out["isStatic"], false);
  EXPECT_TRUE(out.contains("uid"));
  ZOrderer copy;
  copy.FromJson(out);
  EXPECT_FALSE(copy.isStatic);
  // A value of the wrong type must leave the field alone. The copy holds false from the read
  // before, so falling back to a default of true would show.
  copy.FromJson(ZEK::json{{"isStatic", "yes"}});  // mistyped: kept
  EXPECT_FALSE(copy.isStatic);
  EXPECT_FALSE(out.contains("Feet")) << "unset, not written: files without it read as before";
  EXPECT_FALSE(copy.feet.has_value());
  orderer->feet = 35.0f;
  // The same JSON object is written again, so the new key joins those of the first write.
  orderer->ToJson(out);
  copy.FromJson(out);
  EXPECT_EQ(copy.feet, 35.0f);
}

}  // namespace
