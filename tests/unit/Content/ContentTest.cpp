// The committed content passes the content check, and the check names the file
// and the missing name of a fault planted in a scratch copy of data/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ContentCheck.h"
#include "Scratch.h"

namespace {

// One problem to a line, so an empty list gives "" and a failed comparison prints the whole
// report, not just a count.
std::string Joined(const ContentCheck::Problems& problems) {
  std::string text;
  for (const std::string& p : problems) text += p + "\n";
  return text;
}

// Gives each test a scratch folder to spoil. Files written through Plant are noted in planted and
// deleted in TearDown, so a faulty level from one test can't turn up in the next one's report.
class Content : public testing::Test {
 protected:
  void SetUp() override { ZEKTest::EnterScratch(); }
  void TearDown() override {
    // A path planted several times in a loop is listed several times; remove just returns false
    // for a file that is already gone.
    for (const std::string& path : planted) std::filesystem::remove(path);
    planted.clear();
  }
  void Plant(const std::string& path, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // check reads it. A stream creates no folders and a failed open goes unnoticed here, so the
    // folder must exist first.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    planted.push_back(path);
  }
  std::vector<std::string> planted;
};

TEST_F(Content, TheCommittedDataPassesEveryCheck) {
  // EXPECT, not ASSERT, so that a fault found by one check doesn't hide what the later ones
  // report.
  EXPECT_EQ(Joined(ContentCheck::CheckLevels()), "");
  EXPECT_EQ(Joined(ContentCheck::CheckDrawOrder()), "");
  EXPECT_EQ(Joined(ContentCheck::CheckEnemyRooms()), "");
  EXPECT_EQ(Joined(ContentCheck::CheckDataFiles()), "");
  EXPECT_EQ(Joined(ContentCheck::CheckCollisionTable()), "");
  EXPECT_EQ(Joined(ContentCheck::CheckBudget()), "");
}

// The smallest level with a picture: one space holding one object. The "%s" is a marker that
// LevelNaming replaces; the text never goes through printf.
const char* kSprite = R"({"Spaces":[{"name":"Main","children":[{"name":"Urn","components":[)"
                      R"({"_type":"Renderable","Texture Name":"%s"}]}]}]})";

// A resource key as it stands inside a JSON string.
std::string Escaped(const std::string& key) {
  // Doubles each backslash, so .\data becomes .\\data in the file and parses back to the key.
  // Other characters pass unchanged, so a key holding a quote would break the JSON.
  std::string out;
  for (char ch : key) out += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
  return out;
}

std::string LevelNaming(const std::string& texture) {
  std::string text = kSprite;
  // The 2 is the length of "%s". The marker must be present: replace throws if find returns npos.
  return text.replace(text.find("%s"), 2, Escaped(texture));
}

// One row: texture is the picture the level names, listed is the one entry in its resource list,
// and expected is a piece of the report, not all of it.
struct PlantedFault {
  const char* what;
  std::string texture;
  std::string listed;
  const char* expected;
};

TEST_F(Content, APlantedFaultIsReportedWithItsFileAndName) {
  const std::string list = "data/Levels/Main/Load_Level_Planted.json";
  // The first two rows list the very key the level uses, so the list can't be what is wrong. The
  // second differs from Default.png only in its first letter, which a file system that ignores
  // case would still open. The third lists another picture than the one used.
  const PlantedFault cases[] = {
      {"a picture that does not exist", ".\\data\\Images\\Urn.png", ".\\data\\Images\\Urn.png",
       "data/Levels/Planted.json: \".\\data\\Images\\Urn.png\" does not exist"},
      {"a picture spelled in another case", ".\\data\\Images\\default.png", ".\\data\\Images\\default.png",
       "\".\\data\\Images\\default.png\" does not exist"},
      {"a picture missing from the resource list", ".\\data\\Images\\crate.png", ".\\data\\Images\\Default.png",
       "data/Levels/Planted.json: \".\\data\\Images\\crate.png\" is not in its level's resource list"},
  };
  for (const PlantedFault& c : cases) {
    // Both files are overwritten on each pass, so no row sees the fault of the row before.
    Plant("data/Levels/Planted.json", LevelNaming(c.texture));
    Plant(list, std::string(R"({"LoadedNames":[{"Path":")") + Escaped(c.listed) + "\"}]}");
    EXPECT_NE(Joined(ContentCheck::CheckLevels()).find(c.expected), std::string::npos) << c.what;
  }
}

TEST_F(Content, AHandledPairWithoutATableRowIsReported) {
  const std::string path = "data/CollisionTable/CollisionTable.json";
  std::ifstream in(path);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration. The whole table must be in memory before the next statement empties the file.
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Written directly because Plant would make TearDown delete the table, where it has to be put
  // back. The only row left is "Player", "Attack".
  std::ofstream(path, std::ios::trunc) << R"({"table":[{"first":"Player","second":"Attack","policy":0}]})";
  const std::string report = Joined(ContentCheck::CheckCollisionTable());
  std::ofstream(path, std::ios::trunc) << original;
  // The rules list this pair as "Attack", "Player", the reverse of the row, and it must still
  // count as covered. "Shield", "Player" has no row in either order and is reported as the rules
  // spell it.
  EXPECT_EQ(report.find("\"Attack\", \"Player\""), std::string::npos) << "either order counts";
  EXPECT_NE(report.find(path + ": no row for the handled pair \"Shield\", \"Player\""), std::string::npos) << report;
}

// An overlay space "HUD" with its camera (480 x 270) and two pictures, drawn in this order.
std::string HudWith(const std::string& first, const std::string& second) {
  // Splits at the bar: "Icon"|"WorldPosX":100 gives the quoted name and then the transform's
  // fields. Without a bar, find returns npos, npos + 1 wraps to 0, and the whole text would land
  // in both places.
  auto object = [](const std::string& fields) {
    return R"({"name":)" + fields.substr(0, fields.find('|')) + R"(,"components":[{"_type":"TransformComp",)" +
           fields.substr(fields.find('|') + 1) + R"(},{"_type":"Renderable"}]})";
  };
  return R"({"Spaces":[{"name":"Main","children":[]},{"name":"HUD","children":[)"
         R"({"name":"New Cam","components":[{"_type":"TransformComp","WorldPosZ":20,"WorldScaleX":480,)"
         R"("WorldScaleY":270},{"_type":"Camera"}]},)" +
         object(first) + "," + object(second) + "]}]}";
}

TEST_F(Content, AnOverlayPictureDrawnAfterANearerOneOverItIsReported) {
  // The camera stands at Z 20, so Z 4 is nearer than Z 1. With sizes taken about the centre,
  // wideNear fills the 480 x 270 view, and offScreen spans X -1150 to -250, just left of the
  // view's edge at -240. smallNear spans X -210 to -190, which holds icon (-205 to -195) but not
  // beside (95 to 105).
  const std::string wideNear = R"("Flash"|"WorldPosZ":4,"WorldScaleX":480,"WorldScaleY":270)";
  const std::string smallNear = R"("Flash"|"WorldPosX":-200,"WorldPosZ":4,"WorldScaleX":20,"WorldScaleY":20)";
  const std::string offScreen = R"("Wipe"|"WorldPosX":-700,"WorldPosZ":1,"WorldScaleX":900,"WorldScaleY":310)";
  const std::string icon = R"("Icon"|"WorldPosX":-200,"WorldPosZ":1,"WorldScaleX":10,"WorldScaleY":10)";
  const std::string beside = R"("Icon"|"WorldPosX":100,"WorldPosZ":1,"WorldScaleX":10,"WorldScaleY":10)";
  const struct {
    std::string first, second;
    const char* hidden;  // null: nothing reported
  } cases[] = {
      {wideNear, offScreen, "Wipe"},  // it hides the wipe wherever it moves
      {smallNear, icon, "Icon"},
      {smallNear, beside, nullptr},
      {icon, smallNear, nullptr},  // the nearer one drawn last
  };
  for (const auto& c : cases) {
    Plant("data/Levels/Planted.json", HudWith(c.first, c.second));
    const std::string report = Joined(ContentCheck::CheckDrawOrder());
    // The quiet rows look for the planted file's name alone, so any complaint about it fails them,
    // whatever its wording.
    if (c.hidden)
      EXPECT_NE(report.find(std::string("data/Levels/Planted.json: \"") + c.hidden +
                            "\" in \"HUD\" is drawn after the nearer \"Flash\", which hides it"),
                std::string::npos)
          << report;
    else
      EXPECT_EQ(report.find("Planted.json"), std::string::npos) << c.first << " then " << c.second << ": " << report;
  }
}

TEST_F(Content, MalformedDataFilesAreNamed) {
  // Does nothing if the folder is already there; without it Plant's stream might have nowhere to
  // write.
  std::filesystem::create_directories("data/Weapons");
  // Two kinds of fault in one run: valid JSON with text where a number belongs, and text that
  // doesn't parse. Both must be named, so the first can't end the scan.
  Plant("data/Weapons/Sword.json", R"({"Damage": "ten"})");
  Plant("data/Levels/Main/Load_Level_Broken.json", "{ not json");
  const std::string report = Joined(ContentCheck::CheckDataFiles());
  EXPECT_NE(report.find("data/Weapons/Sword.json: not a weapon file"), std::string::npos) << report;
  EXPECT_NE(report.find("data/Levels/Main/Load_Level_Broken.json: not a JSON object"), std::string::npos) << report;
}

}  // namespace
