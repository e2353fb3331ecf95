// Generation cost per frame: the real generation of "Gen2" and "Gen3", seed
// after seed at 60 frames per second with no window and no sleep, timing every
// frame played while the level is being built. A seed builds the same level
// frame for frame every time, so each seed is played kRepeats times and a
// frame's cost is its cheapest run: what the frame costs, without the other
// work of this shared machine. The worst frame over all seeds must stay
// within 2 ms; its baseline, measured the same way in the same run, is a play
// frame of a finished level (the same systems with nothing being built).
// ZEK_GENERATION_SEEDS sets the seeds per level (2000 by default); the
// counters also give the rooms per level and how many frames cost more than
// the 2 ms (on a machine with more work than cores a frame can lose a
// scheduler tick, about 4 ms, in all its runs). A line on the error stream
// every 250 seeds tells how far a long run got.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Game/InstallGame.h"
#include "GenerationRun.h"
#include "Scratch.h"

namespace {

constexpr double kFrameTime = 1.0 / 60.0;
constexpr int kRepeats = 3;
constexpr int kBaselineFrames = 120;
constexpr double kFrameTarget = 0.002;

int SeedCount() {
  const char* text = std::getenv("ZEK_GENERATION_SEEDS");
  const int count = text ? std::atoi(text) : 0;
  return count > 0 ? count : 2000;
}

void KeepCheapest(std::vector<double>& cheapest, const std::vector<double>& costs) {
  if (cheapest.empty()) cheapest = costs;
  for (std::size_t i = 0; i < cheapest.size() && i < costs.size(); ++i) cheapest[i] = std::min(cheapest[i], costs[i]);
}

struct SeedCosts {
  std::vector<double> frames;  // the cheapest cost of each frame while the level grows
  std::vector<double> after;   // and of frames of the finished level
  int rooms = 0;
  bool sound = true;
};

SeedCosts PlaySeed(const char* level, int seed) {
  SeedCosts costs;
  for (int run = 0; run < kRepeats; ++run) {
    GenerationTest::GenerationOptions options;
    options.frameTime = kFrameTime;
    options.timeFrames = true;
    const GenerationTest::GenerationResult result = GenerationTest::RunGeneration(level, seed, options);
    costs.sound = costs.sound && result.finished && GenerationTest::CheckGeneration(result).empty();
    costs.rooms = result.PlacedRooms();
    KeepCheapest(costs.frames, result.frameSeconds);
    KeepCheapest(costs.after, GenerationTest::TimePlayFrames(kBaselineFrames, kFrameTime));
  }
  return costs;
}

void GenerationWorstFrame(benchmark::State& state, const char* level) {
  for (auto _ : state) {
    double worst = 0, sum = 0, baseline = 0;
    long frames = 0, overTarget = 0;
    std::vector<int> rooms;
    for (int seed = 1; seed <= SeedCount(); ++seed) {
      const SeedCosts costs = PlaySeed(level, seed);
      if (!costs.sound) {
        state.SkipWithError("a generation failed its checks");
        return;
      }
      for (double cost : costs.frames) {
        worst = std::max(worst, cost);
        sum += cost;
        overTarget += cost > kFrameTarget ? 1 : 0;
      }
      frames += static_cast<long>(costs.frames.size());
      for (double cost : costs.after) baseline += cost / kBaselineFrames / SeedCount();
      rooms.push_back(costs.rooms);
      if (seed % 250 == 0)
        std::fprintf(stderr, "%s: %d seeds, worst frame %.3f ms, mean %.4f ms, %ld of %ld frames over 2 ms\n", level,
                     seed, worst * 1000, sum / static_cast<double>(frames) * 1000, overTarget, frames);
    }
    std::sort(rooms.begin(), rooms.end());
    state.counters["worst_frame_ms"] = worst * 1000;
    state.counters["mean_growing_frame_ms"] = sum / static_cast<double>(frames) * 1000;
    state.counters["frames_over_2ms"] = static_cast<double>(overTarget);
    state.counters["growing_frames"] = static_cast<double>(frames);
    state.counters["baseline_frame_ms"] = baseline * 1000;
    state.counters["worst_over_baseline"] = baseline > 0 ? worst / baseline : 0;
    state.counters["rooms_min"] = rooms.front();
    state.counters["rooms_median"] = rooms[rooms.size() / 2];
    state.counters["rooms_max"] = rooms.back();
    state.counters["seeds"] = static_cast<double>(rooms.size());
  }
  GenerationTest::ResetEngine();
}

BENCHMARK_CAPTURE(GenerationWorstFrame, Gen2, "Gen2")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(GenerationWorstFrame, Gen3, "Gen3")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) {
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  ZEK::InstallGame();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
