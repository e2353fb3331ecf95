// The whole program without a window, from its start: the logo splashes end
// on their own timers and open the main menu, a key or a pad button ends them
// at once, the run leaves every file of data/ as it found it, and a program that
// starts again in the same process starts afresh.
#include <gtest/gtest.h>

#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/GameEditor.h"
#include "Game/Generator/GeneratedRooms.h"
#include "GameDriver.h"

namespace ZEKTest {
namespace {

// Three logos of 5 s in, 3 s held and 5 s out, with a 3 s pause after each of the first two.
constexpr int kLogoFrames = 45 * 60;

TEST(FlowStart, TheLogosEndOnTheirOwnTimersAndTheRunLeavesDataAsItWas) {
  const auto before = FilesUnder("data");
  GameDriver game;
  ASSERT_TRUE(game.Start()) << game.Failure();
  EXPECT_EQ(game.Level(), "Intro");
  ASSERT_TRUE(game.RunFrames(kLogoFrames - 60));
  EXPECT_EQ(game.Level(), "Intro") << "the logos ended early";
  ASSERT_TRUE(game.WaitForLevel("MainMenu", 120)) << game.Failure();
  ASSERT_EQ(game.Levels().size(), 2u);
  EXPECT_NEAR(game.Levels()[1].frame, kLogoFrames, 3);
  EXPECT_NE(game.Find("Main", "camera1"), nullptr);

  const Progress progress = GameDriver::ReadProgress();
  EXPECT_EQ(progress.gameLevel, 1);
  EXPECT_EQ(progress.evrin, 0);
  game.Stop();
  // Shutdown rewrote the level list, the menu's resource list and the archetype index.
  const auto after = FilesUnder("data");
  for (const auto& [path, bytes] : before) {
    const auto found = after.find(path);
    ASSERT_NE(found, after.end()) << path << " is gone";
    EXPECT_TRUE(found->second == bytes) << path << " changed";
  }
  EXPECT_EQ(after.size(), before.size()) << "the run left new files in data/";
}

// The soak starts the program again when it ends, in the same process: the editor's first frames
// draw outlines through the debug lines, which must not keep anything of the last run.
TEST(FlowStart, TheProgramStartsAgainInTheSameProcess) {
  DriverOptions editor;
  editor.startPlaying = false;
  for (int run = 0; run < 2; ++run) {
    GameDriver game;
    ASSERT_TRUE(game.Start(editor)) << game.Failure();
    ASSERT_TRUE(game.RunFrames(3)) << "run " << run;
  }
}

// A run that ends once a level's rooms are generated leaves nothing of its generator to the next
// run: played from the editor, the boss level waits for its rooms with the player switched off,
// as when the game loads it.
TEST(FlowStart, ARunThatStartsAgainGeneratesItsRoomsAfresh) {
  {
    GameDriver game;
    ASSERT_TRUE(game.Start()) << game.Failure();
    ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/Boss.json");
    ASSERT_TRUE(game.WaitForLevel("Boss", 1)) << game.Failure();
    ASSERT_TRUE(game.WaitUntil(
        "the boss level's rooms", [] { return !generationPending; }, 180))
        << game.Failure();
  }
  DriverOptions editor;
  editor.startPlaying = false;
  GameDriver again;
  ASSERT_TRUE(again.Start(editor)) << again.Failure();
  ZEK::LoadLevelForEditing(*ZEK::GameEditor::Get(), "data/Levels/Boss.json");
  again.RunFrames(1);
  ZEK::StartPlay(*ZEK::GameEditor::Get());
  ASSERT_TRUE(again.RunFrames(2));
  EXPECT_TRUE(generationPending);
  EXPECT_EQ(LiveGeneratedRooms().size(), 1u) << "the rooms of this run only";
  ZEK::GameObject* player = again.Find("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->enabled) << "the player waits for the rooms";
  ASSERT_TRUE(again.WaitUntil(
      "the boss level's rooms", [] { return !generationPending; }, 180))
      << again.Failure();
  EXPECT_EQ(LiveGeneratedRooms().size(), 2u);
}

struct SkipInput {
  const char* what;
  void (*press)(GameDriver&);
};

class FlowSkip : public testing::TestWithParam<SkipInput> {};

TEST_P(FlowSkip, EndsTheLogosAtOnce) {
  GameDriver game;
  ASSERT_TRUE(game.Start()) << game.Failure();
  game.SetPadAxis(0, 0);  // a pad plugged in, opened by the first frame
  ASSERT_TRUE(game.RunFrames(30));
  GetParam().press(game);
  ASSERT_TRUE(game.WaitForLevel("MainMenu", 3)) << game.Failure();
  EXPECT_EQ(game.Levels().back().frame, 32) << "pressed before frame 31, requested in it, loaded in the next";
}

INSTANTIATE_TEST_SUITE_P(Inputs, FlowSkip,
                         testing::Values(SkipInput{"Space", [](GameDriver& game) { game.PressKey(' '); }},
                                         SkipInput{"Escape", [](GameDriver& game) { game.PressKey(27); }},
                                         SkipInput{"PadA", [](GameDriver& game) { game.PressPadButton(0); }}),
                         [](const testing::TestParamInfo<SkipInput>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace ZEKTest
