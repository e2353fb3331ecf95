// The real game from its start: the logo splashes, a key to the main menu, and
// a quit that leaves the level list and the resource lists as they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const std::string kGame = std::string(ZEK_BINARY_DIR) + "/EvrinOfKarvos";
const char* const kWindow = "'^Evrin Of Karvos$'";

int Shell(const std::string& command) { return std::system(command.c_str()); }

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::map<std::string, std::string> LevelLists() {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator("data/Levels/Main")) files[entry.path().string()] = Bytes(entry.path());
  return files;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  int code = -1;
  WaitUntil(
      [&] {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) != pid) return false;
        code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        return true;
      },
      limit);
  return code;
}

// The red channel of a screen pixel, -1 when the screen could not be read.
int ScreenRed(int x, int y) {
  const std::string text = Output("import -window root -crop 1x1+" + std::to_string(x) + "+" + std::to_string(y) +
                                  " -depth 8 txt:- 2>/dev/null");
  const std::size_t open = text.find('(', text.find('\n'));
  return open == std::string::npos ? -1 : std::atoi(text.c_str() + open + 1);
}

void Press(const char* key) {
  Shell(std::string("xdotool search --name ") + kWindow + " windowfocus --sync > /dev/null 2>&1");
  Shell(std::string("xdotool keydown ") + key + " && sleep 0.2 && xdotool keyup " + key);
}

}  // namespace

TEST(GameRuns, FromTheLogosToTheMainMenuAndOutLeavingTheListsAsTheyWere) {
  ASSERT_TRUE(fs::exists(kGame)) << kGame << " is not built";
  const auto before = LevelLists();
  ASSERT_TRUE(before.count("data/Levels/Main/saved_levels.json"));
  const auto menuListTime = fs::last_write_time("data/Levels/Main/Load_Level_MainMenu.json");

  const pid_t game = fork();
  if (game == 0) {
    execl(kGame.c_str(), kGame.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  ASSERT_GT(game, 0);
  const bool opened = WaitUntil(
      [] { return Shell(std::string("xdotool search --name ") + kWindow + " > /dev/null 2>&1") == 0; },
      std::chrono::seconds(15));
  if (!opened) kill(game, SIGKILL), waitpid(game, nullptr, 0);
  ASSERT_TRUE(opened) << "the game opened no window";

  // The splashes draw on black; the title picture's sky is a warm dusk.
  std::this_thread::sleep_for(std::chrono::seconds(2));
  EXPECT_LT(ScreenRed(100, 300), 30) << "the intro does not show the logo screen";
  Press("space");
  EXPECT_TRUE(WaitUntil([] { return ScreenRed(100, 300) > 60; }, std::chrono::seconds(10)))
      << "a key did not lead to the main menu";

  // Held long enough for the loop to see both keys down in one update.
  Shell(std::string("xdotool search --name ") + kWindow + " windowfocus --sync > /dev/null 2>&1");
  Shell("xdotool keydown alt F4 && sleep 0.3 && xdotool keyup F4 alt");
  const int code = WaitFor(game, std::chrono::seconds(15));
  if (code < 0) kill(game, SIGKILL), waitpid(game, nullptr, 0);
  ASSERT_EQ(code, 0);

  // Quitting in the main menu rewrote its resource list, byte for byte the same.
  EXPECT_NE(fs::last_write_time("data/Levels/Main/Load_Level_MainMenu.json"), menuListTime);
  EXPECT_EQ(LevelLists(), before);
}
