// CPU time to mix one second of 44.1 kHz stereo from 100 playing voices, in the
// device's 1024-frame blocks. Target: at most 20 ms per second of audio.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Platform/Audio/Mixer.h"
#include "Scratch.h"

using namespace ZEK::Audio;

namespace {

// Builds a 16-bit stereo tone, writing each value twice, once per channel; the peak of 3000 is far
// below the 32767 limit.
PcmData Sine(double frequency, double seconds) {
  PcmData pcm;
  const int frames = static_cast<int>(seconds * kMixRate);
  for (int i = 0; i < frames; ++i) {
    const auto s = static_cast<std::int16_t>(3000.0 * std::sin(6.283185307179586 * frequency * i / kMixRate));
    pcm.samples.push_back(s);
    pcm.samples.push_back(s);
  }
  return pcm;
}

void BM_Mix100VoicesOneSecond(benchmark::State& state) {
  const int voiceCount = static_cast<int>(state.range(0));
  Mixer mixer;
  mixer.Init(voiceCount, Output::None);
  std::vector<SoundHandle> sounds;
  // Eight tones from 220 Hz lasting 0.7 s to 605 Hz lasting 1.4 s, so the voices reach their loop
  // points at different times.
  for (int i = 0; i < 8; ++i) sounds.push_back(mixer.CreateSound(Sine(220.0 + 55.0 * i, 0.7 + 0.1 * i)));
  for (int i = 0; i < voiceCount; ++i) {
    // Looping keeps every voice busy however many iterations run; the check after the loop relies
    // on it.
    const VoiceHandle v = mixer.Play(sounds[static_cast<std::size_t>(i) % sounds.size()], false, kLoopForever);
    // With 100 voices the volumes run from 0.5 to 0.995.
    mixer.SetVolume(v, 0.5f + 0.005f * static_cast<float>(i));
    mixer.SetPosition(v, std::sin(static_cast<float>(i)), 0.0f);
  }
  constexpr std::size_t kBlock = 1024;
  std::vector<float> block(kBlock * kMixChannels);
  for (auto _ : state) {
    for (std::size_t done = 0; done < kMixRate; done += kBlock) {
      // The last block is short: 43 full blocks cover 44032 of 44100 frames, leaving 68.
      mixer.Render(block.data(), std::min(kBlock, kMixRate - done));
      benchmark::DoNotOptimize(block.data());
    }
  }
  // A stopped voice would mean less mixing and a flattering time.
  if (mixer.PlayingCount() != voiceCount) state.SkipWithError("voices stopped during the run");
  state.counters["voices"] = voiceCount;
}
BENCHMARK(BM_Mix100VoicesOneSecond)->Arg(100)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
