// The spawners: one wave from the room's positions file, the kinds by "Game
// Level" and the draws, skeletons only in the tutorial, short and malformed
// files, the dummy spawner's single cyclops, and the committed positions files.
#include <filesystem>

#include "EnemyFixture.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Player/Progression.h"
#include "Platform/Files.h"

namespace GameTest {
namespace {

// Feeds a spawner a positions file, a saved game level and a scripted series of random draws, then
// compares the enemies found under the room with what these three should give. File, level and
// script have to be in place before the spawner's first update, because a single update places the
// whole wave and marks it finished. The room lies away from the origin, so a position that was not
// taken relative to the room would show. Cases that share a room destroy the old enemies and
// spawner before the next one starts.
class Spawner : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    room = MakeRoom("Test1_1", {4000, -2000, 0});
    PlacePlayer({4000, -2000, 1}, room);
  }
  // Goes through the saved progress, which is where the game level is read from.
  void SetGameLevel(int level) {
    Progress progress;
    progress.gameLevel = level;
    SaveProgress(progress);
  }
  // The room's spawner, adopted and switched on as the room does it.
  EnemySpawner* MakeSpawner(int maxPerRoom = 6) {
    ZEK::GameObject* object = MakeChild(room, "Enemy Spawner");
    auto* spawner = Add<EnemySpawner>(object);
    spawner->maxPerRoom = maxPerRoom;
    spawner->OnLevelStart();
    // The room and the activation are the two conditions a spawner waits for. A test that needs it
    // to wait takes them away again before the first frame.
    spawner->room = ZEK::ObjectHandle(room);
    spawner->activated = true;
    return spawner;
  }
  // Writes the file that belongs to this fixture's room name, next to the committed ones.
  static void WritePositions(const std::string& text) {
    ZEK::WriteFileAtomic(EnemySpawner::PositionsPath("Test1_1"), text);
  }
  // Builds a valid file with numbered keys: entry 2 is "2X": 200, "2Y": 200, "2Z": 1. As every
  // entry differs, a position given to the wrong slot is noticed.
  static std::string Positions(int count) {
    std::string text = "{\"Number of Positions\": " + std::to_string(count);
    for (int n = 1; n <= count; ++n)
      for (char axis : {'X', 'Y', 'Z'})
        text += ", \"" + std::to_string(n) + axis + "\": " + std::to_string(axis == 'Z' ? 1 : n * 100);
    return text + "}";
  }
  // The enemies under the room, in placing order.
  std::vector<ZEK::GameObject*> Placed() const {
    std::vector<ZEK::GameObject*> enemies;
    // The spawner is a child of the room too, so only children with a RoomEnemy are taken.
    for (ZEK::GameObject* child : room->children)
      if (RoomEnemy::Of(child)) enemies.push_back(child);
    return enemies;
  }
  ZEK::GameObject* room = nullptr;
};

TEST_F(Spawner, PlacesOneWaveAtItsRoomsPositionsByTheLevelsDraws) {
  SetGameLevel(2);
  WritePositions(Positions(6));
  EnemySpawner* spawner = MakeSpawner();
  // Slot draws d = rand() % 100 + 1 on the thresholds 24 | 25 49 | 50 74 | 75, each followed
  // by the draws of the placed enemy's own start (a skeleton's skin, a satyr's first stroll).
  ScriptRandom({23, 0, 24, 48, 49, 0, 0, 73, 0, 0, 74});
  spawner->Update();  // the wave alone, before anything moves
  const std::vector<ZEK::GameObject*> placed = Placed();
  ASSERT_EQ(placed.size(), 6u);
  // The draws in turn: 23 gives d 24, a skeleton, and 0 its skin; 24 and 48 give 25 and 49, two
  // cyclopes; 49 gives 50, a satyr with two draws of its own; 73 gives 74, another satyr with two;
  // 74 gives 75, the fury. One draw too many or too few in any start would shift all the later
  // kinds.
  const char* kinds[] = {"Skeleton", "RangedCyclops", "RangedCyclops", "Satyr", "Satyr", "Fury"};
  for (std::size_t i = 0; i < placed.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(placed[i]->name, kinds[i]);
    const ZEK::Vector2 at = placed[i]->GetComponent<ZEK::TransformComp>()->world.position;
    // The first enemy stands at 4000 + 100 = 4100 and -2000 + 100 = -1900.
    EXPECT_FLOAT_EQ(at.x, 4000.0f + 100.0f * static_cast<float>(i + 1)) << "room x plus its position";
    EXPECT_FLOAT_EQ(at.y, -2000.0f + 100.0f * static_cast<float>(i + 1));
    RoomEnemy* enemy = RoomEnemy::Of(placed[i]);
    EXPECT_EQ(enemy->spawner.Get(), spawner->owner);
    EXPECT_EQ(enemy->room.Get(), room);
  }
  EXPECT_TRUE(spawner->finished);
  EXPECT_EQ(spawner->aliveCount, 6);
  // Pretends that the whole wave has died, so that only the finished flag holds back another one.
  spawner->aliveCount = 0;
  RunFrames(5);
  EXPECT_EQ(Placed().size(), 6u) << "no second wave";
}

TEST_F(Spawner, DrawThresholdsAreInclusive) {
  struct Case {
    int level, draw;  // the draw as rand() % 100 + 1
    std::vector<std::string> kinds;
  };
  // Pairs on both sides of each threshold: 65 at level 1, 30 and 50 at level 3. Below 30 at level
  // 3 a single slot yields two skeletons.
  const Case cases[] = {
      {1, 64, {"Skeleton"}},
      {1, 65, {"RangedCyclops"}},
      {3, 29, {"Skeleton", "Skeleton"}},
      {3, 30, {"RangedCyclops"}},
      {3, 49, {"RangedCyclops"}},
      {3, 50, {"Fury"}},
      {4, 1, {}},  // another level places nothing, yet finishes its wave
  };
  WritePositions(Positions(1));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + ": " + std::to_string(c.draw));
    // Placed() returns a vector of its own, so destroying enemies does not disturb this loop. The
    // frame after it lets the room settle before the next spawner looks for leftovers.
    for (ZEK::GameObject* old : Placed()) ZEK::DestroyObject(old, Main());
    RunFrames();
    SetGameLevel(c.level);
    EnemySpawner* spawner = MakeSpawner(1);
    // The table holds d, so 1 is taken off for rand(): 65 is scripted as 64.
    ScriptRandom({c.draw - 1});
    RunFrames();
    std::vector<std::string> kinds;
    for (ZEK::GameObject* enemy : Placed()) kinds.push_back(enemy->name);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_TRUE(spawner->finished);
    // Removed so that the next case has only its own spawner.
    ZEK::DestroyObject(spawner->owner, Main());
  }
}

TEST_F(Spawner, TheTutorialPlacesOnlySkeletons) {
  SetLevel("FirstRoom");
  SetGameLevel(2);
  WritePositions(Positions(6));
  MakeSpawner();
  // Each 99 gives d 100, which at level 2 would be a fury. Six skeletons therefore show that the
  // tutorial overrides the draw.
  ScriptRandom({99, 99, 99, 99, 99, 99});
  RunFrames();
  ASSERT_EQ(Placed().size(), 6u);
  for (ZEK::GameObject* enemy : Placed()) EXPECT_EQ(enemy->name, "Skeleton");
}

TEST_F(Spawner, ItWaitsForItsRoomTheActivationAndAnEmptyRoom) {
  WritePositions(Positions(6));
  EnemySpawner* spawner = MakeSpawner();
  // One condition at a time is missing while the others hold: first the activation, then the room,
  // then an empty enemy list.
  spawner->activated = false;
  RunFrames(3);
  EXPECT_TRUE(Placed().empty());
  spawner->activated = true;
  spawner->room.Reset();
  RunFrames(3);
  EXPECT_TRUE(Placed().empty());
  spawner->room = ZEK::ObjectHandle(room);
  // Any live object in the room's list counts as a remaining enemy; it need not be one.
  RoomsOf(room)->enemies.push_back(ZEK::ObjectHandle(MakeObject("Leftover")));
  RunFrames(3);
  EXPECT_TRUE(Placed().empty()) << "the room still has enemies";
  RoomsOf(room)->enemies.clear();
  // One frame is enough once all conditions hold, so the waiting has not used up the wave.
  RunFrames();
  EXPECT_EQ(Placed().size(), 6u);
}

TEST_F(Spawner, AShortOrMalformedFilePlacesWhatItCanAndStillEndsTheWave) {
  struct Case {
    const char* what;
    std::string file;  // empty: no file
    std::size_t placed;
  };
  // A file is read whole or not at all: with a count of 2 and only one complete entry, even that
  // entry is not placed. Three good entries for six slots are no error, though, and fill three
  // slots. The count has to be whole in value, not in spelling, so 1.0 passes and 1.5 does not.
  const Case cases[] = {
      {"fewer positions than slots", Positions(3), 3},
      {"no file", "", 0},
      {"not JSON", "{ \"Number of Positions\": 2, \"1X\": ", 0},
      {"not an object", "[1, 2, 3]", 0},
      {"no count", "{\"1X\": 1, \"1Y\": 2, \"1Z\": 1}", 0},
      {"a count past its positions", "{\"Number of Positions\": 2, \"1X\": 1, \"1Y\": 2, \"1Z\": 1}", 0},
      {"a coordinate that is no number", "{\"Number of Positions\": 1, \"1X\": \"a\", \"1Y\": 2, \"1Z\": 1}", 0},
      {"an absurd count", "{\"Number of Positions\": 2000000000}", 0},
      {"a count that is not whole", "{\"Number of Positions\": 1.5, \"1X\": 1, \"1Y\": 2, \"1Z\": 1}", 0},
      {"a whole count written with a point", "{\"Number of Positions\": 1.0, \"1X\": 1, \"1Y\": 2, \"1Z\": 1}", 1},
  };
  SetGameLevel(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (ZEK::GameObject* old : Placed()) ZEK::DestroyObject(old, Main());
    RunFrames();
    // Without this the "no file" case would read what the case before it wrote.
    std::filesystem::remove(EnemySpawner::PositionsPath("Test1_1"));
    if (!c.file.empty()) WritePositions(c.file);
    EnemySpawner* spawner = MakeSpawner();
    RunFrames();
    EXPECT_EQ(Placed().size(), c.placed);
    // A wave that places nothing has to finish as well, or the spawner would try again in every
    // frame.
    EXPECT_TRUE(spawner->finished);
    ZEK::DestroyObject(spawner->owner, Main());
  }
}

TEST_F(Spawner, TheDummyPlacesOneCyclopsOnceItsRoomIsSet) {
  ZEK::GameObject* object = MakeChild(room, "Dummy Spawner");
  auto* dummy = Add<DummySpawner>(object);
  RunFrames(3);  // no room yet: it waits
  EXPECT_TRUE(Placed().empty());
  dummy->room = ZEK::ObjectHandle(room);
  ScriptRandom({123, 5});  // x 123; y 5 rises to 409
  RunFrames();
  ASSERT_EQ(Placed().size(), 1u);
  ZEK::GameObject* cyclops = Placed().front();
  EXPECT_EQ(cyclops->name, "RangedCyclops");
  const ZEK::Vector3 at = cyclops->GetComponent<ZEK::TransformComp>()->world.translation;
  // Relative to the room again: 4000 + 123 = 4123, and -2000 + 409 = -1591.
  EXPECT_FLOAT_EQ(at.x, 4123.0f);
  EXPECT_FLOAT_EQ(at.y, -2000.0f + 409.0f);
  EXPECT_TRUE(dummy->finished);
  // More frames with the room still set must not bring a second cyclops.
  RunFrames(3);
  EXPECT_EQ(Placed().size(), 1u);
}

// Every committed positions file reads, lists at least a spawner's six positions, and keeps
// them on a generated room's floor, clear of its walls.
TEST_F(Spawner, EveryCommittedPositionsFileReadsAndStaysOnTheFloor) {
  // Counted because a loop over an empty directory would pass without checking anything.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator("data/Enemies")) {
    if (entry.path().filename() == "Test1_1.json") continue;  // these tests' own
    SCOPED_TRACE(entry.path().string());
    std::vector<ZEK::Vector3> positions;
    ASSERT_TRUE(EnemySpawner::ReadPositions(entry.path().generic_string(), positions));
    EXPECT_GE(positions.size(), 6u);
    for (const ZEK::Vector3& p : positions) {
      // Half the room's 4000 x 2000 less a margin of 300 leaves 1700 to each side and 700 up and
      // down.
      EXPECT_LT(std::abs(p.x), 2000.0f - 300.0f);
      EXPECT_LT(std::abs(p.y), 1000.0f - 300.0f);
    }
    ++files;
  }
  EXPECT_GE(files, 29 + 8 + 3) << "both levels' rooms, their exit rooms and the tutorial";
  EXPECT_TRUE(std::filesystem::exists("data/Enemies/B1_2.json"));
  EXPECT_TRUE(std::filesystem::exists("data/Enemies/LRT2_1.json"));
  EXPECT_TRUE(std::filesystem::exists("data/Enemies/L+Exit1_1.json"));
  EXPECT_TRUE(std::filesystem::exists("data/Enemies/Tuto3.json"));
}

}  // namespace
}  // namespace GameTest
