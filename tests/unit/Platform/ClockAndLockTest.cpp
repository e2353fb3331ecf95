#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Platform/Clock.h"
#include "Platform/InstanceLock.h"

namespace ZEK {

TEST(Clock, IsMonotonicAndSleepsAtLeastTheAskedTime) {
  const double start = ClockSeconds();
  SleepMilliseconds(5);
  const double slept = ClockSeconds() - start;
  EXPECT_GE(slept, 0.005);
  EXPECT_LT(slept, 0.5);
  const double before = ClockSeconds();
  SleepMilliseconds(0);
  SleepMilliseconds(-3);
  EXPECT_LT(ClockSeconds() - before, 0.002);
}

TEST(InstanceLock, SecondHolderIsRefusedUntilTheFirstEnds) {
  const std::string name = "ZEK lock test " + std::to_string(::getpid());
  ASSERT_TRUE(AcquireInstanceLock(name.c_str()));
  EXPECT_TRUE(AcquireInstanceLock(name.c_str()));  // the holder may ask again

  // Another process cannot take it while this one holds it...
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(AcquireInstanceLock(name.c_str()) ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 1);

  // ...and a lock whose holder ended is free again.
  const std::string other = name + " other";
  child = fork();
  if (child == 0) _exit(AcquireInstanceLock(other.c_str()) ? 0 : 1);
  waitpid(child, &status, 0);
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(AcquireInstanceLock(other.c_str()));
}

}  // namespace ZEK
