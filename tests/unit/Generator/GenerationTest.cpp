// The real generation of the committed levels "Gen2" and "Gen3", seed after
// seed, with a fixed frame time and no window. ZEK_GENERATION_SEEDS sets how
// many seeds each level plays (200 by default), split over eight tests per
// level so that they run side by side.
#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "GameFixture.h"
#include "GenerationRun.h"

namespace GameTest {
namespace {

class Generation : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    GenerationTest::RestoreCommittedArchetypes();
  }

 private:
  GenerationTest::ArchetypeListGuard archetypes;
};

int SeedCount() {
  const char* text = std::getenv("ZEK_GENERATION_SEEDS");
  const int count = text ? std::atoi(text) : 0;
  return count > 0 ? count : 200;
}

// The start room's four neighbours are built while the level holds fewer than five rooms,
// so each gets three doors: eight doors onward, which reach at least four more rooms (two
// of them may share a corner spot). Past eight rooms three free rooms in four are dead
// ends and a new room opens a quarter of a door onward on average, so growth dies out:
// the shares set no hard cap, and the cap here lies far out in the tail.
constexpr int kFewestRooms = 9, kMostRooms = 60;

// Generation fast-forwarded: every timer of the generator (half a second of probing, a
// second before building, ten stable seconds) spans several frames.
constexpr double kFrameTime = 1.0 / 20.0;

constexpr int kBlocks = 8;

void ExpectSoundLevels(const char* level, int block) {
  std::vector<int> counts;
  const int first = block * SeedCount() / kBlocks + 1, last = (block + 1) * SeedCount() / kBlocks;
  for (int seed = first; seed <= last; ++seed) {
    const GenerationTest::GenerationResult result = GenerationTest::RunGeneration(level, seed, {kFrameTime});
    const std::vector<std::string> problems = GenerationTest::CheckGeneration(result);
    std::string lines;
    for (const std::string& problem : problems) lines += "\n  " + problem;
    ASSERT_TRUE(problems.empty()) << level << " seed " << seed << lines;
    const int rooms = result.PlacedRooms();
    ASSERT_GE(rooms, kFewestRooms) << level << " seed " << seed;
    ASSERT_LE(rooms, kMostRooms) << level << " seed " << seed;
    counts.push_back(rooms);
  }
  if (counts.empty()) return;
  std::sort(counts.begin(), counts.end());
  std::printf("%s seeds %d to %d: rooms min %d, median %d, max %d, mean %.1f\n", level, first, last, counts.front(),
              counts[counts.size() / 2], counts.back(),
              std::accumulate(counts.begin(), counts.end(), 0.0) / static_cast<double>(counts.size()));
}

class GenerationSeeds : public Generation, public testing::WithParamInterface<int> {};

TEST_P(GenerationSeeds, Gen2EndsWithOneReachableExitAndNoOverlap) { ExpectSoundLevels("Gen2", GetParam()); }

TEST_P(GenerationSeeds, Gen3EndsWithOneReachableExitAndNoOverlap) { ExpectSoundLevels("Gen3", GetParam()); }

INSTANTIATE_TEST_SUITE_P(Block, GenerationSeeds, testing::Range(0, kBlocks));

TEST_F(Generation, TheSameSeedBuildsTheSameLevel) {
  const auto first = GenerationTest::RunGeneration("Gen2", 77, {kFrameTime});
  const auto second = GenerationTest::RunGeneration("Gen2", 77, {kFrameTime});
  ASSERT_EQ(first.rooms.size(), second.rooms.size());
  for (std::size_t i = 0; i < first.rooms.size(); ++i) {
    EXPECT_EQ(first.rooms[i].name, second.rooms[i].name) << i;
    EXPECT_EQ(first.rooms[i].x, second.rooms[i].x) << i;
    EXPECT_EQ(first.rooms[i].y, second.rooms[i].y) << i;
  }
}

// Rooms made ahead and rooms read from their files when built give the same level, frame
// for frame: the same rooms, places and doors.
TEST_F(Generation, RoomsMadeAheadBuildTheSameLevelsAsRoomsReadWhenBuilt) {
  using Ahead = GenerationTest::GenerationOptions::Ahead;
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  for (const char* level : {"Gen2", "Gen3"}) {
    SCOPED_TRACE(level);
    GenerationTest::GenerationOptions options{kFrameTime};
    options.roomsAhead = Ahead::None;
    const std::size_t takenBefore = archetypes->PreparedTaken();
    const auto read = GenerationTest::RunGeneration(level, 141, options);
    EXPECT_EQ(archetypes->PreparedTaken(), takenBefore);
    options.roomsAhead = Ahead::All;
    const auto ahead = GenerationTest::RunGeneration(level, 141, options);
    EXPECT_GE(archetypes->PreparedTaken(), takenBefore + ahead.rooms.size() / 2);
    EXPECT_EQ(read.frames, ahead.frames);
    ASSERT_EQ(read.rooms.size(), ahead.rooms.size());
    for (std::size_t i = 0; i < read.rooms.size(); ++i) {
      const auto &a = read.rooms[i], &b = ahead.rooms[i];
      EXPECT_EQ(a.name, b.name) << i;
      EXPECT_EQ(a.roomName, b.roomName) << i;
      EXPECT_EQ(a.x, b.x) << i;
      EXPECT_EQ(a.y, b.y) << i;
      ASSERT_EQ(a.doors.size(), b.doors.size()) << i;
      for (std::size_t d = 0; d < a.doors.size(); ++d) {
        EXPECT_EQ(a.doors[d].name, b.doors[d].name) << i;
        EXPECT_EQ(a.doors[d].linkedRoom, b.doors[d].linkedRoom) << i << " " << a.doors[d].name;
        EXPECT_EQ(a.doors[d].linksBack, b.doors[d].linksBack) << i << " " << a.doors[d].name;
      }
    }
  }
}

}  // namespace
}  // namespace GameTest
