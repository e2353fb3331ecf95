// The real game from its start: the logo splashes, a key to the main menu, and
// a quit that leaves the level list and the resource lists as they were.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;

using namespace ZEKTest;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::map<std::string, std::string> LevelLists() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator("data/Levels/Main"))
    files[entry.path().string()] = Bytes(entry.path());
  return files;
}

}  // namespace

TEST(GameRuns, FromTheLogosToTheMainMenuAndOutLeavingTheListsAsTheyWere) {
  ASSERT_TRUE(fs::exists(kGameProgram)) << kGameProgram << " is not built";
  const auto before = LevelLists();
  ASSERT_TRUE(before.count("data/Levels/Main/saved_levels.json"));
  const auto menuListTime = fs::last_write_time("data/Levels/Main/Load_Level_MainMenu.json");

  const pid_t game = StartProgram(kGameProgram);
  ASSERT_GT(game, 0);
  const bool opened = WaitForWindow(std::chrono::seconds(15));
  if (!opened) KillProgram(game);
  ASSERT_TRUE(opened) << "the game opened no window";

  // The splashes draw on black where the main menu's gold title begins.
  const auto title = [] { return ScreenMeanRed(580, 115, 180, 90); };
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_LT(title(), 30) << "the intro does not show the logo screen";
  PressKeys("space");
  EXPECT_TRUE(WaitUntil([&] { return title() > 60; }, std::chrono::seconds(10)))
      << "a key did not lead to the main menu";

  const int code = QuitWithAltF4(game);
  if (code < 0) KillProgram(game);
  ASSERT_EQ(code, 0);

  // Quitting in the main menu rewrote its resource list, byte for byte the same.
  EXPECT_NE(fs::last_write_time("data/Levels/Main/Load_Level_MainMenu.json"), menuListTime);
  EXPECT_EQ(LevelLists(), before);
}
