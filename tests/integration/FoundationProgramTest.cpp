// The real program under the X server: one copy at a time, and Alt+F4 ends it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "Platform/InstanceLock.h"
#include "ProgramDriver.h"

namespace {

using namespace ZEKTest;

// Whether some process holds the game's lock; asked from a child so that this process never takes it.
bool LockHeldElsewhere() {
  const pid_t pid = fork();
  if (pid == 0) _exit(ZEK::AcquireInstanceLock("Evrin Of Karvos") ? 0 : 1);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

}  // namespace

TEST(FoundationProgram, SecondCopyExitsWithOneAndAltF4EndsTheFirst) {
  ASSERT_TRUE(std::filesystem::exists(kGameProgram)) << kGameProgram << " is not built";
  ASSERT_FALSE(LockHeldElsewhere()) << "another copy of the game is running";
  const pid_t first = StartProgram(kGameProgram);
  ASSERT_GT(first, 0);
  ASSERT_TRUE(WaitUntil(LockHeldElsewhere, std::chrono::seconds(10))) << "the first copy never took its lock";
  ASSERT_TRUE(WaitForWindow(std::chrono::seconds(10))) << "the first copy opened no window";

  const pid_t second = StartProgram(kGameProgram);
  EXPECT_EQ(WaitForExit(second, std::chrono::seconds(5)), 1);

  const int code = QuitWithAltF4(first);
  if (code < 0) KillProgram(first);
  EXPECT_EQ(code, 0) << "Alt+F4 did not end the program";
  EXPECT_FALSE(LockHeldElsewhere());
}
