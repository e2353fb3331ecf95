// The real game under the X server with real input, as a player meets it:
// the logos, a key to the main menu, a click on "PLAY", a few seconds of
// walking and attacking with held keys, Escape for the pause menu, a click on
// "RESUME", and Alt+F4. Whatever step the content does not reach yet (a level
// or a button still missing) ends the run there with Alt+F4 and skips the rest,
// naming what is missing; every run checks the exit and that data/ is as committed.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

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

class GameSmoke : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kGameProgram)) << kGameProgram << " is not built";
    before = FilesUnder("data");
  }

  void StartGame() {
    game = StartProgram(kGameProgram);
    ASSERT_GT(game, 0);
    const bool opened = WaitForWindow(seconds(15));
    if (!opened) KillProgram(game);
    ASSERT_TRUE(opened) << "the game opened no window";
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

  // Where a level's object is in the window; false (and the reason in why) when it is not there.
  bool Locate(const std::string& level, const std::string& object, int& x, int& y, std::string& why) {
    const std::string file = "data/Levels/" + level + ".json";
    if (!fs::exists(file)) {
      why = "level \"" + level + "\" (" + file + ") is not there yet";
      return false;
    }
    int width = 0, height = 0;
    if (!WindowSize(width, height) || !ObjectOnScreen(file, object, width, height, x, y)) {
      why = "level \"" + level + "\" has no \"" + object + "\" under a camera yet";
      return false;
    }
    return true;
  }

  bool Alive() { return WaitForExit(game, milliseconds(0)) < 0; }

  pid_t game = -1;
  std::map<std::string, std::string> before;
};

TEST_F(GameSmoke, LogosPlayWalkAttackPauseResumeAndQuit) {
  StartGame();
  // The splashes draw on black; the menu does not.
  std::this_thread::sleep_for(seconds(2));
  const int logos = WindowRed();
  PressKeys("space");
  std::this_thread::sleep_for(seconds(2));
  EXPECT_GT(WindowRed(), logos) << "a key did not lead from the logos to the main menu";

  int x = 0, y = 0;
  std::string missing;
  const bool canPlay = Locate("MainMenu", "PlayButton", x, y, missing) && fs::exists("data/Levels/FirstForge.json");
  if (!canPlay) {
    if (missing.empty()) missing = "level \"FirstForge\" is not there yet";
    QuitAndCheck();
    GTEST_SKIP() << "stopped after the main menu: " << missing;
  }
  MoveMouseInWindow(x, y);
  ClickMouse();
  // "PLAY" fades to black over five seconds, then the forge opens.
  std::this_thread::sleep_for(seconds(8));
  ASSERT_TRUE(Alive()) << "the game ended after \"PLAY\"";
  EXPECT_GT(WindowRed(), 10) << "the forge is not drawn after \"PLAY\"";

  HoldKeys("d", milliseconds(1500));
  PressKeys("space");
  HoldKeys("a", milliseconds(1500));
  PressKeys("space");
  HoldKeys("w", milliseconds(800));
  ASSERT_TRUE(Alive()) << "the game ended while walking and attacking";

  const int playing = WindowRed();
  PressKeys("Escape");
  std::this_thread::sleep_for(seconds(1));
  ASSERT_TRUE(Alive()) << "the game ended on Escape";
  EXPECT_NE(WindowRed(), playing) << "Escape did not show the pause menu";
  if (!Locate("FirstForge", "ResumeButton", x, y, missing)) {
    QuitAndCheck();
    GTEST_SKIP() << "stopped at the pause menu: " << missing;
  }
  MoveMouseInWindow(x, y);
  ClickMouse();
  std::this_thread::sleep_for(seconds(1));
  ASSERT_TRUE(Alive()) << "the game ended on \"RESUME\"";
  HoldKeys("d", milliseconds(800));
  QuitAndCheck();
}

}  // namespace
