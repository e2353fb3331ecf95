// Every shipped level and archetype through the real editor: opened and saved
// without an edit, each file comes back byte for byte as committed, and so do
// the level list, the resource lists and the archetype index the editor writes
// at exit. The lists are read when the test runs, so new content is covered
// as soon as it is committed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/GameEditor.h"
#include "FlowFiles.h"
#include "GameDriver.h"
#include "Platform/KeyTable.h"

namespace ZEKTest {
namespace {

namespace fs = std::filesystem;

constexpr int kVkControl = ZEK::kVkControl;

// Ctrl+S as the editor's shortcut reads it.
void SaveWithCtrlS(GameDriver& editor) {
  editor.HoldKey(kVkControl);
  editor.PressKey('S');
  editor.RunFrames(1);
  editor.ReleaseKey(kVkControl);
  editor.RunFrames(1);
}

GameDriver& StartEditor(GameDriver& editor) {
  DriverOptions options;
  options.startPlaying = false;
  EXPECT_TRUE(editor.Start(options)) << editor.Failure();
  return editor;
}

TEST(EditorRoundTrip, EveryLevelOpenedAndSavedIsByteForByteTheCommittedFile) {
  const std::vector<std::string> levels = ShippedFiles("data/Levels");
  ASSERT_FALSE(levels.empty());
  GameDriver editor;
  StartEditor(editor);
  ZEK::GameEditor* gameEditor = ZEK::GameEditor::Get();
  for (const std::string& level : levels) {
    ZEK::LoadLevelForEditing(*gameEditor, level);
    editor.RunFrames(2);
    SaveWithCtrlS(editor);
    ASSERT_EQ(gameEditor->levelPath, level);
    ExpectCommitted(level, "opened in the editor and saved with Ctrl+S");
  }
  editor.Stop();
  ExpectAllCommitted("data/Levels/Main", "after the editor's exit");
}

TEST(EditorRoundTrip, EveryArchetypeCreatedAndSavedIsByteForByteTheCommittedFile) {
  const std::vector<std::string> archetypes = ShippedFiles("data/Archetypes");
  GameDriver editor;
  StartEditor(editor);
  ZEK::GameEditor* gameEditor = ZEK::GameEditor::Get();
  for (const std::string& file : archetypes) {
    const std::string name = fs::path(file).stem().string();
    ZEK::GameObject* made = ZEK::InstantiateArchetype(*gameEditor, name);
    ASSERT_NE(made, nullptr) << name << ": the archetype list cannot make it";
    gameEditor->selection = made;
    editor.RunFrames(1);
    ASSERT_TRUE(ZEK::SaveSelectionAsArchetype(*gameEditor)) << name;
    ExpectCommitted(file, "created from the archetype list and saved with \"Save archetype\"");
  }
  editor.Stop();
  ExpectAllCommitted("data/Archetypes/Main", "after the editor's exit");
}

}  // namespace
}  // namespace ZEKTest
