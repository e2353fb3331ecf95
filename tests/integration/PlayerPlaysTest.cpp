// The real game playing the player's test level: held keys move the player
// (the camera follows it, so the level's markers slide across the screen),
// holding attack swings the sword, and quitting leaves the data folder as it
// was. The game starts in level "Intro", so the test runs it in a copy of the
// data folder whose "Intro" is the test level "Test_Player".
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ProgramDriver.h"

namespace {

namespace fs = std::filesystem;
using namespace ZEKTest;
using namespace std::chrono_literals;

constexpr int kWidth = 1920, kHeight = 1080;

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Bytes(entry.path());
  return files;
}

// The files that differ, are new or are gone, one a line.
std::string Differences(const std::map<std::string, std::string>& before,
                        const std::map<std::string, std::string>& after) {
  std::string lines;
  for (const auto& [name, bytes] : before)
    if (!after.count(name) || after.at(name) != bytes) lines += name + "\n";
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) lines += name + " (new)\n";
  return lines;
}

// The whole screen as 8-bit RGB rows, top row first; empty when it could not be read.
struct Screen {
  std::vector<unsigned char> rgb;
  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * kWidth + x) * 3]; }
  bool Read() {
    const std::string file = (fs::temp_directory_path() / ("zek-player-shot-" + std::to_string(getpid()))).string();
    rgb.clear();
    if (Shell("import -window root -depth 8 rgb:" + file + " 2>/dev/null") != 0) return false;
    const std::string bytes = Bytes(file);
    fs::remove(file);
    if (bytes.size() != static_cast<std::size_t>(kWidth) * kHeight * 3) return false;
    rgb.assign(bytes.begin(), bytes.end());
    return true;
  }
};

struct Spot {
  double x, y;
  int pixels;
};

// The centre of the pixels of one pure colour (channel `bright` high, the others low).
std::optional<Spot> FindMarker(const Screen& screen, int bright) {
  double sx = 0, sy = 0;
  int n = 0;
  for (int y = 0; y < kHeight; y += 2)
    for (int x = 0; x < kWidth; x += 2) {
      const unsigned char* p = screen.At(x, y);
      bool match = p[bright] > 200;
      for (int c = 0; c < 3; ++c)
        if (c != bright && p[c] > 60) match = false;
      if (!match) continue;
      sx += x;
      sy += y;
      ++n;
    }
  if (n < 100) return std::nullopt;  // an 80 x 80 marker gives about 1600 samples
  return Spot{sx / n, sy / n, n};
}

std::optional<Spot> ReadMarker(int bright) {
  Screen screen;
  return screen.Read() ? FindMarker(screen, bright) : std::nullopt;
}

// Pixels that differ clearly between two screens inside the box around the player.
int ChangedAroundPlayer(const Screen& a, const Screen& b) {
  int changed = 0;
  for (int y = kHeight / 2 - 220; y < kHeight / 2 + 80; ++y)
    for (int x = kWidth / 2 - 260; x < kWidth / 2 + 260; ++x) {
      const unsigned char *p = a.At(x, y), *q = b.At(x, y);
      if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 60) ++changed;
    }
  return changed;
}

void HoldKey(const std::string& key, std::chrono::milliseconds time) {
  Shell("xdotool search --name '^Evrin Of Karvos$' windowfocus --sync > /dev/null 2>&1");
  Shell("xdotool keydown " + key);
  std::this_thread::sleep_for(time);
  Shell("xdotool keyup " + key);
}

// A copy of the data folder in which the game starts in the player's test level.
class PlayerPlays : public testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    run = home / "player-plays";
    fs::remove_all(run);
    fs::create_directories(run);
    fs::copy(home / "data", run / "data", fs::copy_options::recursive);
    fs::copy_file(run / "data/Levels/Test_Player.json", run / "data/Levels/Intro.json",
                  fs::copy_options::overwrite_existing);
    fs::copy_file(run / "data/Levels/Main/Load_Level_Test_Player.json", run / "data/Levels/Main/Load_Level_Intro.json",
                  fs::copy_options::overwrite_existing);
    fs::current_path(run);
  }
  void TearDown() override {
    if (game > 0) KillProgram(game);
    fs::current_path(home);
    fs::remove_all(run);
  }

  fs::path home, run;
  pid_t game = -1;
};

TEST_F(PlayerPlays, KeysMoveThePlayerAttackSwingsAndQuittingLeavesTheData) {
  ASSERT_TRUE(fs::exists(kGameProgram)) << kGameProgram << " is not built";
  const auto before = Snapshot("data");
  game = StartProgram(kGameProgram);
  ASSERT_GT(game, 0);
  ASSERT_TRUE(WaitForWindow(15s)) << "the game opened no window";

  // The loading screen fades out over two seconds; then the marker right of the player shows.
  std::optional<Spot> right;
  ASSERT_TRUE(WaitUntil([&] { return (right = ReadMarker(1)).has_value(); }, 20s)) << "no level on the screen";
  std::this_thread::sleep_for(2500ms);  // past the fade
  right = ReadMarker(1);
  ASSERT_TRUE(right);
  EXPECT_NEAR(right->x, kWidth / 2 + 500, 40) << "the camera is on the player";

  HoldKey("d", 1000ms);
  std::this_thread::sleep_for(300ms);
  const std::optional<Spot> moved = ReadMarker(1);
  ASSERT_TRUE(moved) << "the marker left the screen";
  EXPECT_LT(moved->x, right->x - 150) << "D walked the player right, so the world slid left";
  EXPECT_NEAR(moved->y, right->y, 20);

  const std::optional<Spot> below = ReadMarker(2);
  ASSERT_TRUE(below);
  HoldKey("s", 600ms);
  std::this_thread::sleep_for(300ms);
  const std::optional<Spot> belowMoved = ReadMarker(2);
  ASSERT_TRUE(belowMoved);
  EXPECT_LT(belowMoved->y, below->y - 100) << "S walked the player down, so the world slid up";

  // The flail's swing lasts 1.2 s and sweeps through the box around the player; the machine
  // may be busy, so the screen is read until the swing shows or four seconds have passed.
  HoldKey("h", 100ms);
  std::this_thread::sleep_for(500ms);
  Screen idle, idleAgain;
  ASSERT_TRUE(idle.Read());
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(idleAgain.Read());
  const int resting = ChangedAroundPlayer(idle, idleAgain);
  Shell("xdotool search --name '^Evrin Of Karvos$' windowfocus --sync > /dev/null 2>&1");
  Shell("xdotool keydown space");
  int swinging = 0;
  WaitUntil(
      [&] {
        Screen during;
        if (during.Read()) swinging = std::max(swinging, ChangedAroundPlayer(idle, during));
        return swinging > std::max(1500, 3 * resting);
      },
      4s);
  Shell("xdotool keyup space");
  EXPECT_GT(swinging, std::max(1500, 3 * resting)) << "resting " << resting;

  const int code = QuitWithAltF4(game);
  if (code >= 0) game = -1;
  ASSERT_EQ(code, 0);
  EXPECT_EQ(Differences(before, Snapshot("data")), "") << "the data folder changed";
}

}  // namespace
