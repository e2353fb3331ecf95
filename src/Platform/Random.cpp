#include "Platform/Random.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace ZEK {
namespace {
std::uint32_t state = 1;
std::function<int()> scripted;
}  // namespace

void SeedRandom15(unsigned seed) { state = seed; }

// A linear congruential step whose upper bits give the 15-bit result.
int Random15() {
  if (scripted) {
    const int draw = scripted();
    if (draw >= 0) return std::min(draw, kRandomMax);
  }
  state = state * 214013u + 2531011u;
  return static_cast<int>((state >> 16) & 0x7fffu);
}

void SetRandom15Source(std::function<int()> source) { scripted = std::move(source); }

}  // namespace ZEK
