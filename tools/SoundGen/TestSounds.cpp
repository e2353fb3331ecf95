// The engine's small test sounds: two WAVs that exercise rate and channel
// conversion and two MP3s for the decoder.
#include "Sounds.h"
#include "Synth.h"

namespace SoundGen {

namespace {

Tools::Clip Beep() {  // mono 22.05 kHz: exercises the rate and channel conversion
  return Render(22050, 1, 0.3,
                [](double t, double* v) { v[0] = 0.5 * std::sin(2 * kPi * 880 * t) * Envelope(t, 0.3, 0.01); });
}

Tools::Clip Click() {  // stereo, left side only: shows channel order and panning
  std::uint32_t state = 12345;
  return Render(44100, 2, 0.1, [state](double t, double* v) mutable {
    state = state * 1103515245u + 12345u;
    const double noise = static_cast<double>((state >> 16) & 0x7FFF) / 16383.5 - 1.0;
    v[0] = 0.6 * noise * std::exp(-t * 40.0) * Envelope(t, 0.1, 0.002);
    v[1] = 0.0;
  });
}

Tools::Clip Tone() {
  return Render(44100, 1, 0.5,
                [](double t, double* v) { v[0] = 0.5 * std::sin(2 * kPi * 440 * t) * Envelope(t, 0.5, 0.01); });
}

Tools::Clip Chime() {
  return Render(22050, 1, 1.0, [](double t, double* v) {
    const double bell =
        std::sin(2 * kPi * 660 * t) + 0.5 * std::sin(2 * kPi * 1320 * t) + 0.25 * std::sin(2 * kPi * 1980 * t);
    v[0] = 0.35 * bell * std::exp(-t * 3.0) * Envelope(t, 1.0, 0.005);
  });
}

}  // namespace

std::vector<Named> TestSounds() {
  return {{"Beep.wav", Beep(), 0}, {"Click.wav", Click(), 0}, {"Tone.mp3", Tone(), 64}, {"Chime.mp3", Chime(), 32}};
}

}  // namespace SoundGen
