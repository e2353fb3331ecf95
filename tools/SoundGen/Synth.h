#pragma once
// The sound generator's building blocks: a frame-by-frame renderer, a
// fixed-seed noise source, simple filters and envelopes, and the level step
// that keeps every clip clear of clipping. No clock and no shared random
// state: the same calls give the same samples.
#include <cmath>
#include <cstdint>
#include <functional>

#include "Common/Shapes.h"
#include "Common/Sound.h"

namespace SoundGen {

using Tools::kPi;
using Tools::kTau;

// Renders seconds of sound; frame(t, values) fills one value per channel.
Tools::Clip Render(int rate, int channels, double seconds, const std::function<void(double, double*)>& frame);

// Linear fade over the first and last `fade` seconds, so a clip starts and ends without a click.
inline double Envelope(double t, double length, double fade) {
  return std::fmin(1.0, std::fmin(t / fade, (length - t) / fade));
}
// A quick attack, then an exponential decay at `rate` per second.
inline double Strike(double t, double attack, double rate) {
  if (t < 0) return 0;
  return (t < attack ? t / attack : 1.0) * std::exp(-rate * std::fmax(0.0, t - attack));
}

// A linear congruential noise source with its own seed.
struct Noise {
  std::uint32_t state;
  explicit Noise(std::uint32_t seed) : state(seed) {}
  double Uniform() {  // 0..1
    state = state * 1103515245u + 12345u;
    return static_cast<double>((state >> 8) & 0xFFFFFF) / double(0xFFFFFF);
  }
  double Next() { return Uniform() * 2 - 1; }
};

// Two-pole filter (RBJ biquad): band-pass with a peak gain of 1, low-pass and high-pass.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void BandPass(double rate, double freq, double q);
  void LowPass(double rate, double freq, double q = 0.7071);
  void HighPass(double rate, double freq, double q = 0.7071);
  double Step(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// Scales the clip so its largest sample is `peak` (0.89 is -1 dBFS).
void Normalise(Tools::Clip& clip, double peak = 0.89);

}  // namespace SoundGen
