// Level changes of the real game on its window, the way game code asks for
// them (GameEditor::RequestLevelChange, carried out at the next frame): the
// time of each change (the frame that tears the old level down, reads the new
// one with its resource list and draws its first frame) and the resident
// memory the process keeps growing after the first change. Between changes
// each level plays a second.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./LevelChanges [--levels=Forge,Gen2] [--changes=50]
//
// Counters: "change_median_ms", "change_worst_ms", "rss_after_first_mb", "rss_end_mb",
// "rss_growth_mb" (end less after the first change) and "changes".
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameBench.h"
#include "Scratch.h"

namespace {

ZEKTest::GameDriver game;
std::vector<std::string> levels;
int changes = 50;

std::vector<std::string> SplitNames(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream in(text);
  for (std::string name; std::getline(in, name, ',');)
    if (!name.empty()) names.push_back(name);
  return names;
}

// Asks for the level and times the frame that carries the change out.
bool TimedChange(const std::string& level, double& ms) {
  if (!GameBench::GoToLevel(game, level)) return false;
  ms = game.LastFrame().frame * 1000.0;
  return game.RunFrames(60);
}

void BM_LevelChanges(benchmark::State& state) {
  for (auto _ : state) {
    double first = 0;
    if (!TimedChange(levels.front(), first)) {
      state.SkipWithError("the first level did not load");
      return;
    }
    const double rssAfterFirst = GameBench::ResidentMB();
    std::vector<double> times;
    for (int i = 1; i <= changes; ++i) {
      double ms = 0;
      if (!TimedChange(levels[static_cast<std::size_t>(i) % levels.size()], ms)) {
        state.SkipWithError("a level change did not happen");
        return;
      }
      times.push_back(ms);
    }
    const double rssEnd = GameBench::ResidentMB();
    state.SetIterationTime(GameBench::Percentile(times, 50) / 1000.0);
    state.counters["change_median_ms"] = GameBench::Percentile(times, 50);
    state.counters["change_worst_ms"] = GameBench::Percentile(times, 100);
    state.counters["rss_after_first_mb"] = rssAfterFirst;
    state.counters["rss_end_mb"] = rssEnd;
    state.counters["rss_growth_mb"] = rssEnd - rssAfterFirst;
    state.counters["changes"] = static_cast<double>(times.size());
  }
}

}  // namespace

int main(int argc, char** argv) {
  levels = SplitNames(GameBench::TakeOption(argc, argv, "levels", "Forge,Gen2"));
  changes = std::stoi(GameBench::TakeOption(argc, argv, "changes", "50"));
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  if (levels.size() < 2) {
    std::fprintf(stderr, "LevelChanges: --levels needs two names or more\n");
    return 1;
  }
  if (!GameBench::StartGame(game, "LevelChanges")) return 1;
  std::string name = "LevelChanges";
  for (const std::string& level : levels) name += "/" + level;
  benchmark::RegisterBenchmark(name.c_str(), BM_LevelChanges)->Iterations(1)->UseManualTime()->Unit(
      benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  game.Stop();
  return 0;
}
