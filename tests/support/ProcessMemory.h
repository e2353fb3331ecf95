#pragma once
// This process's memory, in megabytes, for the soak and the benchmarks: the
// resident size (what the system counts) and the bytes in live allocations
// (what the program keeps). Memory freed but not handed back to the system,
// and AddressSanitizer's quarantine of freed blocks, grow the first only.
#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime (its header is not always installed).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace ZEKTest {

// The second field of /proc/self/statm, in megabytes.
inline double ResidentMB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

inline double LiveHeapMB() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / (1024.0 * 1024.0);
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
#endif
}

// A measure taken at the start, after the first level change, at its highest, and now.
struct MemoryTrack {
  double start = 0, afterFirst = 0, most = 0;
  bool sawFirst = false;

  void Start(double now) { start = most = now; }
  void First(double now) {
    if (sawFirst) return;
    afterFirst = now;
    sawFirst = true;
  }
  void Sample(double now) { most = now > most ? now : most; }
  // The growth since the first change (since the start when there was none).
  double Growth(double now) const { return now - (sawFirst ? afterFirst : start); }
};

}  // namespace ZEKTest
