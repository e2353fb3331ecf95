// Level changes of the real game on its window, the way game code asks for
// them (GameEditor::RequestLevelChange, carried out at the next frame): the
// time of each change (the frame that tears the old level down, reads the new
// one with its resource list and draws its first frame) and the resident
// memory the process keeps growing after the first change, measured from the
// first visit to the level the run ends in (so both measures hold the same
// level and every level has been read once). Between changes each level plays
// a second.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./LevelChanges [--levels=Forge,Gen2] [--changes=50]
//
// Counters: "change_median_ms", "change_worst_ms", "rss_start_mb" (in the first level, before
// the changes), "rss_after_first_mb", "rss_end_mb", "rss_growth_mb" (end less after the first
// change), "heap_growth_mb" (the same for the heap's live allocations: what grows there is
// kept, what grows only in the resident size is the allocator's or the driver's), "changes",
// and per level "to_LEVEL_median_ms" and "to_LEVEL_worst_ms" (the changes into that level).
#include <benchmark/benchmark.h>

#include <map>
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
    double ms = 0;
    if (!TimedChange(levels.front(), ms)) {
      state.SkipWithError("the first level did not load");
      return;
    }
    const double rssStart = ZEKTest::ResidentMB();
    double rssAfterFirst = 0, heapAfterFirst = 0;
    std::vector<double> times;
    std::map<std::string, std::vector<double>> timesTo;
    for (int i = 1; i <= changes; ++i) {
      const std::string& level = levels[static_cast<std::size_t>(i) % levels.size()];
      if (!TimedChange(level, ms)) {
        state.SkipWithError("a level change did not happen");
        return;
      }
      times.push_back(ms);
      timesTo[level].push_back(ms);
      // The baseline is the first visit to the level the run ends in, so both hold one level.
      if (i < static_cast<int>(levels.size()) + 1 && i % levels.size() == changes % levels.size()) {
        rssAfterFirst = ZEKTest::ResidentMB();
        heapAfterFirst = ZEKTest::LiveHeapMB();
      }
    }
    const double rssEnd = ZEKTest::ResidentMB();
    state.SetIterationTime(GameBench::Percentile(times, 50) / 1000.0);
    state.counters["change_median_ms"] = GameBench::Percentile(times, 50);
    state.counters["change_worst_ms"] = GameBench::Percentile(times, 100);
    state.counters["rss_start_mb"] = rssStart;
    state.counters["rss_after_first_mb"] = rssAfterFirst;
    state.counters["rss_end_mb"] = rssEnd;
    state.counters["rss_growth_mb"] = rssEnd - rssAfterFirst;
    state.counters["heap_growth_mb"] = ZEKTest::LiveHeapMB() - heapAfterFirst;
    state.counters["changes"] = static_cast<double>(times.size());
    for (const auto& [level, to] : timesTo) {
      state.counters["to_" + level + "_median_ms"] = GameBench::Percentile(to, 50);
      state.counters["to_" + level + "_worst_ms"] = GameBench::Percentile(to, 100);
    }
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
  benchmark::RegisterBenchmark(name.c_str(), BM_LevelChanges)
      ->Iterations(1)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  return GameBench::RunBenchmarks(argc, argv, game);
}
