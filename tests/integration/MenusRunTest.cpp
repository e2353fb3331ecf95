// The real game's menus with the mouse: "PLAY" in the main menu loads
// "FirstForge", the options page switches full screen off and on, and a play
// level's pause menu opens over the level and "RESUME" closes it. The level
// "FirstForge" of these runs is the committed test level "PauseMenuTest" (a
// backdrop, a player and the pause spaces), copied into the scratch data.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEKTest;
using namespace std::chrono_literals;

// Screen regions (at 1920 by 1080) that tell the screens apart by their mean red: the
// title's first letters, a patch of the play level's backdrop, and the pause panel
// beside its buttons.
bool TitleShown() { return ScreenMeanRed(580, 115, 180, 90) > 60; }
bool LevelShown() { return ScreenMeanRed(1500, 800, 200, 100) > 80 && ScreenMeanRed(1220, 440, 60, 200) > 70; }
bool PauseShown() { return ScreenMeanRed(1220, 440, 60, 200) < 35; }

class MenusRun : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGameProgram)) << kGameProgram << " is not built";
    for (const auto& [from, to] : kCopies) fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    game = StartProgram(kGameProgram);
    ASSERT_GT(game, 0);
    if (!WaitForWindow(15s)) {
      KillProgram(game);
      game = -1;
      FAIL() << "the game opened no window";
    }
    // A key skips the logos; a slow start may still be loading at the first one.
    for (int attempt = 0; attempt < 5 && !TitleShown(); ++attempt) {
      PressKeys("space");
      WaitUntil(TitleShown, 3s);
    }
    ASSERT_TRUE(TitleShown()) << "the main menu did not show";
  }
  void TearDown() override {
    if (game > 0) {
      const int code = QuitWithAltF4(game);
      if (code < 0) KillProgram(game);
      EXPECT_EQ(code, 0);
    }
    for (const auto& [from, to] : kCopies) fs::remove(to);
  }

  // A click on the world point (x, y) of the menus' 1920 by 1080 view, drawn over the window.
  static void ClickWorld(float x, float y) {
    int width = 1920, height = 1080;
    WindowSize(width, height);
    MoveMouseInWindow(static_cast<int>(width * (0.5f + x / 1920.0f)), static_cast<int>(height * (0.5f - y / 1080.0f)));
    ClickMouse();
    std::this_thread::sleep_for(300ms);
  }
  static bool WindowIs(int width, int height) {
    int w = 0, h = 0;
    return WindowSize(w, h) && w == width && h == height;
  }
  // Into the play level from the main menu: "PLAY", then the five-second fade.
  static void Play() {
    ClickWorld(0, 180);
    ASSERT_TRUE(WaitUntil(LevelShown, 20s)) << "\"FirstForge\" did not come after PLAY";
  }

  pid_t game = -1;
  static inline const std::pair<std::string, std::string> kCopies[] = {
      {"data/Levels/PauseMenuTest.json", "data/Levels/FirstForge.json"},
      {"data/Levels/Main/Load_Level_PauseMenuTest.json", "data/Levels/Main/Load_Level_FirstForge.json"},
  };
};

TEST_F(MenusRun, PlayInTheMainMenuLoadsFirstForge) { Play(); }

TEST_F(MenusRun, TheOptionsPageSwitchesFullScreenOffAndOn) {
  ASSERT_TRUE(WindowIs(1920, 1080));
  ClickWorld(0, -180);  // OPTIONS
  ClickWorld(230, 56);  // the resolution's right arrow: 1600 x 900
  ClickWorld(230, 56);  // 1280 x 720
  ClickWorld(560, 56);  // APPLY
  EXPECT_TRUE(WaitUntil([] { return WindowIs(1280, 720); }, 5s)) << "Apply did not leave full screen for 1280 x 720";
  ClickWorld(-270, 280);  // full screen on
  EXPECT_TRUE(WaitUntil([] { return WindowIs(1920, 1080); }, 5s)) << "the checkbox did not go full screen";
  ClickWorld(-270, 280);  // and off again
  EXPECT_TRUE(WaitUntil([] { return WindowIs(1280, 720); }, 5s)) << "the checkbox did not leave full screen";
}

// A play level pauses when its window loses the focus; the pause menu then waits over it.
TEST_F(MenusRun, ThePauseMenuOpensOverAPlayLevelAndResumeClosesIt) {
  Play();
  const std::string other = Output("display -geometry 120x80+0+0 -size 120x80 xc:gray > /dev/null 2>&1 & echo $!");
  ASSERT_FALSE(other.empty());
  const char* find = "xdotool search --onlyvisible --name '^ImageMagick' 2>/dev/null | head -1";
  WaitUntil([&] { return !Output(find).empty(); }, 5s);
  Shell(std::string(find) + " | xargs -r xdotool windowfocus --sync > /dev/null 2>&1");
  std::this_thread::sleep_for(1s);
  Shell("kill " + other);
  PressKeys("shift");  // the focus back on the game
  EXPECT_TRUE(WaitUntil(PauseShown, 5s)) << "the pause menu did not show";
  ClickWorld(0, 200);  // RESUME
  EXPECT_TRUE(WaitUntil(LevelShown, 5s)) << "RESUME did not close the pause menu";
}

// Escape is the player's pause key: this runs once the player's controller handles it.
TEST_F(MenusRun, EscapeInAPlayLevelOpensThePauseMenuAndResumeClosesIt) {
  Play();
  PressKeys("Escape");
  EXPECT_TRUE(WaitUntil(PauseShown, 5s)) << "Escape did not open the pause menu";
  ClickWorld(0, 200);  // RESUME
  EXPECT_TRUE(WaitUntil(LevelShown, 5s)) << "RESUME did not close the pause menu";
}

}  // namespace
