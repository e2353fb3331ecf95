// The progress file: its new-game values, its saved form, bad files and a
// machine without a Documents folder.
#include <cstdlib>
#include <filesystem>

#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "GameFixture.h"
#include "Platform/Files.h"
#include "Scratch.h"

namespace GameTest {
namespace {

using ZEK::json;

// The text is returned whole so that tests can compare the file byte for byte, spacing included,
// which a parsed JSON value would hide.
std::string FileText() {
  std::string text;
  ZEK::ReadTextFile(ProgressionPath(), text);
  return text;
}

// ASSERT_TRUE returns from this helper only; after a failed write the calling test is marked
// failed but still runs on.
void WriteFile(const std::string& text) { ASSERT_TRUE(ZEK::WriteFileAtomic(ProgressionPath(), text)); }

// HOME (and with it the Documents folder) for the life of one test.
class HomeFolder {
 public:
  // The old HOME is copied into a string before the body changes the environment, because setenv
  // and unsetenv may invalidate the pointer getenv gave. A null home unsets the variable rather
  // than making it empty.
  explicit HomeFolder(const char* home) : saved(std::getenv("HOME")) {
    if (home)
      setenv("HOME", home, 1);
    else
      unsetenv("HOME");
  }
  // Runs when the enclosing block ends, even if an assertion leaves the test early, so later tests
  // see the HOME they started with.
  ~HomeFolder() { setenv("HOME", saved.c_str(), 1); }

 private:
  std::string saved;
};

using Progression = GameFixture;

// The file is compared as a whole object, so an extra key fails as surely as a missing one.
TEST_F(Progression, ANewGameHoldsTheSeventeenKeysAtTheirNewGameValues) {
  ResetProgression();
  json file;
  ASSERT_TRUE(ZEK::LoadJsonFile(ProgressionPath(), file));
  // The exit door is stored as a character code: 76 is 'L', the letter another test here reads
  // when the key is missing.
  const json expected = {
      {"Game Level", 1},     {"Health", 50},        {"Max Health", 50},     {"Health Upgrade", 1},
      {"Arrows", 10},        {"Max Arrows", 10},    {"Arrow Upgrade", 1},   {"Arrow Damage", 5},
      {"Evrin", 0},          {"Sword Damage", 4},   {"Sword Upgrades", 1},  {"Flail Damage", 10},
      {"Flail Upgrades", 1}, {"Shield Damage", 15}, {"Shield Upgrades", 1}, {"Carrying weapon", 0},
      {"Exit Door", 76},
  };
  EXPECT_EQ(file, expected);
  // JSON numbers compare by value, so 5.0 would have passed as 5 above; the stored kind has to be
  // checked on its own.
  for (const auto& [key, value] : file.items()) EXPECT_TRUE(value.is_number_integer()) << key;
  const std::string first = FileText();
  // A second reset over an existing file must give the same bytes, so nothing of the old file may
  // leak into the new one.
  ResetProgression();
  EXPECT_EQ(FileText(), first);
  EXPECT_NE(first.find("\n    \"Arrow Damage\": 5,"), std::string::npos) << "indented by 4, keys sorted";
}

TEST_F(Progression, ASaveWritesTheWeaponDamagesAsFloatingNumbersAndReadsBackWhole) {
  Progress saved;
  saved.gameLevel = 3;
  // A whole number is chosen on purpose: it shows that a weapon damage keeps its ".0" in the file,
  // while the arrow damage is written as a plain 5.
  saved.swordDamage = 6.0f;
  // 12.5 has an exact binary form, so the value read back can be compared with plain equality.
  saved.flailDamage = 12.5f;
  saved.evrin = 321;
  saved.exitDoor = 'B';
  ASSERT_TRUE(SaveProgress(saved));
  const std::string text = FileText();
  EXPECT_NE(text.find("\"Sword Damage\": 6.0"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Arrow Damage\": 5,"), std::string::npos) << text;

  Progress read;
  ASSERT_TRUE(LoadProgress(read));
  EXPECT_EQ(read.gameLevel, 3);
  EXPECT_EQ(read.flailDamage, 12.5f);
  EXPECT_EQ(read.evrin, 321);
  EXPECT_EQ(read.exitDoor, 'B');
  EXPECT_EQ(LoadGameLevel(), 3);
}

TEST_F(Progression, MissingKeysAndKeysOfTheWrongKindReadAsNewGameValues) {
  WriteFile(R"({"Game Level": 2.0, "Health": "lots", "Evrin": 12, "Sword Damage": 7})");
  Progress read;
  // The file is a valid JSON object, so loading succeeds, and each unusable key falls back on its
  // own without spoiling its neighbours.
  EXPECT_TRUE(LoadProgress(read));
  EXPECT_EQ(read.gameLevel, 2);  // a floating number reads as a whole number
  EXPECT_EQ(read.health, 50);    // not a number
  EXPECT_EQ(read.evrin, 12);
  EXPECT_EQ(read.swordDamage, 7.0f);  // an integer reads as a float
  EXPECT_EQ(read.maxArrows, 10);      // missing
  EXPECT_EQ(read.exitDoor, 'L');
}

TEST_F(Progression, AMalformedOrMissingFileReadsAsANewGameAndSaysSo) {
  struct Case {
    const char* what;
    const char* text;  // null: no file
  };
  for (const Case& c :
       {Case{"not JSON", "{\"Game Level\": 2,"}, Case{"not an object", "[2, 3]"}, Case{"missing", nullptr}}) {
    // Removed at the start of each pass, so that the "missing" case does not find the text the
    // case before it wrote.
    std::filesystem::remove(ProgressionPath());
    if (c.text) WriteFile(c.text);
    EXPECT_TRUE(LoadProgression().is_null()) << c.what;
    Progress read;
    // 9 is planted so that the 1 expected below proves the failed load reset the struct instead of
    // leaving it alone.
    read.gameLevel = 9;
    EXPECT_FALSE(LoadProgress(read)) << c.what;
    EXPECT_EQ(read.gameLevel, 1) << c.what;
    EXPECT_EQ(LoadGameLevel(), 1) << c.what;
  }
}

TEST_F(Progression, WithoutADocumentsFolderTheFileIsMadeWhereTheGameCanFindItAgain) {
  const std::string fresh = ZEKTest::EnterScratch() + "/fresh-home";
  // Only the home itself is created; the save has to make the Documents folder inside it.
  std::filesystem::create_directories(fresh);
  {
    HomeFolder home(fresh.c_str());  // a new machine: no Documents folder yet
    ResetProgression();
    EXPECT_TRUE(std::filesystem::exists(fresh + "/Documents/Progression.json"));
    EXPECT_EQ(LoadGameLevel(), 1);
  }
  {
    HomeFolder home(nullptr);  // no home at all: the working directory
    Progress next;
    next.gameLevel = 2;
    ASSERT_TRUE(SaveProgress(next));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::current_path() / "Progression.json"));
    EXPECT_EQ(LoadGameLevel(), 2) << "the level advances";
    // Removed by hand, since this file lies in the working directory and not under the scratch
    // home.
    std::filesystem::remove("Progression.json");
  }
}

TEST_F(Progression, TheRoomFlowSavesThePlayersRunWithItsLevelCounter) {
  PlayerController* player = MakePlayer({.skeleton = ""});
  player->health = 31;
  player->maxHealth = 60;
  player->currency = 77;
  // 5.9 tells truncation from rounding: the file must hold 5, where rounding would give 6.
  player->arrowDamage = 5.9f;
  player->carriedWeapon = 2;
  player->sword->SetDamage(8.0f);
  player->shield->SetUpgrades(3.0f);
  // The exit door is not a field of the player: the save takes it from this global.
  exitDoorLetter = 'T';
  ZEK::GameObject* object = MakeObject("RoomFlow");
  auto* flow = Add<Generator::RoomFlow>(object);
  flow->levelCounter = 2;

  ASSERT_TRUE(flow->SaveProgression());
  Progress read;
  ASSERT_TRUE(LoadProgress(read));
  EXPECT_EQ(read.gameLevel, 2);
  EXPECT_EQ(read.health, 31);
  EXPECT_EQ(read.maxHealth, 60);
  EXPECT_EQ(read.evrin, 77);
  EXPECT_EQ(read.arrowDamage, 5) << "truncated";
  EXPECT_EQ(read.carriedWeapon, 2);
  EXPECT_EQ(read.swordDamage, 8.0f);
  EXPECT_EQ(read.shieldUpgrades, 3);
  // The test never sets the flail's damage, so 15 can only come from the weapon the player
  // carries; a new game's progress value would be 10.
  EXPECT_EQ(read.flailDamage, 15.0f) << "the flail's file value";
  EXPECT_EQ(read.exitDoor, 'T');
}

TEST_F(Progression, WithoutAPlayerTheRoomFlowWritesNothing) {
  const std::string before = FileText();
  auto* flow = Add<Generator::RoomFlow>(MakeObject("RoomFlow"));
  // A level of 3 would show up in the file if the save went ahead without a player, so equal text
  // proves that nothing was written.
  flow->levelCounter = 3;
  EXPECT_FALSE(flow->SaveProgression());
  EXPECT_EQ(FileText(), before);
}

}  // namespace
}  // namespace GameTest
