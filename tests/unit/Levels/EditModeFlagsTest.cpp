// Edit mode switches the edited objects off; what the editor writes keeps the
// enabled flags the files were read with, so opening and saving changes nothing.
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Json.h"
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

using ZEK::json;

// Searches only the direct children of the named space. The result refers into the level passed
// in, so that must outlive it; the static null serves a miss, because a reference to a local would
// dangle.
const json& Object(const json& level, const std::string& space, const std::string& name) {
  static const json none;
  for (const json& s : level["Spaces"])
    if (s["name"] == space)
      for (const json& object : s["children"])
        if (object["name"] == name) return object;
  return none;
}

// A missing flag reads as off, so a check for true also proves that the key was written.
bool EnabledIn(const json& object) { return object.value("enabled", false); }
bool OrdererEnabledIn(const json& object) {
  for (const json& component : object["components"])
    if (component["_type"] == "ZOrderer") return component.value("enabled", false);
  return false;
}

TEST_F(Levels, ALevelSavedInEditModeKeepsTheFlagsItWasReadWith) {
  // The factory builds components by their type name; without this entry the ZOrderer in the level
  // text could not be created.
  ZEK::Factory::Get()->Register("ZOrderer", new ZEK::TCreator<ZEK::ZOrderer>());
  const std::string orderer = R"({"_type":"ZOrderer","name":"ZOrderer","enabled":true})";
  const std::string sleeper = R"({"name":"Sleeper","enabled":false,"Parent Space":"Main","components":[]})";
  const std::string path = WriteLevel(
      "Flags",
      LevelJson(SpaceJson("Main", ObjectJson("Rock", "Main", orderer, ObjectJson("Pebble", "Main")) + "," + sleeper) +
                "," + SpaceJson("Side", ObjectJson("Sign", "Side"))));
  // Edit mode has to be set before Initialize, which loads the level and switches its objects off
  // while doing so.
  editor->playing = false;
  editor->levelPath = path;
  editor->Initialize();
  ZEK::GameObject* rock = Space("Main")->FindObject("Rock");
  ASSERT_NE(rock, nullptr);
  ASSERT_FALSE(rock->enabled);  // edit mode holds it off
  // Visiting the other space and coming back switches nothing on that was off.
  ASSERT_TRUE(ZEK::LoadSpace(*editor, 1));
  // Leaving a space and entering it again touches the flags twice. If the held-off state were
  // taken for the file's own on the way, the save below would write Rock as disabled.
  ASSERT_TRUE(ZEK::LoadSpace(*editor, 0));

  ASSERT_TRUE(editor->SaveLevel(path));
  json saved;
  ASSERT_TRUE(ZEK::LoadJsonFile(path, saved));
  EXPECT_TRUE(EnabledIn(Object(saved, "Main", "Rock")));
  EXPECT_TRUE(OrdererEnabledIn(Object(saved, "Main", "Rock")));
  EXPECT_TRUE(EnabledIn(Object(saved, "Main", "Rock")["children"][0])) << "a child, switched off with its parent";
  // Sleeper guards against the simple answer of writing every object as enabled: its own flag was
  // off before edit mode touched it.
  EXPECT_FALSE(EnabledIn(Object(saved, "Main", "Sleeper"))) << "off in the file, off when saved";
  EXPECT_TRUE(EnabledIn(Object(saved, "Side", "Sign")));
  // Writing the file's flags must not switch the live objects on, or they would start to run in
  // the editor.
  EXPECT_FALSE(rock->enabled) << "the save leaves edit mode as it was";
  EXPECT_FALSE(rock->GetComponent<ZEK::ZOrderer>()->enabled);
}

TEST_F(Levels, AnArchetypeMadeFromTheListAndSavedIsWrittenAsItWasRead) {
  const std::string path = WriteLevel("Stock", LevelJson(SpaceJson("Main", "")));
  editor->playing = false;
  editor->levelPath = path;
  editor->Initialize();
  ZEK::GameObject* crate = editor->CreateObject();
  crate->SetName("Crate");
  crate->SetEnabled(true);  // as a content generator writes it
  editor->selection = crate;
  ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*editor));
  // Kept as text, so the later comparison covers the whole file and not just chosen keys.
  const std::string written = ReadText("data/Archetypes/Crate.json");

  editor->editorTransform->SetPosition({300.0f, -120.0f, 20.0f});  // the copy comes in at the camera
  ZEK::GameObject* copy = ZEK::InstantiateArchetype(*editor, "Crate");
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->enabled);
  ASSERT_EQ(copy->GetComponent<ZEK::TransformComp>()->local.position.x, 300.0f);
  editor->selection = copy;
  // The copy is off, as edit mode holds it, and stands at the camera's 300, -120. Neither is an
  // edit by the user, so the file must come out the same as before.
  ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*editor));
  json again;
  ASSERT_TRUE(ZEK::ParseJson(ReadText("data/Archetypes/Crate.json"), again, "Crate"));
  EXPECT_TRUE(EnabledIn(again));
  EXPECT_EQ(ReadText("data/Archetypes/Crate.json"), written);

  // Moved by hand, it is saved where it was put.
  copy->GetComponent<ZEK::TransformComp>()->SetPosition({40.0f, 50.0f, 0.0f});
  ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*editor));
  ASSERT_TRUE(ZEK::ParseJson(ReadText("data/Archetypes/Crate.json"), again, "Crate"));
  // The first component is the transform. Once it differs from where the copy was dropped, its
  // position counts as an edit and is written.
  EXPECT_EQ(again["components"][0]["LocalPosX"], 40.0);
  // The archetype manager is shared between tests, so both its entry and the file on disk are
  // removed.
  ZEK::ArchetypeManager::Get()->RemoveArchetype("Crate");
  std::remove("data/Archetypes/Crate.json");
}

}  // namespace
}  // namespace LevelsTest
