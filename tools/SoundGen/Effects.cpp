// The game's sound effects, each shaped after its event: metal pings for coins,
// a swept whoosh for the sword, noise cracks and debris for stone, formant
// voices for grunts, laughs and roars. Mono 44.1 kHz, levelled to -1 dBFS.
#include <algorithm>
#include <array>
#include <vector>

#include "Sounds.h"
#include "Synth.h"

namespace SoundGen {

namespace {

// One rate serves every clip here. The filters are tuned with it, and it turns seconds into sample
// indexes where one clip reads another, so a clip rendered at a different rate could not be mixed
// in by index.
constexpr int kRate = 44100;
constexpr int kKbps = 96;

using Curve = std::function<double(double)>;

struct Formant {
  double freq, q, gain;
};

// A voice: a buzzing source at pitch(t) (with a subharmonic for growls and
// noise for breath) through three formant filters, shaped by amp(t).
struct VoiceSpec {
  // The voices below fill this struct by position, so inserting or reordering a field changes what
  // their numbers mean.
  double seconds;
  // Both take seconds from the start of the clip. pitch gives Hz, since it is divided by the
  // sample rate to advance the phase; amp is a plain factor on the output.
  Curve pitch, amp;
  std::array<Formant, 3> formants;
  double growl = 0.0;   // subharmonic and jitter, 0..1
  double breath = 0.1;  // noise in the source
  std::uint32_t seed = 1;
};

// The phases, filters and noise carry over from one sample to the next, so the callback has to run
// once per sample in time order. It holds them by reference and must not outlive this call.
Tools::Clip Voice(const VoiceSpec& spec) {
  Noise noise(spec.seed);
  std::array<Biquad, 3> filters;
  for (int i = 0; i < 3; ++i) filters[i].BandPass(kRate, spec.formants[i].freq, spec.formants[i].q);
  Biquad jitterSmooth;
  jitterSmooth.LowPass(kRate, 30);
  double phase = 0, sub = 0;
  return Render(kRate, 1, spec.seconds, [&](double t, double* v) {
    // Smoothing the noise below 30 Hz makes the pitch wander instead of hiss. With growl at 0 the
    // pitch follows the curve exactly, though the noise is still drawn, so each sample takes two
    // draws: this one and the breath.
    const double jitter = jitterSmooth.Step(noise.Next()) * 8.0 * spec.growl;
    const double f = spec.pitch(t) * (1 + jitter);
    // Adding up the phase keeps the wave continuous while the pitch moves, which sin(f * t) would
    // not. At a steady 150 Hz each sample adds 150/44100, so the phase wraps every 294 samples.
    phase += f / kRate;
    sub += f / (2 * kRate);
    phase -= std::floor(phase);
    sub -= std::floor(sub);
    // Each phase in 0..1 becomes a sawtooth in -1..1, the second an octave lower. Growl trades one
    // for the other: at 0.85 the main saw drops to 0.575 while the low one rises to 0.85.
    const double buzz = (2 * phase - 1) * (1 - spec.growl * 0.5) + (2 * sub - 1) * spec.growl;
    const double source = buzz + noise.Next() * spec.breath;
    double out = 0;
    // The formants run side by side on the same source and are summed; in series each would remove
    // what the others let through.
    for (int i = 0; i < 3; ++i) out += filters[i].Step(source) * spec.formants[i].gain;
    v[0] = out * spec.amp(t) * Envelope(t, spec.seconds, 0.004);
  });
}

// Struck metal: inharmonic partials, each decaying at its own rate.
double Metal(double t, const std::vector<std::array<double, 3>>& partials) {  // freq, amplitude, decay
  // The sine is not gated for negative t, so a caller that delays a strike by subtracting from t
  // either tests for the start itself or relies on what Strike gives before zero.
  double out = 0;
  for (const auto& p : partials) out += p[1] * std::sin(kTau * p[0] * t) * Strike(t, 0.001, p[2]);
  return out;
}

// Filtered noise bursts at the given times: cracks, clicks, debris.
struct Burst {
  double at, length, freq, q, gain;
};

Tools::Clip Bursts(double seconds, const std::vector<Burst>& bursts, std::uint32_t seed,
                   const std::function<double(double)>& extra = nullptr) {
  Noise noise(seed);
  std::vector<Biquad> filters(bursts.size());
  for (std::size_t i = 0; i < bursts.size(); ++i) filters[i].BandPass(kRate, bursts[i].freq, bursts[i].q);
  return Render(kRate, 1, seconds, [&](double t, double* v) {
    // One draw per sample is shared by all bursts; they differ only in timing, band and gain.
    const double n = noise.Next();
    double out = extra ? extra(t) : 0.0;
    for (std::size_t i = 0; i < bursts.size(); ++i) {
      const Burst& b = bursts[i];
      const double local = t - b.at;
      // The decay number is inverse to the length: 0.2 s gives 25 and 0.04 s gives 125. A length
      // of zero would divide by zero.
      const double shape = local < 0 ? 0 : Strike(local, 0.002, 5.0 / b.length);
      // The noise is shaped before the filter, and the filter is stepped on every sample, so its
      // ringing carries on past the burst instead of being cut with it.
      out += filters[i].Step(n * shape) * b.gain;
    }
    v[0] = out * Envelope(t, seconds, 0.003);
  });
}

// Scattered bursts: n of them between from and to, with random pitch in [low, high].
std::vector<Burst> Scatter(int n, double from, double to, double low, double high, double length, double gain,
                           std::uint32_t seed) {
  Noise pick(seed);
  std::vector<Burst> out;
  for (int i = 0; i < n; ++i) {
    // The same draw sets time and loudness, so later pieces are also quieter. For StatueBreak, u =
    // 0.5 lands at 0.15 + 1.15 * 0.25 = 0.44 s with gain 0.5 * 0.65 = 0.325.
    const double u = pick.Uniform();
    const double at = from + (to - from) * u * u;  // denser at the start, as debris settles
    // Braces evaluate left to right, so length is drawn before pitch and a seed gives the same
    // debris each time. The result is not sorted by time, and Bursts does not need it to be.
    out.push_back(
        {at, length * (0.5 + pick.Uniform()), low + (high - low) * pick.Uniform(), 4.0, gain * (1.0 - 0.7 * u)});
  }
  return out;
}

Tools::Clip Coins() {
  return Render(kRate, 1, 0.6, [](double t, double* v) {
    const std::vector<std::array<double, 3>> ping = {
        {2637, 1.0, 9}, {3951, 0.6, 12}, {5274, 0.35, 16}, {7040, 0.2, 22}};
    v[0] = (Metal(t, ping) + 0.8 * Metal(t - 0.075, ping)) * Envelope(t, 0.6, 0.002);
  });
}

// A whoosh: noise through a band-pass swept up and down by the blade's speed.
Tools::Clip Swing(double seconds, double low, double high, std::uint32_t seed) {
  Noise noise(seed);
  Biquad band;
  return Render(kRate, 1, seconds, [&, seconds](double t, double* v) {
    const double u = t / seconds;
    // The power moves the peak forward: speed is 0 at both ends and reaches 1 at about 37% of the
    // clip, near 0.12 s for the sword.
    const double speed = std::sin(kPi * std::pow(u, 0.7));
    band.BandPass(kRate, low + (high - low) * speed, 1.2);
    // Squaring makes loudness fall faster than pitch: at half speed the sword's band is still at
    // 1850 Hz but the level is down to a quarter.
    v[0] = band.Step(noise.Next()) * speed * speed * Envelope(t, seconds, 0.004);
  });
}

Tools::Clip SwordSwing() { return Swing(0.32, 500, 3200, 11); }

Tools::Clip FlailHit() {
  Tools::Clip whoosh = Swing(0.18, 300, 1500, 12);
  Noise noise(13);
  Biquad crack;
  crack.BandPass(kRate, 1800, 1.0);
  return Render(kRate, 1, 0.7, [&](double t, double* v) {
    // The limit must match the length given to Swing above, or the index runs past the rendered
    // samples. The hit starts at 0.16 s, so the two overlap by 20 ms.
    const double pre = t < 0.18 ? whoosh.samples[static_cast<std::size_t>(t * kRate)] * 0.6 : 0.0;
    const double h = t - 0.16;
    // Because the falling frequency is multiplied by h again, the heard pitch is 90 - 80h, twice
    // the slope written: half a second in it is 50 Hz, not 70.
    const double thump = h < 0 ? 0 : std::sin(kTau * (90 - 40 * h) * h) * Strike(h, 0.002, 14);
    const double clang = Metal(h, {{520, 0.6, 9}, {1340, 0.5, 11}, {2210, 0.35, 14}, {3470, 0.2, 18}});
    const double hit = h < 0 ? 0 : crack.Step(noise.Next()) * Strike(h, 0.001, 40);
    v[0] = (pre + thump + (h < 0 ? 0 : clang) + hit) * Envelope(t, 0.7, 0.003);
  });
}

// Hammer on anvil, looped while the forge works: one ring per clip, silent at both ends.
Tools::Clip AnvilStrike() {
  Noise noise(14);
  Biquad crack;
  crack.BandPass(kRate, 3000, 1.5);
  return Render(kRate, 1, 0.75, [&](double t, double* v) {
    // Every layer waits for this 10 ms offset, which leaves the start of the loop silent.
    const double h = t - 0.01;
    const double ring = h < 0 ? 0 : Metal(h, {{840, 0.9, 6}, {1290, 0.6, 7}, {2120, 0.45, 9}, {3380, 0.3, 12}});
    const double hit = h < 0 ? 0 : crack.Step(noise.Next()) * Strike(h, 0.0005, 60);
    const double rock = h < 0 ? 0 : std::sin(kTau * 140 * h) * Strike(h, 0.001, 30) * 0.5;
    v[0] = (ring + hit + rock) * Envelope(t, 0.75, 0.08);
  });
}

Tools::Clip StatueBreak() {
  std::vector<Burst> b = {{0.0, 0.12, 900, 0.8, 1.0}, {0.05, 0.2, 300, 0.9, 1.2}, {0.22, 0.15, 600, 0.9, 0.7}};
  for (const Burst& d : Scatter(40, 0.15, 1.3, 1200, 4200, 0.04, 0.5, 15)) b.push_back(d);
  // The rumble has its own generator and seed, so it is independent of the noise that feeds the
  // cracks.
  Noise rumble(16);
  Biquad low;
  low.LowPass(kRate, 160);
  return Bursts(1.5, b, 17, [&](double t) { return low.Step(rumble.Next()) * 3.0 * Strike(t, 0.01, 3.5); });
}

Tools::Clip VesselSmash() {
  std::vector<Burst> b = {{0.0, 0.08, 1500, 0.7, 1.0}};
  for (const Burst& d : Scatter(26, 0.02, 0.7, 2500, 7000, 0.03, 0.5, 18)) b.push_back(d);
  Noise pick(19);
  std::vector<std::array<double, 3>> tinkles;
  for (int i = 0; i < 8; ++i) tinkles.push_back({3000 + 4000 * pick.Uniform(), 0.12, 25 + 20 * pick.Uniform()});
  return Bursts(0.9, b, 20, [&](double t) {
    double out = 0;
    // The tinkles start 70 ms apart, from 0.04 s to 0.53 s for the eighth, leaving the last one
    // time to ring inside the 0.9 s clip.
    for (std::size_t i = 0; i < tinkles.size(); ++i) out += Metal(t - 0.04 - 0.07 * i, {tinkles[i]});
    return out;
  });
}

// The curve holds its end value after seconds, which must not be zero. It copies its arguments, so
// it can outlive this call. Callers repeat the clip length here so that the slide spans the whole
// sound.
Curve Glide(double from, double to, double seconds) {
  return [=](double t) { return from + (to - from) * std::clamp(t / seconds, 0.0, 1.0); };
}

// In these four vowels the first two bands give the vowel its colour and the third adds a weaker
// edge. A lower first band sounds more closed: 350 Hz for kOo against 800 Hz for kAh.
constexpr std::array<Formant, 3> kUh = {{{600, 5, 1.0}, {1050, 6, 0.6}, {2400, 8, 0.25}}};
constexpr std::array<Formant, 3> kAh = {{{800, 5, 1.0}, {1250, 6, 0.6}, {2600, 8, 0.25}}};
constexpr std::array<Formant, 3> kEh = {{{550, 5, 1.0}, {1800, 7, 0.55}, {2600, 8, 0.3}}};
constexpr std::array<Formant, 3> kOo = {{{350, 5, 1.0}, {700, 6, 0.5}, {2300, 8, 0.15}}};

Tools::Clip HurtGrunt() {
  return Voice({0.38, Glide(150, 95, 0.38), [](double t) { return Strike(t, 0.02, 6); }, kUh, 0.15, 0.25, 21});
}

Tools::Clip JumpGrunt() {
  return Voice({0.22, Glide(150, 185, 0.22), [](double t) { return Strike(t, 0.015, 12); }, kAh, 0.05, 0.35, 22});
}

Tools::Clip CrossbowShot() {
  Noise noise(23);
  Biquad air;
  air.BandPass(kRate, 2500, 0.8);
  return Render(kRate, 1, 0.55, [&](double t, double* v) {
    // The modulator runs at twice the carrier, so the sidebands fall on odd multiples of 196 Hz
    // (588, 980) and the twang keeps a clear pitch.
    const double twang = std::sin(kTau * 196 * t + 0.8 * std::sin(kTau * 392 * t)) * Strike(t, 0.001, 14);
    // The rising sweep is heard as 900 + 5200t, about 3760 Hz by the end, while the 18 Hz tremolo
    // moves its level between 0.2 and 1 times.
    const double shimmer =
        std::sin(kTau * (900 + 2600 * t) * t) * 0.35 * Strike(t, 0.03, 5) * (0.6 + 0.4 * std::sin(kTau * 18 * t));
    const double whoosh = air.Step(noise.Next()) * Strike(t, 0.005, 9) * 0.8;
    v[0] = (twang + shimmer + whoosh) * Envelope(t, 0.55, 0.003);
  });
}

Tools::Clip CrossbowReload() {
  std::vector<Burst> b;
  for (int i = 0; i < 4; ++i) b.push_back({0.03 + 0.07 * i, 0.015, 2200.0 + 150.0 * i, 3, 1.0});
  b.push_back({0.36, 0.05, 900, 2, 1.4});  // the latch
  // The comparison acts as 0 or 1 and holds the tone back until the latch. The time 0.36 appears
  // in the burst and twice here, and all three must move together.
  return Bursts(0.5, b, 24,
                [](double t) { return std::sin(kTau * 320 * t) * 0.25 * Strike(t - 0.36, 0.001, 40) * (t > 0.36); });
}

Tools::Clip BodyFall() {
  std::vector<Burst> b = Scatter(30, 0.0, 0.8, 900, 3200, 0.025, 0.8, 25);
  return Bursts(1.0, b, 26, [](double t) {
    const double h = t - 0.32;
    return h < 0 ? 0.0 : std::sin(kTau * (70 - 20 * h) * h) * Strike(h, 0.003, 10) * 0.9;
  });
}

Tools::Clip BoneKnock() {
  Tools::Clip whoosh = Swing(0.16, 250, 1200, 27);
  return Render(kRate, 1, 0.4, [&](double t, double* v) {
    // As in FlailHit, this limit must equal the whoosh's length to keep the index in range.
    const double pre = t < 0.16 ? whoosh.samples[static_cast<std::size_t>(t * kRate)] * 0.5 : 0.0;
    const double h = t - 0.14;
    const double knock =
        h < 0 ? 0 : (std::sin(kTau * 420 * h) + 0.5 * std::sin(kTau * 1130 * h)) * Strike(h, 0.001, 28);
    v[0] = (pre + knock) * Envelope(t, 0.4, 0.003);
  });
}

Tools::Clip BossDeath() {
  return Voice({2.4, [](double t) { return 95 - 50 * std::clamp(t / 2.4, 0.0, 1.0) + 6 * std::sin(kTau * 5 * t); },
                [](double t) { return Strike(t, 0.15, 1.1); }, kOo, 0.85, 0.3, 28});
}

Tools::Clip BossHowl() {
  // Pitch climbs from 85 to 155 Hz at the middle and returns. The level rises over 0.2 s, holds
  // until 0.9 s, then decays to about half by the end.
  return Voice({1.5, [](double t) { return 85 + 70 * std::sin(kPi * std::clamp(t / 1.5, 0.0, 1.0)); },
                [](double t) { return std::min(1.0, t / 0.2) * std::exp(-1.2 * std::max(0.0, t - 0.9)); }, kAh, 0.7,
                0.35, 29});
}

Tools::Clip BossGrowl() {
  return Voice({0.85, Glide(70, 58, 0.85), [](double t) { return Strike(t, 0.06, 2.5); }, kUh, 0.9, 0.3, 30});
}

// "Heh-heh-heh": five bleating pulses, pitch stepping down.
Tools::Clip SatyrLaugh() {
  // The 0.22 s step here and in the level curve must agree, so that each pulse has one base pitch:
  // 330, 290, 250, 210, 170 Hz. After five pulses, at 1.1 s, the rest is silent.
  return Voice({1.25, [](double t) { return 330 - 40 * std::floor(t / 0.22) + 25 * std::sin(kTau * 28 * t); },
                [](double t) {
                  const double local = std::fmod(t, 0.22);
                  return t < 1.1 ? Strike(local, 0.012, 14) : 0.0;
                },
                kEh, 0.1, 0.4, 31});
}

Tools::Clip SatyrDeath() {
  return Voice({0.95, [](double t) { return 300 - 150 * t + 30 * std::sin(kTau * 24 * t); },
                [](double t) { return Strike(t, 0.02, 3.5); }, kEh, 0.2, 0.3, 32});
}

// The satyr rolling, played looped: a whole number of bounces per clip, the rumble
// faded across the seam (end crossfaded into the start) so the loop has no click.
Tools::Clip SatyrRolling() {
  const double seconds = 1.0, overlap = 0.1;
  Noise noise(33);
  Biquad low;
  low.LowPass(kRate, 220);
  Tools::Clip raw = Render(kRate, 1, seconds + overlap, [&](double t, double* v) {
    // The sixth power narrows the cosine into five short thumps a second. Both 5 Hz and 60 Hz
    // complete whole cycles in one second, so only the noise differs across the seam.
    const double bounce = std::pow(0.5 + 0.5 * std::cos(kTau * 5 * t), 6);
    v[0] = low.Step(noise.Next()) * (2.0 + 4.0 * bounce) + std::sin(kTau * 60 * t) * 0.3 * bounce;
  });
  // Taking kRate samples means exactly one second of mono, so this and the crossfade indexes hold
  // only while seconds is 1.0.
  Tools::Clip loop{kRate, 1, std::vector<double>(raw.samples.begin(), raw.samples.begin() + kRate)};
  const int fade = static_cast<int>(overlap * kRate);
  for (int i = 0; i < fade; ++i) {
    const double w = static_cast<double>(i) / fade;
    // At i = 0 the loop takes raw sample 44100, the direct successor of its own last sample 44099.
    // Over 4410 samples it blends back to its own start.
    loop.samples[i] = loop.samples[i] * w + raw.samples[kRate + i] * (1 - w);
  }
  return loop;
}

Tools::Clip CyclopsRoar() {
  return Voice({0.9, [](double t) { return 140 + 40 * std::sin(kPi * std::clamp(t / 0.9, 0.0, 1.0)); },
                [](double t) { return Strike(t, 0.05, 2.8); }, kAh, 0.55, 0.3, 34});
}

Tools::Clip CyclopsDeath() {
  return Voice({1.1, [](double t) { return 220 * std::exp(-1.1 * t) + 6 * std::sin(kTau * 7 * t); },
                [](double t) { return Strike(t, 0.03, 2.4); }, kOo, 0.35, 0.3, 35});
}

// Stone doors grinding open, ending on a settling thud.
Tools::Clip Doors() {
  Noise noise(36);
  Biquad grind, low;
  grind.BandPass(kRate, 450, 1.5);
  low.LowPass(kRate, 120);
  return Render(kRate, 1, 1.4, [&](double t, double* v) {
    const double n = noise.Next();
    // The scrape fades in over 0.1 s but stops abruptly at 1.1 s; the thud begins at 1.08 s, so it
    // covers the cut.
    const double scrape =
        grind.Step(n) * (0.6 + 0.4 * std::sin(kTau * 13 * t)) * (t < 1.1 ? std::min(1.0, t / 0.1) : 0.0);
    const double h = t - 1.08;
    const double thud = h < 0 ? 0 : (std::sin(kTau * 55 * h) + low.Step(n) * 4) * Strike(h, 0.003, 9);
    v[0] = (scrape * 1.5 + thud) * Envelope(t, 1.4, 0.01);
  });
}

// The pause menu's selection sound: a quill's scratch under a short lyre pluck.
Tools::Clip Quill() {
  Noise noise(37);
  Biquad scratch;
  scratch.BandPass(kRate, 5200, 2);
  return Render(kRate, 1, 0.4, [&](double t, double* v) {
    // The second tone is an exact octave above the first. The pluck's decay number is 9 against
    // the scratch's 30, so the note outlasts the quill.
    const double pluck = (std::sin(kTau * 659.25 * t) + 0.4 * std::sin(kTau * 1318.5 * t)) * Strike(t, 0.002, 9);
    const double sc = scratch.Step(noise.Next()) * Strike(t, 0.004, 30) * 2;
    v[0] = (pluck + sc) * Envelope(t, 0.4, 0.003);
  });
}

}  // namespace

std::vector<Named> Effects() {
  std::vector<Named> out = {
      {"coins.mp3", Coins(), kKbps},
      {"AttackSound2.mp3", SwordSwing(), kKbps},
      {"Hit_BigMetalPunch.mp3", FlailHit(), kKbps},
      {"Hit_HammerSmashRock1.mp3", AnvilStrike(), kKbps},
      {"statueBreak.mp3", StatueBreak(), kKbps},
      {"Smash_DistantBottle.mp3", VesselSmash(), kKbps},
      {"Male_Grunt01.mp3", HurtGrunt(), kKbps},
      {"Male_Jump_Grunt01.mp3", JumpGrunt(), kKbps},
      {"Crossbow_MagicShot2.mp3", CrossbowShot(), kKbps},
      {"crossbowReload.mp3", CrossbowReload(), kKbps},
      {"Skeleton_Bodyfall2.mp3", BodyFall(), kKbps},
      {"Skeleton_Hit_Bone1.mp3", BoneKnock(), kKbps},
      {"Rhinosaur_DeathGrowl2.mp3", BossDeath(), kKbps},
      {"Rhinosaur_Howl2.mp3", BossHowl(), kKbps},
      {"Rhinosaur_Growl2.mp3", BossGrowl(), kKbps},
      {"Troll01_Laugh1.mp3", SatyrLaugh(), kKbps},
      {"Troll01_Death3.mp3", SatyrDeath(), kKbps},
      {"satyr_rolling.mp3", SatyrRolling(), kKbps},
      {"SmallCreature3_Roar1.mp3", CyclopsRoar(), kKbps},
      {"SmallCreature1_Death1.mp3", CyclopsDeath(), kKbps},
      {"Doors.mp3", Doors(), kKbps},
      {"Quillmarch.mp3", Quill(), kKbps},
  };
  // The looped rolling sound is levelled lower than the rest. It is picked by file name, so
  // renaming its entry above without this string would raise it to 0.85.
  for (Named& sound : out) Normalise(sound.clip, sound.file == "satyr_rolling.mp3" ? 0.6 : 0.85);
  return out;
}

}  // namespace SoundGen
