// The JSON forms of the room generator's components, which the room
// templates are written against.
#include "Engine/Factory/Factory.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

using ComponentJson = GameFixture;

TEST_F(ComponentJson, GeneratorComponentsKeepTheirKeys) {
  // The default name need not equal the type: Checkers carries "Checker". Door Direction holds a
  // character code as a number, so its default of 0 means no letter.
  const JsonContract contracts[] = {
      {"DefaultRooms", false, {{"Name", "DefaultRooms"}, {"Room Name", ""}}, {"Name"}},
      {"Doors", false, {{"Name", "Doors"}, {"Door Direction", 0}}, {"Name"}},
      {"Spawners", false, {{"Name", "Spawners"}, {"Spawn Direction", 0}}, {"Name"}},
      {"Checkers", false, {{"Name", "Checker"}, {"Check Direction", 0}}, {"Name"}},
      {"RoomFlow", false, {{"Name", "RoomFlow"}}, {"Name"}},
      {"RoomTransitions", true, {{"Transition Velocity", 4.0f}}},
  };
  for (const JsonContract& contract : contracts) ExpectJsonContract(contract);
}

TEST_F(ComponentJson, LettersAndRoomNamesStayWithinTheirFields) {
  Generator::Doors doors;
  // 76 is the character code of L, and a number written with a fraction part is accepted as well.
  doors.FromJson({{"Name", "LDoor"}, {"Door Direction", 76.0}});
  EXPECT_EQ(doors.doorLetter, 'L') << "a floating code";
  EXPECT_EQ(doors.name, "LDoor");
  // The code does not fit a character. It has to replace the earlier L with no letter at all, not
  // wrap around to 100000 mod 256 = 160.
  doors.FromJson({{"Door Direction", 100000}});
  EXPECT_EQ(doors.doorLetter, '\0') << "no character";

  Generator::DefaultRooms room;
  // The name is cut after its fourth character, which drops the suffix "+Exit1_1".
  room.FromJson({{"Room Name", "BLRT+Exit1_1"}});
  EXPECT_EQ(room.roomName, "BLRT") << "four letters at most";
}

}  // namespace
}  // namespace GameTest
