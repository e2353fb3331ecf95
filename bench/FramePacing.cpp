// Frame pacing of the bare loop: 600 frames through FRC with the system clock
// and sleep, reporting the median and the 99th percentile of frameTime in ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "Engine/Core/FRC.h"
#include "Scratch.h"

namespace {

void BM_BareLoopFramePacing(benchmark::State& state) {
  ZEK::FRC frc;
  frc.Initialize();
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int frame = 0; frame < 600; ++frame) {
      frc.frameStart = frc.Now();
      frc.EndFrame();
      times.push_back(frc.frameTime * 1000.0);
    }
  }
  std::sort(times.begin(), times.end());
  const double median = times[times.size() / 2];
  const double p99 = times[static_cast<std::size_t>(times.size() * 0.99)];
  state.counters["median_ms"] = median;
  state.counters["p99_ms"] = p99;
  state.counters["target_ms"] = 1000.0 / 60.0;
  state.counters["median_off_ms"] = median - 1000.0 / 60.0;
  state.counters["p99_off_ms"] = p99 - 1000.0 / 60.0;
}
BENCHMARK(BM_BareLoopFramePacing)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
