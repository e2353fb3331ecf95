// Neighbour spawners and checkers: meeting a room that stands on the spot,
// building one after a second, the tutorial chain, one build per frame, and
// checkers keeping two rooms from building into one spot.
#include "RoomFixture.h"

namespace GameTest {
namespace {

class Spawning : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen3");
    SaveRoom("L2_1", "L", "L");
    SaveRoom("LR2_1", "LR", "LR");
    SaveRoom("BL2_1", "BL", "BL");
    SaveRoom("LT2_1", "LT", "LT");
    SaveRoom("LRT2_1", "LRT", "LRT");
    SaveRoom("BRT2_1", "BRT", "BRT");
  }
};

TEST_F(Spawning, ASpawnerWhoseSpotIsTakenLinksToThatRoomAndNeverBuilds) {
  ZEK::GameObject* there = Room("L2_1", {4000, 0}, "L", "L");
  Start(there);
  ZEK::GameObject* here = Room("R2_1", {}, "R", "R", "R");
  Start(here);
  RunFrames(90);
  Generator::Spawners* spawner = SpawnerOf(here, 'R');
  EXPECT_TRUE(spawner->disabled);
  EXPECT_FALSE(spawner->spawned);
  EXPECT_EQ(GeneratedRooms.size(), 2u);
  EXPECT_EQ(DoorOf(here, 'R')->linkedDoor.Get(), DoorOf(there, 'L')->owner);
  EXPECT_EQ(DoorOf(there, 'L')->linkedDoor.Get(), DoorOf(here, 'R')->owner);
}

TEST_F(Spawning, AfterASecondASpawnerBuildsPlacesStartsAndLinksItsRoom) {
  ZEK::GameObject* here = Room("R2_1", {1000, 500}, "R", "R", "R");
  Start(here);
  generationPending = true;
  ScriptRandom({32767, 0, 0});  // k < 5: L and a forced R, a drawn R again (taken), T, the variant
  RunFrames(60);
  EXPECT_EQ(GeneratedRooms.size(), 1u) << "nothing before a second has passed";
  RunFrames(2);
  ASSERT_EQ(GeneratedRooms.size(), 2u);
  ZEK::GameObject* built = GeneratedRooms.back().Get();
  EXPECT_EQ(Center(built), (ZEK::Vector2{5000, 500}));
  EXPECT_FALSE(built->enabled) << "started: adopted, registered and asleep";
  EXPECT_EQ(DoorOf(here, 'R')->linkedDoor.Get(), DoorOf(built, 'L')->owner);
  EXPECT_TRUE(SpawnerOf(here, 'R')->spawned);
}

TEST_F(Spawning, OneRoomIsBuiltPerFrameAndASpawnerThatIsDueWaits) {
  ZEK::GameObject* hub = Room("StartRoom", {}, "BLRT", "LR", "LR");
  Start(hub);
  ScriptRandom({16384, 0, 0, 0});  // left: BRT (a drawn B), right: LRT (a drawn T)
  RunFrames(60);
  ASSERT_EQ(GeneratedRooms.size(), 1u);
  for (int i = 0; i < 5 && GeneratedRooms.size() == 1; ++i) RunFrames();
  ASSERT_EQ(GeneratedRooms.size(), 2u) << "the first spawner builds";
  EXPECT_EQ(GeneratedRooms[1].Get()->name, "BRT2_1");
  EXPECT_FALSE(SpawnerOf(hub, 'R')->spawned) << "the second, due in the same frame, waits for the next";
  RunFrames();
  ASSERT_EQ(GeneratedRooms.size(), 3u);
  EXPECT_EQ(GeneratedRooms[2].Get()->name, "LRT2_1");
}

TEST_F(Spawning, AChildWithoutCheckersIsLeftOutAndARoomThatCannotBeMadeIsGivenUpWithALine) {
  Lines();
  ZEK::GameObject* here = Room("T2_1", {}, "T", "T");
  Generator::Spawners* spawner = AddSpawner(here, 'T', false);
  MakeChild(spawner->owner, "Stray");
  Start(here);
  EXPECT_TRUE(spawner->checkers.empty());
  EXPECT_TRUE(Logged("child \"Stray\" has no Checkers"));
  ScriptRandom({24576, 0});  // k < 5: B, a forced R and a drawn L, a room this test has no archetype for
  spawner->timer = 1.5f;
  RunFrames(2);
  EXPECT_TRUE(spawner->spawned) << "the spawner gives up for good";
  EXPECT_EQ(GeneratedRooms.size(), 1u);
  EXPECT_TRUE(Logged("no room was made; its door stays shut"));
  EXPECT_TRUE(Logged("has no checkers: it builds without seeing its neighbours"));
}

TEST_F(Spawning, TheBossLevelsSpawnerBuildsTheArenaWithoutCheckersAndWithoutALine) {
  SetLevel("Boss");
  SaveRoom("BossRoom", "Boss", "L");
  ZEK::GameObject* gate = Room("BossGate", {}, "R", "R");
  Generator::Spawners* spawner = AddSpawner(gate, 'R', false);
  Lines();
  Start(gate);
  RunFrames(62);
  EXPECT_TRUE(spawner->spawned);
  ASSERT_EQ(GeneratedRooms.size(), 2u);
  EXPECT_EQ(GeneratedRooms[1].Get()->name, "BossRoom");
  EXPECT_FALSE(Logged("has no checkers")) << "the arena is not chosen by its neighbours";
}

TEST_F(Spawning, TheTutorialChainBuildsTuto2ThenTuto3) {
  SetLevel("FirstRoom");
  SaveRoom("Tuto2", "LR", "LR", "R");
  SaveRoom("Tuto3", "L", "L", "L");
  ZEK::GameObject* first = Room("Tuto1", {}, "R", "R", "R");
  Start(first);
  RunFrames(62);
  ASSERT_EQ(GeneratedRooms.size(), 2u);
  EXPECT_EQ(GeneratedRooms[1].Get()->name, "Tuto2");
  EXPECT_EQ(Center(GeneratedRooms[1].Get()), (ZEK::Vector2{4000, 0}));
  RunFrames(64);
  ASSERT_EQ(GeneratedRooms.size(), 3u);
  EXPECT_EQ(GeneratedRooms[2].Get()->name, "Tuto3");
  RunFrames(120);
  EXPECT_EQ(GeneratedRooms.size(), 3u) << "Tuto3's spawner meets Tuto2 and other rooms make nothing";
}

TEST_F(Spawning, ACheckerFacingARoomWithTheFacingDoorDisablesThatRoomsSpawnerForTheSpot) {
  // "here" builds right, at (4000, 0); "above" stands at (4000, 2000) with a B door and spawner
  // aiming at the same spot.
  ZEK::GameObject* here = Room("R2_1", {}, "R", "R", "R");
  ZEK::GameObject* above = Room("B2_1", {4000, 2000}, "B", "B", "B");
  ZEK::GameObject* aside = Room("L2_1", {8000, 0}, "T", "T", "");
  Start(here);
  Start(above);
  Start(aside);
  RunFrames(2);
  Generator::Checkers* up = nullptr;
  Generator::Checkers* ahead = nullptr;
  for (const ZEK::ObjectHandle& handle : SpawnerOf(here, 'R')->checkers) {
    auto* checker = handle.Component<Generator::Checkers>();
    if (checker->checkDirection == 'T') up = checker;
    if (checker->checkDirection == 'R') ahead = checker;
  }
  ASSERT_TRUE(up && ahead);
  EXPECT_TRUE(up->found);
  EXPECT_TRUE(up->hasDoor);
  EXPECT_TRUE(SpawnerOf(above, 'B')->disabled);
  EXPECT_TRUE(ahead->found);
  EXPECT_FALSE(ahead->hasDoor) << "that room's door faces elsewhere";

  ScriptRandom({0, 0});  // with the top neighbour's door: y <= 7 gives the back door and T
  RunFrames(62);
  ASSERT_EQ(GeneratedRooms.size(), 4u);
  ZEK::GameObject* built = GeneratedRooms.back().Get();
  EXPECT_EQ(built->name, "LT2_1");
  EXPECT_EQ(DoorOf(built, 'T')->linkedDoor.Get(), DoorOf(above, 'B')->owner) << "linked to the standing neighbour";
  EXPECT_EQ(DoorOf(above, 'B')->linkedDoor.Get(), DoorOf(built, 'T')->owner);
}

}  // namespace
}  // namespace GameTest
