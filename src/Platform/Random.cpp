#include "Platform/Random.h"

#include <cstdint>

namespace ZEK {
namespace {
std::uint32_t state = 1;
}

void SeedRandom15(unsigned seed) { state = seed; }

// A linear congruential step whose upper bits give the 15-bit result.
int Random15() {
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7fffu);
}

}  // namespace ZEK
