// The room-code choice with a scripted random function: a draw r is
// Random15 / 32767, and every room made draws its variant once more (the
// trailing 0 of each script).
#include <tuple>

#include "Game/Generator/RoomChoice.h"
#include "Platform/Random.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

// Draws that give r = 0, about 1/2 and 1.
constexpr int kLow = 0, kMid = 16384, kHigh = 32767;

class RoomChoice : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen3");
    for (const char* code : {"B", "BL", "BLR", "BLT", "BR", "BRT", "BT", "L", "LR", "LRT", "LT", "R", "RT", "T"}) {
      ZEK::GameObject* room = MakeObject("template");
      ASSERT_TRUE(ZEK::ArchetypeManager::Get()->SaveArchetype(std::string(code) + "2_1", room));
      ZEK::DestroyObject(room, Main());
    }
  }

  // The level already holds count rooms.
  static void HoldRooms(int count) {
    MakeGeneratedRoomsReady();
    while (static_cast<int>(GeneratedRooms.size()) < count) GeneratedRooms.emplace_back(MakeObject("listed"));
  }

  // The code of the room a builder made, or "none".
  std::string Code(ZEK::GameObject* room) {
    EXPECT_EQ(ScriptedDrawsLeft(), 0u) << "every scripted draw is used";
    if (!room) return "none";
    return room->name.substr(0, room->name.size() - 3);
  }
};

TEST_F(RoomChoice, PickRemainingDoorGivesOneOfTheTwoOtherLettersPreferringU) {
  const std::tuple<char, char, char, char> cases[] = {
      {'L', 'B', 'R', 'L'}, {'B', 'B', 'R', 'T'}, {'B', 'L', 'T', '0'}, {'R', 'B', 'L', 'R'}, {'X', 'B', 'L', 'T'},
      {'R', 'B', 'T', 'R'}, {'B', 'B', 'T', 'L'}, {'R', 'T', 'L', 'R'}, {'X', 'T', 'L', 'B'}, {'L', 'T', 'R', 'L'},
      {'B', 'R', 'L', 'B'}, {'X', 'R', 'L', 'T'}, {'X', 'L', 'R', '0'}, {'X', 'B', 'B', '0'},
  };
  for (const auto& [u, v, w, result] : cases) EXPECT_EQ(PickRemainingDoor(u, v, w), result) << u << v << w;
}

TEST_F(RoomChoice, PickOtherDoorDrawsPastTheGivenLetterAndTheBackDoor) {
  ScriptRandom({kLow, kMid, kHigh * 2 / 3 + 1});  // B (the back door of T), L (the given letter), R
  EXPECT_EQ(PickOtherDoor('L', 'T'), 'R');
  EXPECT_EQ(ScriptedDrawsLeft(), 0u);
  ZEK::SetRandom15Source([] { return kHigh; });  // always T, the back door of B
  EXPECT_EQ(PickOtherDoor('B', 'B'), 'L') << "a stuck source ends on a letter that can be used";
  ZEK::SetRandom15Source([] { return kLow; });  // always B, the given letter
  EXPECT_EQ(PickOtherDoor('B', 'R'), 'R');
}

TEST_F(RoomChoice, AFreeRoomBranchesWhileTheLevelIsSmallAndEndsItOnceItHasGrown) {
  HoldRooms(3);
  ScriptRandom({kLow, 0});
  EXPECT_EQ(Code(SpawnFreeRoom('R')), "LRT") << "back door L, the forced R, a drawn T";
  ScriptRandom({kMid, 0});
  EXPECT_EQ(Code(SpawnFreeRoom('R')), "BLR");
  ScriptRandom({kHigh * 2 / 3 + 1, 0});
  EXPECT_EQ(Code(SpawnFreeRoom('L')), "LRT") << "back door R: T is forced, then L";
  ScriptRandom({kLow, kMid, 0});
  EXPECT_EQ(Code(SpawnFreeRoom('L')), "BRT") << "a drawn T is taken already: draw again";

  HoldRooms(6);
  ScriptRandom({kLow, kMid, 0});  // x = 45: two doors, the second a drawn B
  EXPECT_EQ(Code(SpawnFreeRoom('B')), "BT");
  HoldRooms(10);
  ScriptRandom({kHigh * 3 / 4 - 1, 0});  // x just below 45: a dead end
  EXPECT_EQ(Code(SpawnFreeRoom('T')), "B");
}

TEST_F(RoomChoice, OneNeighbourGetsADoorWhenItHasOneFacingTheSpot) {
  const struct {
    bool hasDoor;
    std::vector<int> draws;
    const char* code;
  } rows[] = {
      {true, {kLow, 0}, "BL"},                       // y <= 7: back door and the neighbour's side
      {true, {kHigh, kHigh * 2 / 3 + 1, 0}, "BLR"},  // y > 7: and one more
      {false, {kLow, 0}, "B"},                       // a dead end
      {false, {kHigh, kLow, kMid, 0}, "BL"},         // y > 7: back door and another: B is the back door, then L
  };
  for (const auto& row : rows) {
    ScriptRandom(row.draws);
    EXPECT_EQ(Code(SpawnRoomNextToOne(row.hasDoor ? 'L' : 'R', row.hasDoor, 'T')), row.code);
  }
}

TEST_F(RoomChoice, TwoNeighboursGetTheirDoorsMostlyOrAlways) {
  const struct {
    bool ha, hc;
    int draw;
    const char* code;
  } rows[] = {
      {false, false, kLow, "L"},   // back door only
      {false, true, kLow, "LT"},   // back door and c
      {true, false, kHigh, "BL"},  // y > 6: a, and the remaining door, which is a again
      {true, true, kLow, "BLT"},   // both, whatever y is
  };
  for (const auto& row : rows) {
    ScriptRandom({row.draw, 0});
    EXPECT_EQ(Code(SpawnRoomNextToTwo('B', 'T', row.ha, row.hc, 'R')), row.code) << row.ha << row.hc;
  }
}

TEST_F(RoomChoice, ThreeNeighboursGiveADoorTowardEachFacingDoorAndNoRoomForThree) {
  ScriptRandom({0});
  EXPECT_EQ(Code(SpawnRoomNextToThree('T', 'B', 'R', false, true, true, 'R')), "BLR");
  EXPECT_EQ(Code(SpawnRoomNextToThree('T', 'B', 'R', true, true, true, 'R')), "none");
  ScriptRandom({0});
  EXPECT_EQ(Code(SpawnTwoDoorRoom('L', 0, 'B', 'R')), "T") << "an undefined pair gives no second letter";
}

// With three neighbours the checkers look at the three sides but the back door: the side
// ahead is one of them, and its facing door must get a door back.
TEST_F(RoomChoice, ThreeNeighboursAreTheSidesButTheBackDoorSoTheOneAheadIsAnswered) {
  const bool occupied[4] = {true, false, true, true};  // B, L, R, T: all around but the way back
  const bool aheadOnly[4] = {false, false, true, false};
  ScriptRandom({0});
  EXPECT_EQ(Code(ChooseNeighbourRoom('R', occupied, aheadOnly)), "LR");
  const bool all[4] = {true, true, true, true};
  EXPECT_EQ(Code(ChooseNeighbourRoom('R', all, aheadOnly)), "none") << "four occupied sides: no room";

  const bool none[4] = {};
  HoldRooms(10);
  ScriptRandom({kLow, 0});
  EXPECT_EQ(Code(ChooseNeighbourRoom('T', none, none)), "B") << "no neighbour: a free room";
  const bool topOnly[4] = {false, false, false, true};
  ScriptRandom({kLow, 0});
  EXPECT_EQ(Code(ChooseNeighbourRoom('L', topOnly, topOnly)), "RT") << "one neighbour above with its door";
}

}  // namespace
}  // namespace GameTest
