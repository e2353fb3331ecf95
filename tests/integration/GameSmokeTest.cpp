// The real game under the X server with real input, as a player meets it:
// the logos, a key to the main menu, a click on "PLAY", a few seconds of
// walking and attacking with held keys, Escape for the pause menu, a click on
// "RESUME", and Alt+F4. Each step is seen on the screen (the menu's colours,
// the forge's health bar, the view moving with the player, the pause veil);
// the run ends with exit code 0 and data/ as committed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "GameDriver.h"
#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEKTest;
using std::chrono::milliseconds;
using std::chrono::seconds;

// How red the whole window is on average, -1 when it cannot be read.
int WindowRed() {
  int width = 0, height = 0;
  return WindowSize(width, height) ? ScreenMeanRed(0, 0, width, height) : -1;
}

// The whole window as a thumbnail.
std::vector<int> WindowThumbnail() {
  int width = 0, height = 0;
  return WindowSize(width, height) ? ScreenThumbnail(0, 0, width, height) : std::vector<int>{};
}

class GameSmoke : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGameProgram)) << kGameProgram << " is not built";
    before = FilesUnder("data");
  }
  // A step that failed leaves no program behind.
  void TearDown() override {
    if (game > 0) KillProgram(game);
  }

  void StartGame() {
    game = StartProgram(kGameProgram);
    ASSERT_GT(game, 0);
    ASSERT_TRUE(WaitForWindow(seconds(15))) << "the game opened no window";
  }

  // Alt+F4 ends the game with code 0 and leaves every file of data/ as committed.
  void QuitAndCheck() {
    const int code = QuitWithAltF4(game);
    if (code < 0) KillProgram(game);
    game = -1;
    EXPECT_EQ(code, 0) << "Alt+F4 did not end the game cleanly";
    const auto after = FilesUnder("data");
    for (const auto& [path, bytes] : before) {
      const auto found = after.find(path);
      if (found == after.end())
        ADD_FAILURE() << path << " is gone";
      else
        EXPECT_TRUE(found->second == bytes) << path << " changed";
    }
    EXPECT_EQ(after.size(), before.size()) << "the run left new files in data/";
  }

  // Where a level's object is drawn in the window.
  testing::AssertionResult Locate(const std::string& level, const std::string& object, int& x, int& y) {
    int width = 0, height = 0;
    if (!WindowSize(width, height)) return testing::AssertionFailure() << "no game window";
    if (!ObjectOnScreen("data/Levels/" + level + ".json", object, width, height, x, y))
      return testing::AssertionFailure() << "level \"" << level << "\" has no \"" << object << "\" under a camera";
    return testing::AssertionSuccess();
  }

  bool Alive() { return WaitForExit(game, milliseconds(0)) < 0; }

  pid_t game = -1;
  std::map<std::string, std::string> before;
};

TEST_F(GameSmoke, LogosPlayWalkAttackPauseResumeAndQuit) {
  ASSERT_NO_FATAL_FAILURE(StartGame());
  // The splashes draw on black; the menu does not.
  std::this_thread::sleep_for(seconds(2));
  const int logos = WindowRed();
  PressKeys("space");
  std::this_thread::sleep_for(seconds(2));
  EXPECT_GT(WindowRed(), logos) << "a key did not lead from the logos to the main menu";

  int x = 0, y = 0, barX = 0, barY = 0;
  ASSERT_TRUE(Locate("MainMenu", "PlayButton", x, y));
  ASSERT_TRUE(Locate("FirstForge", "Health", barX, barY));
  const int menuBar = ScreenRed(barX, barY);
  MoveMouseInWindow(x, y);
  ClickMouse();
  // "PLAY" fades to black over five seconds, then the forge opens and its own fade clears
  // (later on a loaded machine, which draws fewer frames a second).
  int healthBar = -1;
  const bool forge = WaitUntil([&] { return (healthBar = ScreenRed(barX, barY)) > menuBar + 80; }, seconds(20));
  ASSERT_TRUE(Alive()) << "the game ended after \"PLAY\"";
  ASSERT_TRUE(forge) << "the forge's health bar is not drawn after \"PLAY\" (red " << healthBar << ")";
  // The bar as it stands once the level's fade is over: it stops growing redder.
  for (int previous = -1; healthBar > previous;) {
    previous = healthBar;
    std::this_thread::sleep_for(milliseconds(500));
    healthBar = ScreenRed(barX, barY);
  }

  const std::vector<int> standing = WindowThumbnail();
  HoldKeys("d", milliseconds(1500));
  PressKeys("space");
  EXPECT_GT(ThumbnailDifference(standing, WindowThumbnail()), 6.0) << "walking right did not move the view";
  HoldKeys("a", milliseconds(1500));
  PressKeys("space");
  HoldKeys("w", milliseconds(800));
  ASSERT_TRUE(Alive()) << "the game ended while walking and attacking";

  PressKeys("Escape");
  EXPECT_TRUE(WaitUntil([&] { return ScreenRed(barX, barY) < healthBar - 40; }, seconds(5)))
      << "Escape did not veil the game with the pause menu";
  ASSERT_TRUE(Alive()) << "the game ended on Escape";
  ASSERT_TRUE(Locate("FirstForge", "ResumeButton", x, y));
  MoveMouseInWindow(x, y);
  ClickMouse();
  EXPECT_TRUE(WaitUntil([&] { return ScreenRed(barX, barY) > healthBar - 20; }, seconds(5)))
      << "\"RESUME\" did not take the pause menu away";
  ASSERT_TRUE(Alive()) << "the game ended on \"RESUME\"";
  const std::vector<int> resumed = WindowThumbnail();
  HoldKeys("d", milliseconds(800));
  EXPECT_GT(ThumbnailDifference(resumed, WindowThumbnail()), 3.0) << "the player does not walk after \"RESUME\"";
  QuitAndCheck();
}

}  // namespace
