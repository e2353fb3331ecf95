// The committed room archetypes as the game makes them: a player arriving
// through a door stands clear of the door and walls on the other side, and no
// wall is thin enough to be crossed in a frame.
#include <algorithm>
#include <cmath>

#include "Engine/Factory/Factory.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Game/Generator/RoomLookup.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

// Works on the real Gen2 archetypes instead of code-built rooms, so a change to the room files can
// fail these tests.
class RoomContent : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen2");
    // The creators are registered before any room is instantiated, and the committed files are
    // restored before the list is loaded, since other tests save archetypes under the same names.
    ZEK::RegisterCreators();
    GenerationTest::RestoreCommittedArchetypes();
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  }

  // A failed instantiation is recorded without stopping the test and returns null, so callers
  // check the result before using it. Start reads the room's DefaultRooms without a null check, so
  // the archetype must have one.
  ZEK::GameObject* Make(const std::string& name, ZEK::Vector2 at) {
    ZEK::GameObject* room = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {at.x, at.y, 0}, name);
    EXPECT_NE(room, nullptr) << name;
    if (room) Start(room);
    return room;
  }

  // Every collider box under room, as the collision pass sees it.
  static std::vector<std::pair<const ZEK::ICollider*, Generator::Extent>> Boxes(ZEK::GameObject* room) {
    std::vector<std::pair<const ZEK::ICollider*, Generator::Extent>> boxes;
    std::vector<ZEK::GameObject*> stack{room};
    while (!stack.empty()) {
      ZEK::GameObject* object = stack.back();
      stack.pop_back();
      // The children are pushed before the object itself is judged, so a child's collider is found
      // even under a parent that has none.
      stack.insert(stack.end(), object->children.begin(), object->children.end());
      const ZEK::ICollider* collider = Collider(object);
      const auto* transform = object->GetComponent<ZEK::TransformComp>();
      // The room's own box is left out: one as large as the room, such as code-built rooms carry,
      // would overlap any player standing inside.
      if (!collider || !transform || object == room) continue;
      const ZEK::TransformRecord& w = transform->world;
      // Collider size offsets are added to the world scale, not multiplied with it. The absolute
      // value keeps mirrored objects at a positive size: a scale of -100 with an offset of 20 is
      // 120 wide.
      boxes.push_back({collider,
                       {w.position.x + collider->offsetPosX, w.position.y + collider->offsetPosY,
                        std::fabs(w.scale.x) + collider->offsetScaleX, std::fabs(w.scale.y) + collider->offsetScaleY}});
    }
    return boxes;
  }
};

TEST_F(RoomContent, APlayerArrivingThroughADoorStandsClearOfWhatItPassedAndOfTheWalls) {
  // A room with the door of each side, and the room beside it with the door facing back.
  const struct {
    char letter;
    const char *here, *there;
  } sides[] = {
      {'R', "BLR1_1", "LR1_1"}, {'L', "LR1_1", "BLR1_1"}, {'T', "BRT1_1", "BLR1_1"}, {'B', "BLR1_1", "BRT1_1"}};
  for (const auto& side : sides) {
    SCOPED_TRACE(side.letter);
    ZEK::GameObject* here = Make(side.here, {0, 0});
    const ZEK::Vector2 step = Step(side.letter);
    // The neighbour's centre is one step from the origin: for R it stands at (4000, 0), for B at
    // (0, -2000).
    ZEK::GameObject* there = Make(side.there, step);
    ASSERT_TRUE(here && there);
    Generator::Doors* door = DoorOf(here, side.letter);
    ASSERT_NE(door, nullptr);
    // The link comes first because the arrival point is wanted for the room on the other side.
    door->Link(there);
    ASSERT_TRUE(door->linkedDoor.IsAlive());
    const ZEK::Vector3 arrival = door->GetArrivalPoint();
    for (const ZEK::Vector2 size : {ZEK::Vector2{100, 150}, ZEK::Vector2{120, 180}}) {
      const Generator::Extent player{arrival.x, arrival.y, size.x, size.y};
      for (const auto& [collider, box] : Boxes(there))
        EXPECT_FALSE(Generator::Overlaps(player, box))
            << "arriving at (" << arrival.x << ", " << arrival.y << ") touches " << collider->owner->name;
    }
    const ZEK::Vector2 centre = Center(there);
    // Half the room's width is 2000, so this keeps the arrival 140 or more inside the edge. The
    // vertical range is centred 50 below the room's centre: from 860 below it to 760 above it.
    EXPECT_LT(std::fabs(arrival.x - centre.x), 1860.0f) << "on the other room's floor";
    EXPECT_LT(std::fabs(arrival.y - centre.y + 50), 810.0f);
    // Each row builds its pair at the origin again, so the old rooms and their list entries have
    // to go first.
    ZEK::DestroyObject(here, Main());
    ZEK::DestroyObject(there, Main());
    Main()->Update();
    ClearGeneratedRooms();
  }
}

TEST_F(RoomContent, EveryWallIsThickerThanAnythingMovesInAFrame) {
  const std::vector<std::string> rooms = RoomArchetypeNames("Gen2");
  for (const std::string& name : rooms) {
    ZEK::GameObject* room = Make(name, {0, 0});
    ASSERT_NE(room, nullptr);
    for (const auto& [collider, box] : Boxes(room)) {
      if (collider->collisionId != "Wall" && collider->collisionId != "Door") continue;
      // The smaller side is the thickness, whichever way the wall runs. At sixty frames a second,
      // 90 a frame would be a speed of 5400 a second.
      EXPECT_GE(std::min(box.width, box.height), 90.0f) << name << " " << collider->owner->name;
    }
    // Main is not updated between rooms; Boxes walks one room's children only, so the ones waiting
    // for destruction do not mix in.
    ZEK::DestroyObject(room, Main());
  }
}

}  // namespace
}  // namespace GameTest
