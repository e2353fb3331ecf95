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
#include "Platform/Random.h"
#include "SceneSnapshot.h"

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

// A level a moment after it starts, and what it is made of a second later.
struct Moments {
  std::vector<std::string> first, later;
};

constexpr unsigned kSeed = 7;

Moments Watch(GameDriver& game) {
  Moments seen;
  seen.first = SnapshotScene();
  game.RunFrames(60);
  seen.later = SnapshotScene(false);
  return seen;
}

// The game's way: a level change asked for by game code, carried out at the next frame.
Moments LoadedByTheGame(const std::string& level) {
  GameDriver game;
  EXPECT_TRUE(game.Start()) << game.Failure();
  ZEK::SeedRandom15(kSeed);
  ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/" + level + ".json");
  EXPECT_TRUE(game.WaitForLevel(level, 1)) << game.Failure();
  return Watch(game);
}

// The designer's way: "Load Level" in the editor, then the "PLAY" button (F5 would also count as
// the key that ends the logos).
Moments PlayedFromTheEditor(const std::string& level) {
  GameDriver editor;
  StartEditor(editor);
  ZEK::LoadLevelForEditing(*ZEK::GameEditor::Get(), "data/Levels/" + level + ".json");
  editor.RunFrames(1);
  ZEK::SeedRandom15(kSeed);
  ZEK::StartPlay(*ZEK::GameEditor::Get());
  editor.RunFrames(1);
  EXPECT_TRUE(ZEK::GameEditor::Get()->playing) << level << ": F5 did not start play";
  return Watch(editor);
}

TEST(EditorRoundTrip, EveryPlayLevelPlaysFromTheEditorAsTheGameLoadsIt) {
  for (const std::string& file : ShippedFiles("data/Levels")) {
    const std::string level = fs::path(file).stem().string();
    if (level == "DefaultLevel") continue;  // the new-level template is never played
    const Moments game = LoadedByTheGame(level);
    const Moments editor = PlayedFromTheEditor(level);
    EXPECT_EQ(FirstDifferentLine(game.first, editor.first), "") << level << ", in the first frame";
    EXPECT_EQ(FirstDifferentLine(game.later, editor.later), "") << level << ", a second later";
  }
}

}  // namespace
}  // namespace ZEKTest
