/*
 * Turns a per-frame formula into interleaved samples, shapes sound with two-pole filters and sets
 * a clip's final level. Render calls the formula once per frame in time order, so a formula may
 * carry filter or noise state from one frame to the next. The filter setters replace only the
 * coefficients, so the history kept by Biquad::Step survives a retune in mid-sound.
 */
#include "Synth.h"

#include <algorithm>
#include <vector>

namespace SoundGen {

Tools::Clip Render(int rate, int channels, double seconds, const std::function<void(double, double*)>& frame) {
  Tools::Clip clip{rate, channels, {}};
  const long frames = std::lround(seconds * rate);
  clip.samples.reserve(static_cast<std::size_t>(frames * channels));
  std::vector<double> values(static_cast<std::size_t>(channels));
  for (long i = 0; i < frames; ++i) {
    frame(static_cast<double>(i) / rate, values.data());
    for (double v : values) clip.samples.push_back(std::fmax(-1.0, std::fmin(1.0, v)));
  }
  return clip;
}

namespace {
void Set(Biquad& f, double b0, double b1, double b2, double a0, double a1, double a2) {
  f.b0 = b0 / a0, f.b1 = b1 / a0, f.b2 = b2 / a0, f.a1 = a1 / a0, f.a2 = a2 / a0;
}
}  // namespace

void Biquad::BandPass(double rate, double freq, double q) {
  const double w = kTau * freq / rate, alpha = std::sin(w) / (2 * q);
  Set(*this, alpha, 0, -alpha, 1 + alpha, -2 * std::cos(w), 1 - alpha);
}

void Biquad::LowPass(double rate, double freq, double q) {
  const double w = kTau * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set(*this, (1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Biquad::HighPass(double rate, double freq, double q) {
  const double w = kTau * freq / rate, alpha = std::sin(w) / (2 * q), c = std::cos(w);
  Set(*this, (1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
}

void Normalise(Tools::Clip& clip, double peak) {
  double most = 0;
  for (double s : clip.samples) most = std::max(most, std::fabs(s));
  // A silent or empty clip has no peak to scale from, so it is left alone instead of dividing by
  // zero.
  if (most <= 0) return;
  for (double& s : clip.samples) s *= peak / most;
}

}  // namespace SoundGen
