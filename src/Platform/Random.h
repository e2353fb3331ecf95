#pragma once
// The game's one source of ordinary random numbers. Its formulas were tuned
// for a generator whose largest value is 32767, so this one returns 0..32767
// whatever the C library's RAND_MAX is. Seeded once at start, seedable in tests.
// (Particle emission has its own Mersenne Twister and does not use this.)
// A test may script the draws with a source of its own.
#include <functional>

namespace ZEK {

constexpr int kRandomMax = 32767;

void SeedRandom15(unsigned seed);
int Random15();
// Draws come from source until an empty source restores the seeded generator alone; a draw
// the source answers with a negative value is the seeded generator's, a larger one than
// 32767 is 32767.
void SetRandom15Source(std::function<int()> source);

}  // namespace ZEK
