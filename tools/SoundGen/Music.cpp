// The music loops: menus, forge, generated levels and boss. Each is a whole
// number of bars rendered note by note into a stereo buffer; what rings past
// the end (note tails, the room's echo) is folded back onto the start, so the
// loop joins without a click or a gap in its sound. Stereo 44.1 kHz.
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "Sounds.h"
#include "Synth.h"

namespace SoundGen {

namespace {

constexpr int kRate = 44100;
constexpr int kKbps = 112;

double Hz(double midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// A stereo loop being written: frames beyond its length wrap around to the start.
class Loop {
 public:
  Loop(double bpm, int beats)
      : beat(60.0 / bpm),
        frames(static_cast<long>(std::lround(beats * 60.0 / bpm * kRate))),
        left(frames, 0.0),
        right(frames, 0.0) {}
  double Beat() const { return beat; }

  // Adds sound(t) for seconds starting at beat `at`, panned -1 (left) .. 1 (right).
  void Add(double at, double seconds, double pan, const std::function<double(double)>& sound) {
    const long start = std::lround(at * beat * kRate), count = std::lround(seconds * kRate);
    const double gl = std::sqrt(0.5 * (1 - pan)), gr = std::sqrt(0.5 * (1 + pan));
    for (long i = 0; i < count; ++i) {
      const double v = sound(static_cast<double>(i) / kRate);
      const std::size_t f = static_cast<std::size_t>((start + i) % frames);
      left[f] += v * gl;
      right[f] += v * gr;
    }
  }

  // A room's echo: feedback delays run twice round the loop, so the second pass
  // starts from the echo the loop's own end leaves and the seam stays smooth.
  void Echo(double wet) {
    const int delays[4] = {1557, 1617, 1491, 1422};
    for (std::vector<double>* side : {&left, &right}) {
      std::vector<double> dry = *side, out(frames, 0.0);
      for (int d : delays) {
        const int delay = d + (side == &right ? 23 : 0);
        std::vector<double> ring(static_cast<std::size_t>(delay), 0.0);
        std::size_t pos = 0;
        double damp = 0;
        for (int pass = 0; pass < 2; ++pass)
          for (long i = 0; i < frames; ++i) {
            const double delayed = ring[pos];
            damp = damp * 0.3 + delayed * 0.7;
            ring[pos] = dry[static_cast<std::size_t>(i)] + damp * 0.8;
            pos = (pos + 1) % ring.size();
            if (pass == 1) out[static_cast<std::size_t>(i)] += delayed * wet / 4;
          }
      }
      for (long i = 0; i < frames; ++i) (*side)[static_cast<std::size_t>(i)] += out[static_cast<std::size_t>(i)];
    }
  }

  Tools::Clip Finish(double peak) const {
    Tools::Clip clip{kRate, 2, {}};
    for (long i = 0; i < frames; ++i) {
      clip.samples.push_back(left[static_cast<std::size_t>(i)]);
      clip.samples.push_back(right[static_cast<std::size_t>(i)]);
    }
    Normalise(clip, peak);
    return clip;
  }

 private:
  double beat;
  long frames;
  std::vector<double> left, right;
};

// Instruments: each a sound of time for one note.
std::function<double(double)> Lyre(double midi, double velocity) {
  const double f = Hz(midi);
  return [=](double t) {
    double out = 0;
    for (int k = 1; k <= 6; ++k)
      out += std::sin(kTau * f * k * t) * std::exp(-t * (1.8 + k * 1.6)) / (k * k * 0.6 + 0.4);
    return out * velocity * std::min(1.0, t / 0.002);
  };
}

std::function<double(double)> Pad(double midi, double seconds, double velocity) {
  const double f = Hz(midi);
  return [=](double t) {
    double out = 0;
    for (int k = 1; k <= 7; ++k)
      out += (std::sin(kTau * f * k * 1.003 * t) + std::sin(kTau * f * k * 0.997 * t + k)) / (k * 1.6);
    const double swell = std::min(1.0, t / 0.6) * std::min(1.0, std::max(0.0, seconds - t) / 0.8);
    return out * velocity * swell * 0.25;
  };
}

std::function<double(double)> Bass(double midi, double seconds, double velocity) {
  const double f = Hz(midi);
  return [=](double t) {
    const double body = std::sin(kTau * f * t) + 0.35 * std::sin(kTau * 2 * f * t) + 0.12 * std::sin(kTau * 3 * f * t);
    return body * velocity * std::min(1.0, t / 0.005) * std::min(1.0, std::max(0.0, seconds - t) / 0.05) *
           std::exp(-t * 1.5);
  };
}

// Low brass for the boss: many harmonics whose brightness opens with the note.
std::function<double(double)> Horn(double midi, double seconds, double velocity) {
  const double f = Hz(midi);
  return [=](double t) {
    const double open = 3 + 9 * std::min(1.0, t / 0.15);
    double out = 0;
    for (int k = 1; k <= 12; ++k) out += std::sin(kTau * f * k * t) / k * std::exp(-k / open);
    return out * velocity * std::min(1.0, t / 0.04) * std::min(1.0, std::max(0.0, seconds - t) / 0.1) * 0.5;
  };
}

std::function<double(double)> Kick(double velocity) {
  return [=](double t) {
    return std::sin(kTau * (50 * t + 60 * (1 - std::exp(-t * 30)) / 30)) * Strike(t, 0.001, 9) * velocity;
  };
}

// A frame drum: noise through a band-pass, its own seed per hit.
std::function<double(double)> Drum(double freq, double decay, double velocity, std::uint32_t seed) {
  auto noise = std::make_shared<Noise>(seed);
  auto band = std::make_shared<Biquad>();
  band->BandPass(kRate, freq, 1.5);
  return [=](double t) {
    return (band->Step(noise->Next()) * 2.5 + std::sin(kTau * freq * 0.5 * t) * 0.6) * Strike(t, 0.001, decay) *
           velocity;
  };
}

std::function<double(double)> AnvilTap(double velocity) {
  return [=](double t) {
    return (std::sin(kTau * 1680 * t) + 0.6 * std::sin(kTau * 2580 * t) + 0.4 * std::sin(kTau * 4240 * t)) *
           Strike(t, 0.0005, 14) * velocity * 0.5;
  };
}

struct Chord {
  double root;                // midi
  std::vector<double> tones;  // offsets from the root
};

// Broken chords, one note every `step` beats, rising and falling through the chord.
void Arpeggio(Loop& loop, const std::vector<Chord>& chords, int beatsPerChord, double step, double octave,
              double velocity, double pan) {
  int n = 0;
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const Chord& chord = chords[c];
    for (double b = 0; b < beatsPerChord - 1e-9; b += step, ++n) {
      const int count = static_cast<int>(chord.tones.size());
      const int up = n % (2 * count - 2);
      const int index = up < count ? up : 2 * count - 2 - up;
      loop.Add(c * beatsPerChord + b, 2.5, pan,
               Lyre(chord.root + octave + chord.tones[index], velocity * (b == 0 ? 1.2 : 1.0)));
    }
  }
}

void Pads(Loop& loop, const std::vector<Chord>& chords, int beatsPerChord, double velocity) {
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const double seconds = beatsPerChord * loop.Beat() + 0.6;
    for (std::size_t i = 0; i < chords[c].tones.size(); ++i)
      loop.Add(c * beatsPerChord, seconds, i % 2 ? 0.4 : -0.4,
               Pad(chords[c].root + chords[c].tones[i], seconds, velocity));
  }
}

// A melody of (beat, length in beats, midi) notes on the lyre, repeated at each offset.
void Melody(Loop& loop, const std::vector<std::array<double, 3>>& notes, const std::vector<double>& offsets,
            double velocity, double pan) {
  for (double offset : offsets)
    for (const auto& n : notes) loop.Add(offset + n[0], 3.0, pan, Lyre(n[2], velocity));
}

const std::vector<double> kMinor = {0, 3, 7, 12};
const std::vector<double> kMajor = {0, 4, 7, 12};

Tools::Clip MenuTheme() {  // calm, D dorian, a lyre over a slow pad
  Loop loop(72, 64);
  const std::vector<Chord> chords = {{50, kMinor}, {48, kMajor}, {55, kMajor}, {50, kMinor},
                                     {46, kMajor}, {48, kMajor}, {45, kMinor}, {50, kMinor}};
  Pads(loop, chords, 8, 0.22);
  Arpeggio(loop, chords, 8, 0.5, 12, 0.35, 0.2);
  for (std::size_t c = 0; c < chords.size(); ++c)
    loop.Add(c * 8.0, 8 * loop.Beat(), 0, Bass(chords[c].root - 12, 8 * loop.Beat(), 0.5));
  Melody(loop,
         {{0, 2, 74},
          {2, 1, 76},
          {3, 1, 77},
          {4, 3, 76},
          {8, 2, 72},
          {10, 2, 74},
          {12, 4, 69},
          {16, 2, 77},
          {18, 1, 76},
          {19, 1, 74},
          {20, 4, 72},
          {24, 2, 74},
          {26, 2, 69},
          {28, 4, 74}},
         {0, 32}, 0.45, -0.2);
  loop.Echo(0.5);
  return loop.Finish(0.7);
}

Tools::Clip ForgeTheme() {  // the forge at work: A phrygian, anvil taps and frame drums
  Loop loop(90, 48);
  const std::vector<Chord> chords = {{45, kMinor}, {46, kMajor}, {45, kMinor},
                                     {43, kMajor}, {41, kMajor}, {45, kMinor}};
  Pads(loop, chords, 8, 0.15);
  Arpeggio(loop, chords, 8, 0.5, 12, 0.3, 0.3);
  for (int b = 0; b < 48; ++b) {
    loop.Add(b, 0.6, 0, Bass(chords[b / 8].root - (b % 2 ? 0 : 12), 0.5, 0.45));
    if (b % 2 == 1) loop.Add(b, 0.5, 0.5, AnvilTap(b % 4 == 3 ? 0.6 : 0.4));
    loop.Add(b + 0.0, 0.4, -0.3, Drum(180, 14, b % 4 == 0 ? 0.8 : 0.45, 100 + b));
    if (b % 4 == 2) loop.Add(b + 0.5, 0.3, -0.3, Drum(260, 20, 0.35, 200 + b));
  }
  Melody(loop,
         {{0, 1, 69},
          {1, 1, 70},
          {2, 2, 73},
          {4, 1, 74},
          {5, 1, 73},
          {6, 2, 70},
          {8, 4, 69},
          {12, 1, 72},
          {13, 1, 70},
          {14, 2, 69}},
         {8, 32}, 0.4, -0.1);
  loop.Echo(0.35);
  return loop.Finish(0.7);
}

Tools::Clip LevelTheme() {  // the generated rooms: E minor, driving drums and a bass ostinato
  Loop loop(110, 64);
  const std::vector<Chord> chords = {{52, kMinor}, {48, kMajor}, {50, kMajor}, {47, kMinor},
                                     {52, kMinor}, {48, kMajor}, {45, kMinor}, {47, kMajor}};
  Pads(loop, chords, 8, 0.14);
  for (int b = 0; b < 64; ++b) {
    const double root = chords[b / 8].root - 12;
    for (int e = 0; e < 2; ++e) loop.Add(b + e * 0.5, 0.4, 0, Bass(root + (e && b % 2 ? 7 : 0), 0.35, 0.5));
    if (b % 2 == 0) loop.Add(b, 0.5, 0, Kick(0.9));
    if (b % 2 == 1) loop.Add(b, 0.4, 0.2, Drum(220, 16, 0.7, 300 + b));
    loop.Add(b + 0.5, 0.2, -0.4, Drum(900, 40, 0.25, 400 + b));
  }
  Arpeggio(loop, chords, 8, 0.25, 24, 0.18, 0.35);
  Melody(loop,
         {{0, 1, 76}, {1, 1, 79}, {2, 2, 78}, {4, 1, 76}, {5, 1, 74}, {6, 2, 71}, {8, 3, 72}, {11, 1, 74}, {12, 4, 71}},
         {16, 48}, 0.45, -0.15);
  loop.Echo(0.3);
  return loop.Finish(0.7);
}

Tools::Clip BossTheme() {  // the minotaur: C minor, low horns and a pounding kick
  Loop loop(138, 64);
  const std::vector<Chord> chords = {{36, kMinor}, {37, kMajor}, {36, kMinor}, {43, kMajor},
                                     {36, kMinor}, {37, kMajor}, {44, kMajor}, {43, kMajor}};
  for (int b = 0; b < 64; ++b) {
    const Chord& chord = chords[b / 8];
    loop.Add(b, 0.5, 0, Kick(1.0));
    loop.Add(b + 0.5, 0.4, 0, Kick(0.55));
    if (b % 2 == 1) loop.Add(b, 0.4, 0.25, Drum(200, 12, 0.9, 500 + b));
    loop.Add(b + 0.75, 0.2, -0.4, Drum(1100, 45, 0.2, 600 + b));
    loop.Add(b, 0.4, 0, Bass(chord.root, 0.35, 0.6));
    if (b % 8 == 0 || b % 8 == 3 || b % 8 == 6) {
      const double seconds = (b % 8 == 6 ? 2 : 1.5) * loop.Beat();
      for (double tone : chord.tones)
        loop.Add(b, seconds + 0.1, tone > 5 ? 0.3 : -0.3, Horn(chord.root + 12 + tone, seconds, 0.5));
    }
  }
  Melody(loop, {{0, 2, 72}, {2, 2, 73}, {4, 3, 72}, {7, 1, 70}, {8, 4, 67}, {12, 2, 68}, {14, 2, 67}}, {16, 48}, 0.5,
         0.1);
  loop.Echo(0.3);
  return loop.Finish(0.75);
}

}  // namespace

std::vector<Named> Music() {
  return {{"Music_Menu.mp3", MenuTheme(), kKbps},
          {"Music_Forge.mp3", ForgeTheme(), kKbps},
          {"Music_Levels.mp3", LevelTheme(), kKbps},
          {"Music_Boss.mp3", BossTheme(), kKbps}};
}

}  // namespace SoundGen
