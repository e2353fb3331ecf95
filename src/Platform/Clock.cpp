/*
 * Wraps the POSIX monotonic clock and nanosleep in seconds and milliseconds.
 */
#include "Platform/Clock.h"

#include <cerrno>
#include <cstdint>
#include <ctime>

namespace ZEK {

double ClockSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

void SleepMilliseconds(int ms) {
  if (ms <= 0) return;
  // 1500 ms becomes 1 s and 500000000 ns, because nanosleep rejects a nanosecond part of a full
  // second.
  timespec request{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
  timespec remaining{};
  while (nanosleep(&request, &remaining) != 0 && errno == EINTR) request = remaining;
}

}  // namespace ZEK
