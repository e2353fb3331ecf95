// The real program under the X server: one copy at a time, and Alt+F4 ends it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "Platform/InstanceLock.h"

namespace {

const std::string kGame = std::string(ZEK_BINARY_DIR) + "/EvrinOfKarvos";

pid_t Start(const std::string& program) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return pid;
}

// The exit code, or -1 when the process has not ended within the time.
int WaitFor(pid_t pid, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < end) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// Whether some process holds the game's lock; asked from a child so that this process never takes it.
bool LockHeldElsewhere() {
  const pid_t pid = fork();
  if (pid == 0) _exit(ZEK::AcquireInstanceLock("Evrin Of Karvos") ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

}  // namespace

TEST(FoundationProgram, SecondCopyExitsWithOneAndAltF4EndsTheFirst) {
  ASSERT_TRUE(std::filesystem::exists(kGame)) << kGame << " is not built";
  ASSERT_FALSE(LockHeldElsewhere()) << "another copy of the game is running";
  const pid_t first = Start(kGame);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitUntil(LockHeldElsewhere, std::chrono::seconds(10))) << "the first copy never took its lock";
  ASSERT_TRUE(WaitUntil([] { return Shell("xdotool search --name '^Evrin Of Karvos$' > /dev/null 2>&1") == 0; },
                        std::chrono::seconds(10)))
      << "the first copy opened no window";

  const pid_t second = Start(kGame);
  EXPECT_EQ(WaitFor(second, std::chrono::seconds(5)), 1);

  // Held long enough for the loop to see both keys down in one update. A slow start-up
  // (sanitizer builds) can still be loading when the first press arrives, so press again.
  int code = -1;
  for (int attempt = 0; attempt < 3 && code < 0; ++attempt) {
    Shell("xdotool search --name '^Evrin Of Karvos$' windowfocus --sync > /dev/null 2>&1");
    Shell("xdotool keydown alt F4 && sleep 0.3 && xdotool keyup F4 alt");
    code = WaitFor(first, std::chrono::seconds(5));
  }
  if (code < 0) kill(first, SIGKILL), waitpid(first, nullptr, 0);
  EXPECT_EQ(code, 0) << "Alt+F4 did not end the program";
  EXPECT_FALSE(LockHeldElsewhere());
}
