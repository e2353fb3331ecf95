// The whole program without a window, from its start: the logo splashes end
// on their own timers and open the main menu, a key or a pad button ends them
// at once, and the run leaves every file of data/ as it found it.
#include <gtest/gtest.h>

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
