// The committed forge in the real editor under the X server: played with F5, it shows
// a lit fire in the fire pit over the dim shaft, and no load error stops it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEKTest;

struct Colour {
  int red = -1, green = -1, blue = -1;
};

// The brightest-red pixel of a screen rectangle (its green and blue too); red -1 when unreadable.
Colour ReddestIn(int x, int y, int width, int height) {
  const std::string text = Output("import -window root -crop " + std::to_string(width) + "x" + std::to_string(height) +
                                  "+" + std::to_string(x) + "+" + std::to_string(y) + " -depth 8 txt:- 2>/dev/null");
  Colour best;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::size_t open = line.find('(');
    Colour c;
    if (open == std::string::npos || std::sscanf(line.c_str() + open, "(%d,%d,%d", &c.red, &c.green, &c.blue) != 3)
      continue;
    if (c.red > best.red) best = c;
  }
  return best;
}

}  // namespace

TEST(ForgeLevel, PlayedInTheEditorTheFireBurnsOverTheDimShaft) {
  ASSERT_TRUE(fs::exists(kEditorProgram)) << kEditorProgram << " is not built";
  // The editor opens on "Forge"; another test of this binary may have replaced it.
  std::error_code ec;
  fs::copy_file(std::string(ZEK_SOURCE_DIR) + "/data/Levels/Forge.json", "data/Levels/Forge.json",
                fs::copy_options::overwrite_existing, ec);
  ASSERT_FALSE(ec) << ec.message();

  const pid_t editor = StartProgram(kEditorProgram);
  ASSERT_GT(editor, 0);
  const bool opened = WaitForWindow(std::chrono::seconds(20));
  if (!opened) KillProgram(editor);
  ASSERT_TRUE(opened) << "the editor opened no window";
  std::this_thread::sleep_for(std::chrono::seconds(3));
  PressKeys("F5");
  std::this_thread::sleep_for(std::chrono::seconds(2));

  // The camera follows the player, who starts at (-470, -440) in front of the fire pit at
  // about (-460, -250): the pit is at pixel (970, 350); the shaft left of the platform, below
  // the HUD's panel, at (90, 410).
  // The flames flicker and a loaded machine draws few frames a second: look for a while.
  Colour fire;
  WaitUntil(
      [&] {
        fire = ReddestIn(910, 290, 120, 120);
        return fire.red > 235 && fire.red > fire.blue + 120;
      },
      std::chrono::seconds(8));
  const Colour shaft = ReddestIn(60, 380, 60, 60);
  EXPECT_GT(fire.red, 220) << "no flame in the fire pit";
  EXPECT_GT(fire.red, fire.blue + 120) << "the flames are not fire-coloured";
  EXPECT_LT(shaft.red, 140) << "the shaft around the platform is not in the dim ambient light";

  const int code = QuitWithAltF4(editor);
  if (code < 0) KillProgram(editor);
  EXPECT_EQ(code, 0);
}
