// The room generator's vocabulary: door letters, room codes, the variant
// tables and the rooms a code makes, and the generated-room list.
#include <utility>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

using RoomCodes = GameFixture;

// OppositeDoor is its own inverse on the four letters, so applying it twice returns the start: B
// gives T, and T gives B. Any other input gives the character '0', not the null character, and '0'
// itself maps to '0', so a "no door" result stays one when passed on.
TEST(DoorLetters, OppositesPairUpAndAnythingElseIsNoDoor) {
  const std::pair<char, char> pairs[] = {{'B', 'T'}, {'T', 'B'}, {'L', 'R'}, {'R', 'L'}};
  for (const auto& [letter, opposite] : pairs) {
    EXPECT_EQ(OppositeDoor(letter), opposite) << letter;
    EXPECT_EQ(OppositeDoor(OppositeDoor(letter)), letter) << letter;
  }
  for (char other : {'0', 'b', 'X', '\0'}) EXPECT_EQ(OppositeDoor(other), '0') << int(other);
  // 76 is the character code of L. Numbers outside the range of a character give the null
  // character instead of being cut down: 300 kept to eight bits would be 44, a comma.
  EXPECT_EQ(LetterFromCode(76), 'L');
  EXPECT_EQ(LetterFromCode(-1), '\0');
  EXPECT_EQ(LetterFromCode(300), '\0');
  // The index counts from zero, and an index equal to the length already gives the null character,
  // so callers may ask about names that are too short.
  EXPECT_EQ(NameLetter("LDoor", 1), 'D');
  EXPECT_EQ(NameLetter("L", 1), '\0');
  EXPECT_EQ(NameLetter("", 0), '\0');
}

TEST(SortRoomCode, LettersComeInRoomCodeOrderOnceEachAndNothingElseStays) {
  // The order is B, L, R, T. The '0' of "no door" is dropped like any other stranger, so a caller
  // can append a door letter without testing it first: "B0" becomes "B".
  const std::pair<const char*, const char*> cases[] = {
      {"TLB", "BLT"}, {"TRB", "BRT"}, {"L", "L"}, {"B0", "B"}, {"R0", "R"},
      {"RBB", "BR"},  {"TT", "T"},    {"", ""},   {"0X", ""},  {"TRLB", "BLRT"},
  };
  for (const auto& [code, sorted] : cases) EXPECT_EQ(SortRoomCode(code), sorted) << code;
}

TEST_F(RoomCodes, TheTablesKnowFourteenCodesAndOnlyGen2HasTwoBottomRooms) {
  MakeGeneratedRoomsReady();
  // Four letters have fifteen non-empty combinations; leaving out BLRT, the four-door room, gives
  // the fourteen.
  ASSERT_EQ(FirstVariantCounts.size(), 14u);
  ASSERT_EQ(SecondVariantCounts.size(), 14u);
  for (const auto& [code, count] : SecondVariantCounts) {
    // The keys must already be sorted, because a lookup sorts the code it is given: "TL" is
    // searched as "LT", and a key stored as "TL" would not be found.
    EXPECT_EQ(SortRoomCode(code), code);
    EXPECT_EQ(count, 1) << code;
    EXPECT_EQ(FirstVariantCounts.at(code), code == "B" ? 2 : 1) << code;
  }
  EXPECT_EQ(RoomVariantCount("B", "Gen2"), 2);
  EXPECT_EQ(RoomVariantCount("B", "Gen3"), 1);
  EXPECT_EQ(RoomVariantCount("TL", "Gen2"), 1) << "codes are looked up sorted";
  for (const char* unknown : {"BLRT", "", "0", "X"}) EXPECT_EQ(RoomVariantCount(unknown, "Gen2"), 0) << unknown;
}

TEST_F(RoomCodes, ACodeDrawsItsArchetypeByLevelAndVariant) {
  MakeGeneratedRoomsReady();
  // Two draws are enough for the two B calls: with two variants 4 selects the first and 7 the
  // second. The later codes have one variant each, so their names end in _1 whatever is drawn.
  ScriptRandom({4, 7});
  EXPECT_EQ(DrawRoomArchetype("B", "Gen2"), "B1_1") << "an even draw";
  EXPECT_EQ(DrawRoomArchetype("B", "Gen2"), "B1_2") << "an odd draw";
  EXPECT_EQ(DrawRoomArchetype("LB", "Gen2"), "BL1_1");
  EXPECT_EQ(DrawRoomArchetype("LRT", "Gen3"), "LRT2_1");
  EXPECT_EQ(DrawRoomArchetype("LRT", "Forge"), "LRT2_1");
  EXPECT_EQ(DrawRoomArchetype("RBB", "Gen3"), "BR2_1") << "a repeated letter counts once";
  // The single draw is there to be left over: both codes below must be refused before the random
  // function is asked.
  ScriptRandom({5});
  EXPECT_EQ(DrawRoomArchetype("BLRT", "Gen2"), "") << "no four-door rooms";
  EXPECT_EQ(DrawRoomArchetype("", "Gen2"), "");
  EXPECT_EQ(ScriptedDrawsLeft(), 1u) << "an unknown code draws nothing";
}

TEST_F(RoomCodes, SpawnRoomByCodeMakesTheArchetypeInMainOrNothing) {
  SetLevel("Gen3");
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  ZEK::GameObject* source = MakeObject("template", {300, 400, 0});
  ASSERT_TRUE(archetypes->SaveArchetype("BT2_1", source));

  // "TB" is sorted to "BT", Gen3 selects the 2 and the only variant the 1, which gives BT2_1. The
  // room takes that name, not the "template" of the object it was saved from.
  ZEK::GameObject* room = SpawnRoomByCode("TB");
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(room->name, "BT2_1");
  EXPECT_EQ(room->space, Main());
  EXPECT_EQ(Main()->FindObject("BT2_1"), room);
  EXPECT_EQ(SpawnRoomByCode("BLRT"), nullptr) << "unknown code";
  EXPECT_EQ(SpawnRoomByCode("LR"), nullptr) << "no archetype LR2_1";
  // This fixture is the plain GameFixture, without the archetype guard of RoomFixture, so the test
  // takes its own archetype out again.
  archetypes->RemoveArchetype("BT2_1");
}

TEST_F(RoomCodes, ClearingDestroysTheRoomsAndStartsTheNextLevelAfresh) {
  // The first call brings the list to its "not set up" state whatever ran before. The second, made
  // with generationPending false, shows that clearing in that state leaves the flag alone; after a
  // real clear, further down, it is true.
  ClearGeneratedRooms();  // never set up: nothing, generationPending included
  generationPending = false;
  ClearGeneratedRooms();
  EXPECT_FALSE(generationPending);

  MakeGeneratedRoomsReady();
  ZEK::GameObject* first = MakeObject("first");
  ZEK::GameObject* second = MakeObject("second");
  GeneratedRooms.emplace_back(first);
  GeneratedRooms.emplace_back(second);
  ZEK::DestroyObject(second, Main());
  EXPECT_EQ(LiveGeneratedRooms(), std::vector<ZEK::GameObject*>{first}) << "a destroyed room is not live";

  ClearGeneratedRooms();
  // The object can still be read here because destruction is only marked so far and Main has not
  // been updated since.
  EXPECT_TRUE(first->pendingDestruction);
  EXPECT_TRUE(GeneratedRooms.empty());
  EXPECT_TRUE(FirstVariantCounts.empty());
  EXPECT_TRUE(generationPending);
  EXPECT_FALSE(GeneratedRoomsReady());
  MakeGeneratedRoomsReady();
  EXPECT_EQ(SecondVariantCounts.size(), 14u);
}

}  // namespace
}  // namespace GameTest
