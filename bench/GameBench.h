#pragma once
// What the benchmarks of the whole game share: the real game in this process
// on its real window (GameDriver), taken straight to a level by name, the
// options a benchmark reads before Google Benchmark sees the command line,
// percentiles of per-frame samples, and the run of the registered benchmarks.
// Run under Xvfb: xvfb-run -a -s "-screen 0 1920x1080x24" ./GameFrame
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Editor/GameEditor.h"
#include "GameDriver.h"
#include "ProcessMemory.h"

namespace GameBench {

// Takes argv[i] out of argv.
inline void DropArgument(int& argc, char** argv, int i) {
  for (int j = i; j + 1 < argc; ++j) argv[j] = argv[j + 1];
  --argc;
}

// The value of "--name=value" in argv, taken out of it; fallback when absent.
inline std::string TakeOption(int& argc, char** argv, const std::string& name, const std::string& fallback) {
  const std::string prefix = "--" + name + "=";
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) != 0) continue;
    const std::string value = argv[i] + prefix.size();
    DropArgument(argc, argv, i);
    return value;
  }
  return fallback;
}

// The game on its window, every frame waiting for the GPU; false (with a line) when it cannot start.
inline bool StartGame(ZEKTest::GameDriver& game, const char* program) {
  ZEKTest::DriverOptions options;
  options.window = true;
  options.finishDrawing = true;
  if (game.Start(options)) return true;
  std::fprintf(stderr, "%s: %s (run under Xvfb)\n", program, game.Failure().c_str());
  return false;
}

// The level change game code asks for, carried out at the next frame.
inline bool GoToLevel(ZEKTest::GameDriver& game, const std::string& level) {
  if (!ZEKTest::GameDriver::LevelFileExists(level)) {
    std::fprintf(stderr, "no level \"%s\" (data/Levels/%s.json)\n", level.c_str(), level.c_str());
    return false;
  }
  ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/" + level + ".json");
  if (game.WaitForLevel(level, 2)) return true;
  std::fprintf(stderr, "%s\n", game.Failure().c_str());
  return false;
}

// Whether "--name" is in argv, taken out of it.
inline bool TakeFlag(int& argc, char** argv, const std::string& name) {
  const std::string flag = "--" + name;
  for (int i = 1; i < argc; ++i) {
    if (flag != argv[i]) continue;
    DropArgument(argc, argv, i);
    return true;
  }
  return false;
}

// The p-th percentile (0 to 100) of samples, nearest rank; 0 for none.
inline double Percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0.0;
  std::sort(samples.begin(), samples.end());
  const auto rank = static_cast<std::size_t>(p / 100.0 * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(rank, samples.size() - 1)];
}

// Registered benchmarks run with what is left of the command line, then the game stops.
inline int RunBenchmarks(int argc, char** argv, ZEKTest::GameDriver& game) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  game.Stop();
  return 0;
}

}  // namespace GameBench
