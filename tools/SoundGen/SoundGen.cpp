// Writes the small test sounds of data/Sounds: WAV files directly, MP3 files by
// handing a temporary WAV to Debian's `lame` (skipped with a note when it is not
// installed). Everything is computed from fixed formulas and a fixed-seed
// generator, so two runs give the same WAV bytes.
//
// Usage: SoundGen [output folder]   (default: data/Sounds)
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Clip {
  int rate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // interleaved
};

void PutLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::string RiffWave(const Clip& clip) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::string out = "RIFF";
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, static_cast<std::uint32_t>(clip.channels), 2);
  PutLE(out, static_cast<std::uint32_t>(clip.rate), 4);
  PutLE(out, static_cast<std::uint32_t>(clip.rate * clip.channels * 2), 4);
  PutLE(out, static_cast<std::uint32_t>(clip.channels * 2), 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (std::int16_t s : clip.samples) PutLE(out, static_cast<std::uint16_t>(s), 2);
  return out;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

std::int16_t ToSample(double v) {
  v = std::fmax(-1.0, std::fmin(1.0, v));
  return static_cast<std::int16_t>(std::lround(v * 32767.0));
}

// Linear fade over the first and last `fade` seconds, so the clips start and end without a click.
double Envelope(double t, double length, double fade) {
  return std::fmin(1.0, std::fmin(t / fade, (length - t) / fade));
}

Clip Synth(int rate, int channels, double seconds, const std::function<void(double, double*)>& frame) {
  Clip clip{rate, channels, {}};
  const int frames = static_cast<int>(std::lround(seconds * rate));
  std::vector<double> values(static_cast<std::size_t>(channels));
  for (int i = 0; i < frames; ++i) {
    frame(static_cast<double>(i) / rate, values.data());
    for (double v : values) clip.samples.push_back(ToSample(v));
  }
  return clip;
}

Clip Beep() {  // mono 22.05 kHz: exercises the rate and channel conversion
  return Synth(22050, 1, 0.3,
               [](double t, double* v) { v[0] = 0.5 * std::sin(2 * kPi * 880 * t) * Envelope(t, 0.3, 0.01); });
}

Clip Click() {  // stereo, left side only: shows channel order and panning
  std::uint32_t state = 12345;
  return Synth(44100, 2, 0.1, [state](double t, double* v) mutable {
    state = state * 1103515245u + 12345u;
    const double noise = static_cast<double>((state >> 16) & 0x7FFF) / 16383.5 - 1.0;
    v[0] = 0.6 * noise * std::exp(-t * 40.0) * Envelope(t, 0.1, 0.002);
    v[1] = 0.0;
  });
}

Clip Tone() {
  return Synth(44100, 1, 0.5,
               [](double t, double* v) { v[0] = 0.5 * std::sin(2 * kPi * 440 * t) * Envelope(t, 0.5, 0.01); });
}

Clip Chime() {
  return Synth(22050, 1, 1.0, [](double t, double* v) {
    const double bell =
        std::sin(2 * kPi * 660 * t) + 0.5 * std::sin(2 * kPi * 1320 * t) + 0.25 * std::sin(2 * kPi * 1980 * t);
    v[0] = 0.35 * bell * std::exp(-t * 3.0) * Envelope(t, 1.0, 0.005);
  });
}

bool WriteMp3(const std::filesystem::path& folder, const std::string& name, const Clip& clip, const char* bitrate) {
  const std::filesystem::path wav = folder / (name + ".tmp.wav");
  const std::filesystem::path mp3 = folder / (name + ".mp3");
  if (!WriteFile(wav, RiffWave(clip))) return false;
  const std::string command = std::string("lame --quiet --noreplaygain -m m -b ") + bitrate + " \"" + wav.string() +
                              "\" \"" + mp3.string() + "\"";
  const int rc = std::system(command.c_str());
  std::filesystem::remove(wav);
  if (rc != 0) std::fprintf(stderr, "SoundGen: lame failed for %s (is it installed?)\n", mp3.string().c_str());
  return rc == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "data/Sounds";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = WriteFile(folder / "Beep.wav", RiffWave(Beep()));
  ok = WriteFile(folder / "Click.wav", RiffWave(Click())) && ok;
  if (std::system("command -v lame > /dev/null 2>&1") == 0) {
    ok = WriteMp3(folder, "Tone", Tone(), "64") && ok;
    ok = WriteMp3(folder, "Chime", Chime(), "32") && ok;
  } else {
    std::fprintf(stderr, "SoundGen: lame not found; MP3 files left as they are\n");
  }
  std::printf("SoundGen: wrote %s\n", folder.string().c_str());
  return ok ? 0 : 1;
}
