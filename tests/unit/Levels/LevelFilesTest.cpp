// Level creation, saving, the level list and level names.
#include <algorithm>
#include <filesystem>

#include "Engine/Json.h"
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

namespace fs = std::filesystem;

// The test compares this list as a whole, so both order and duplicates count: Quad.model is
// expected twice, in first and ninth place.
const std::vector<std::string> kDefaultList = {
    ".\\data\\Models\\Quad.model",         ".\\data\\Shaders\\VertexTransform.vert",
    ".\\data\\Shaders\\Line.frag",         ".\\data\\Shaders\\TextureMap.frag",
    ".\\data\\Shaders\\VertexColor.frag",  ".\\data\\Shaders\\Color.frag",
    ".\\data\\Images\\Default.png",        ".\\data\\Shaders\\VertexColor.shader",
    ".\\data\\Models\\Quad.model",         ".\\data\\Shaders\\Line.shader",
    ".\\data\\Shaders\\TextureMap.shader", ".\\data\\Shaders\\Color.shader",
    ".\\data\\Shaders\\Font.shader",       ".\\data\\Shaders\\Font.frag",
    ".\\data\\Images\\PointLight.png",
};

TEST_F(Levels, CreateLevelCopiesTheTemplateAndWritesTheDefaultResourceList) {
  const std::string templateText = ReadText(ZEK::GameEditor::kTemplatePath);
  // An empty template would let the comparison below pass without showing that anything was
  // copied.
  ASSERT_FALSE(templateText.empty());
  // CreateLevel refuses a path that already exists, so a file left over from an earlier run would
  // make it fail here.
  fs::remove("data/Levels/Cave.json");
  ASSERT_TRUE(editor->CreateLevel("data/Levels/Cave.json"));
  EXPECT_EQ(ReadText("data/Levels/Cave.json"), templateText);

  ZEK::json list;
  // The resource list takes its file name from the level's base name: data/Levels/Cave.json leads
  // to Load_Level_Cave.json in the Main folder.
  ASSERT_TRUE(ZEK::LoadJsonFile("data/Levels/Main/Load_Level_Cave.json", list));
  // The fallback "?" differs from the expected text, so a list without a name fails the check.
  EXPECT_EQ(ZEK::ReadString(list, "name", "?"), "");
  EXPECT_TRUE(ZEK::ReadBool(list, "enabled"));
  // Read as 64 bits, so that a larger stored number is not narrowed into a match.
  EXPECT_EQ(list["uid"].get<std::uint64_t>(), 4294967295u);
  std::vector<std::string> paths;
  for (const ZEK::json& entry : list["LoadedNames"]) paths.push_back(ZEK::ReadString(entry, "Path"));
  EXPECT_EQ(paths, kDefaultList);
  EXPECT_EQ(editor->ui.consoleMessages.back(), "Level with nameCave created");
  // Neither loaded nor listed.
  EXPECT_EQ(editor->levelPath, "data/Levels/Forge.json");
  EXPECT_EQ(std::count(editor->levelList.begin(), editor->levelList.end(), "data/Levels/Cave.json"), 0);
}

// The three refused paths have an empty base name, a step to the parent folder and a file that
// already exists. Each refusal must return false and leave one console message.
TEST_F(Levels, CreateLevelRefusesUnsafeNamesAndExistingLevelsAndReportsIt) {
  // This text differs from the template, so overwriting the level would show in the comparison
  // after the loop.
  WriteText("data/Levels/Taken.json", "{\"Spaces\": []}");
  for (const std::string path : {"data/Levels/.json", "data/Levels/../Escape.json", "data/Levels/Taken.json"}) {
    // Cleared for each path, so the size check counts the message of this call alone and index 0
    // is that message.
    editor->ui.consoleMessages.clear();
    EXPECT_FALSE(editor->CreateLevel(path)) << path;
    ASSERT_EQ(editor->ui.consoleMessages.size(), 1u);
    EXPECT_NE(editor->ui.consoleMessages[0].find("could not be created"), std::string::npos);
  }
  // data/Levels/../Escape.json resolves to this path, one folder above the levels, so this is
  // where the file would have landed.
  EXPECT_FALSE(fs::exists("data/Escape.json"));
  EXPECT_EQ(ReadText("data/Levels/Taken.json"), "{\"Spaces\": []}");
  EXPECT_FALSE(fs::exists("data/Levels/Main/Load_Level_.json"));

  // Two dots in a row refuse a name even in its middle, as in "x..y", and so does either kind of
  // slash. A blank inside the name is accepted.
  const struct {
    const char* name;
    bool safe;
  } names[] = {{"Cave", true},  {"Cave 2", true}, {"", false},    {"a/b", false},
               {"a\\b", false}, {"..", false},    {"x..y", false}};
  for (const auto& c : names) EXPECT_EQ(ZEK::IsSafeFileName(c.name), c.safe) << c.name;
}

TEST_F(Levels, CreateLevelWithoutAUsableTemplateWritesNothing) {
  const std::string templateText = ReadText(ZEK::GameEditor::kTemplatePath);
  // The default-constructed string stands for a template that is gone, and the branch below
  // removes the file for it. The other text is a file that exists but does not parse.
  for (const std::string& bad : {std::string(), std::string("{ not json")}) {
    if (bad.empty())
      fs::remove(ZEK::GameEditor::kTemplatePath);
    else
      WriteText(ZEK::GameEditor::kTemplatePath, bad);
    EXPECT_FALSE(editor->CreateLevel("data/Levels/Hollow.json"));
    EXPECT_FALSE(fs::exists("data/Levels/Hollow.json"));
    // The resource list is checked as well, since a failed creation must not leave half of a
    // level's files behind.
    EXPECT_FALSE(fs::exists("data/Levels/Main/Load_Level_Hollow.json"));
  }
  // Later tests read the same template. The loop uses EXPECT, which does not end the test, so this
  // line is reached even after a failed check.
  WriteText(ZEK::GameEditor::kTemplatePath, templateText);
}

TEST_F(Levels, SaveLevelWritesTheSceneAndKeepsTheList) {
  const std::string path = WriteLevel("Saved", LevelJson(SpaceJson("Main", ObjectJson("Rock", "Main"))));
  editor->ChangeLevel(path);
  // The list already holds the saved path, so a save that added it again would show up as a second
  // entry.
  editor->levelList = {"data/Levels/Saved.json"};
  // This change exists in memory alone, so the file can match below only if the save wrote the
  // current scene.
  Space("Main")->FindObject("Rock")->tag = "moved";
  ASSERT_TRUE(editor->SaveLevel(editor->levelPath));
  // The expected text comes from the scene's own ToJson, so the test pins that the file holds the
  // current scene, not what the JSON format looks like.
  ZEK::json expected = ZEK::json::object();
  ZEK::Scene::Get()->ToJson(expected);
  EXPECT_EQ(ReadText(path), ZEK::DumpJson(expected));
  EXPECT_EQ(editor->levelList, std::vector<std::string>{"data/Levels/Saved.json"});
  EXPECT_EQ(editor->levelPath, path);
}

// These tests overwrite or remove the level list file. The fixture keeps its text from before the
// test and writes it back afterwards, so other tests find the list unchanged.
class LevelList : public Levels {
 protected:
  void SetUp() override {
    Levels::SetUp();
    original = ReadText(ZEK::GameEditor::kLevelListPath);
  }
  void TearDown() override {
    WriteText(ZEK::GameEditor::kLevelListPath, original);
    Levels::TearDown();
  }
  std::string original;
};

TEST_F(LevelList, ReadAndWrittenBackUnchanged) {
  ASSERT_FALSE(original.empty());
  // Reset reads the list file and Free writes it, so the pair makes a full round trip that must
  // reproduce the text exactly.
  editor->Reset();
  // Every shipped level, in the list's own (sorted) order.
  std::vector<std::string> shipped;
  for (const char* name : {"Boss", "DeathMenu", "FirstForge", "FirstRoom", "Forge", "Gen2", "Gen3", "Intro", "MainMenu",
                           "Showcase", "WinMenu"})
    shipped.push_back(std::string("data/Levels/") + name + ".json");
  EXPECT_EQ(editor->levelList, shipped);
  editor->Free();
  EXPECT_EQ(ReadText(ZEK::GameEditor::kLevelListPath), original);
}

TEST_F(LevelList, AnUnreadableListIsIgnoredAndNeverOverwritten) {
  // The first text is cut off and does not parse. The second is valid JSON but an array, while the
  // list is stored as an object.
  for (const std::string& bad : {std::string("{\"data/Levels/A.json\": "), std::string("[\"data/Levels/A.json\"]")}) {
    WriteText(ZEK::GameEditor::kLevelListPath, bad);
    editor->Reset();
    EXPECT_TRUE(editor->levelList.empty());
    // With an entry in memory there is something to write, so an unchanged file shows that Free
    // held back because of the failed read.
    editor->levelList.push_back("data/Levels/B.json");
    editor->Free();
    EXPECT_EQ(ReadText(ZEK::GameEditor::kLevelListPath), bad);
  }
}

TEST_F(LevelList, AMissingListStartsEmptyAndIsWrittenAtShutdown) {
  fs::remove(ZEK::GameEditor::kLevelListPath);
  editor->Reset();
  EXPECT_TRUE(editor->levelList.empty());
  // Unsorted and with a duplicate on purpose. The file is an object with the path as both key and
  // value, so Z, A, A ends up as two members, A and Z.
  editor->levelList = {"data/Levels/Z.json", "data/Levels/A.json", "data/Levels/A.json"};
  editor->Free();
  ZEK::json list;
  ASSERT_TRUE(ZEK::LoadJsonFile(ZEK::GameEditor::kLevelListPath, list));
  EXPECT_EQ(list,
            ZEK::json({{"data/Levels/A.json", "data/Levels/A.json"}, {"data/Levels/Z.json", "data/Levels/Z.json"}}));
}

TEST(LevelName, IsTheBaseNameOfTheLevelPath) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {
      {"data/Levels/Intro.json", "Intro"},
      {"data/Levels/Gen2.json", "Gen2"},
      {"data\\Levels\\Boss.json", "Boss"},
      {"data/Levels/NoExtension", "NoExtension"},
      {"Intro", "Intro"},
      {"data/Levels/My.Level.json", "My.Level"},
      {"", ""},
  };
  // No level is loaded: the name is derived from levelPath alone. The folder part ends at the last
  // slash of either kind, and just the last extension is cut, so My.Level.json gives My.Level.
  ZEK::GameEditor editor;
  for (const auto& c : cases) {
    editor.levelPath = c.path;
    EXPECT_EQ(editor.GetCurrentLevelName(), c.name) << c.path;
  }
}

}  // namespace
}  // namespace LevelsTest
