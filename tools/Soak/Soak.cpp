// A long run of the real game with random input: held keys, clicks and cursor
// moves, and a gamepad's buttons, hat and sticks, frame after frame at a fixed
// frame time with no sleep (so a wall-clock minute is many minutes of play).
// Levels change by what the input does and, whenever one level has held the
// game for --stay seconds of play, by a request for another level that exists.
// A program that ends (Alt+F4 held by chance, the quit page) starts again. The
// resident memory and the live heap are reported as they grow (under AddressSanitizer the
// resident size also holds its quarantine of freed blocks), and at the end the live heap on
// arrival in each level, first visit against last; built with the sanitizers (build-asan), any
// report ends the run with its trace.
//
//   build-asan/Soak [--minutes=30] [--seed=1] [--stay=20] [--window]
//
// The game's own console lines go to standard output, the soak's reports to standard error
// (with the sanitizers' reports): run it with "> /dev/null" to keep only those.
// Exit code 0 when the time ran out; 1 when the game could not start.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Engine/Editor/GameEditor.h"
#include "GameDriver.h"
#include "ProcessMemory.h"
#include "Scratch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  double minutes = 30;
  unsigned seed = 1;
  double stay = 20;  // seconds of play in one level before the soak asks for another
  bool window = false;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) { return arg.substr(std::string(name).size()); };
    if (arg.rfind("--minutes=", 0) == 0) options.minutes = std::stod(value("--minutes="));
    if (arg.rfind("--seed=", 0) == 0) options.seed = static_cast<unsigned>(std::stoul(value("--seed=")));
    if (arg.rfind("--stay=", 0) == 0) options.stay = std::stod(value("--stay="));
    if (arg == "--window") options.window = true;
  }
  return options;
}

// The keys the game reads (moves, attacks, dodge, block, interact, map, pause), Alt and F4 apart.
const std::vector<int> kKeys = {'W', 'A', 'S', 'D', 'E', 'Q', 'R', 'F', 'K', 32, 16,
                                27,  9,   13,  37,  38,  39,  40,  '1', '2', '3'};
// Every level the game can change to; those without a file are left out.
const std::vector<std::string> kLevels = {"Intro", "MainMenu", "FirstRoom", "FirstForge", "Forge",   "Gen2",
                                          "Gen3",  "Boss",     "DeathMenu", "WinMenu",    "Showcase"};

class RandomInput {
 public:
  explicit RandomInput(unsigned seed) : draw(seed) {}

  // One frame's worth of input changes.
  void Step(ZEKTest::GameDriver& game) {
    if (Chance(0.08)) ToggleKey(game, Pick(kKeys));
    if (Chance(0.02)) game.Click();
    if (Chance(0.05)) game.MoveCursorToPixel(Uniform(0, 1920), Uniform(0, 1080));
    if (Chance(0.04)) TogglePad(game, Uniform(0, 9));
    if (Chance(0.02)) game.SetPadHat(Pick(std::vector<int>{0, 1, 2, 4, 8}));
    if (Chance(0.05)) game.SetPadAxis(Pick(std::vector<int>{0, 1, 3, 4}), Uniform(-32768, 32767));
    if (Chance(0.01)) game.SetPadAxis(Pick(std::vector<int>{2, 5}), Uniform(-32768, 32767));
    if (Chance(0.002)) ReleaseEverything(game);
  }
  void ReleaseEverything(ZEKTest::GameDriver& game) {
    for (int key : heldKeys) game.ReleaseKey(key);
    for (int button : heldButtons) game.ReleasePadButton(button);
    heldKeys.clear();
    heldButtons.clear();
  }
  void Forget() {
    heldKeys.clear();
    heldButtons.clear();
  }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(draw) < p; }
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(draw); }
  template <class T>
  T Pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(Uniform(0, static_cast<int>(from.size()) - 1))];
  }

 private:
  void ToggleKey(ZEKTest::GameDriver& game, int key) {
    if (heldKeys.erase(key)) {
      game.ReleaseKey(key);
    } else if (Chance(0.3)) {
      game.PressKey(key);
    } else {
      game.HoldKey(key);
      heldKeys.insert(key);
    }
  }
  void TogglePad(ZEKTest::GameDriver& game, int button) {
    if (heldButtons.erase(button)) {
      game.ReleasePadButton(button);
    } else {
      game.HoldPadButton(button);
      heldButtons.insert(button);
    }
  }

  std::mt19937 draw;
  std::set<int> heldKeys, heldButtons;
};

// The live heap on arrival in one level, visit after visit: with the same level loaded, what
// grows from its first visit to its last is what the run keeps. Caches that fill once (every
// archetype file is parsed once and kept) grow it early; what still grows over the second
// half of the run, from the first visit in it to the last, is what a leak would show.
struct Arrivals {
  int visits = 0;
  double first = 0, last = 0, least = 0, most = 0;
  double secondHalfFirst = -1;
  void Add(double heap, bool secondHalf) {
    if (visits++ == 0) first = least = most = heap;
    if (secondHalf && secondHalfFirst < 0) secondHalfFirst = heap;
    last = heap;
    least = std::min(least, heap);
    most = std::max(most, heap);
  }
  double SecondHalfGrowth() const { return secondHalfFirst < 0 ? 0.0 : last - secondHalfFirst; }
};

struct Tally {
  long frames = 0;
  int changes = 0, asked = 0, starts = 0;
  std::map<std::string, Arrivals> arrivals;
  ZEKTest::MemoryTrack rss, heap;
};

bool StartGame(ZEKTest::GameDriver& game, const Options& options, Tally& tally) {
  ZEKTest::DriverOptions driver;
  driver.window = options.window;
  driver.seed = options.seed + static_cast<unsigned>(tally.starts);
  if (!game.Start(driver)) {
    std::fprintf(stderr, "Soak: %s\n", game.Failure().c_str());
    return false;
  }
  ++tally.starts;
  return true;
}

std::vector<std::string> ExistingLevels() {
  std::vector<std::string> levels;
  for (const std::string& level : kLevels)
    if (ZEKTest::GameDriver::LevelFileExists(level)) levels.push_back(level);
  return levels;
}

void PrintTrack(const char* what, ZEKTest::MemoryTrack track, double now) {
  track.Sample(now);
  std::fprintf(stderr,
               "%s: %.1f MB at start, %.1f MB after the first level change, %.1f MB at most, %.1f MB at the end"
               " (%+.1f MB since the first change)\n",
               what, track.start, track.afterFirst, track.most, now, track.Growth(now));
}

void PrintArrivals(const Tally& tally) {
  std::fprintf(stderr,
               "live heap on arrival, per level (first visit, last visit, growth, growth over the second half,"
               " range):\n");
  for (const auto& [level, a] : tally.arrivals)
    std::fprintf(stderr, "  %-11s %4d visits: %6.1f MB, %6.1f MB (%+.1f MB; %+.1f MB), %.1f to %.1f MB\n",
                 level.c_str(), a.visits, a.first, a.last, a.last - a.first, a.SecondHalfGrowth(), a.least, a.most);
}

void Report(const char* what, double elapsed, const ZEKTest::GameDriver& game, const Tally& tally) {
  std::fprintf(stderr,
               "%s %6.1f min: %ld frames (%.1f h of play), level %s, %d changes (%d asked), %d starts, rss %.1f MB, "
               "live heap %.1f MB\n",
               what, elapsed / 60.0, tally.frames, static_cast<double>(tally.frames) / 60.0 / 3600.0,
               game.Level().c_str(), tally.changes, tally.asked, tally.starts, ZEKTest::ResidentMB(),
               ZEKTest::LiveHeapMB());
  std::fflush(stderr);
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = Parse(argc, argv);
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  const std::vector<std::string> levels = ExistingLevels();
  std::fprintf(stderr, "Soak: %.1f minutes, seed %u, %s, levels:", options.minutes, options.seed,
               options.window ? "window" : "no window");
  for (const std::string& level : levels) std::fprintf(stderr, " %s", level.c_str());
  std::fprintf(stderr, "\n");

  ZEKTest::GameDriver game;
  Tally tally;
  RandomInput input(options.seed);
  if (!StartGame(game, options, tally)) return 1;
  tally.rss.Start(ZEKTest::ResidentMB());
  tally.heap.Start(ZEKTest::LiveHeapMB());
  const auto start = Clock::now();
  auto elapsed = [&] { return std::chrono::duration<double>(Clock::now() - start).count(); };
  double nextReport = 60;
  long levelSince = 0;
  std::size_t seenChanges = game.Levels().size();
  const long stayFrames = static_cast<long>(options.stay * 60);
  while (elapsed() < options.minutes * 60) {
    input.Step(game);
    if (!game.RunFrames(1)) {  // the program ended: start it again, as a player would
      game.Stop();
      input.Forget();
      seenChanges = 0;
      if (!StartGame(game, options, tally)) return 1;
      seenChanges = game.Levels().size();
      continue;
    }
    ++tally.frames;
    if (game.Levels().size() != seenChanges) {
      tally.changes += static_cast<int>(game.Levels().size() - seenChanges);
      seenChanges = game.Levels().size();
      tally.arrivals[game.Level()].Add(ZEKTest::LiveHeapMB(), elapsed() >= options.minutes * 30);
      levelSince = tally.frames;
      tally.rss.First(ZEKTest::ResidentMB());
      tally.heap.First(ZEKTest::LiveHeapMB());
    }
    if (tally.frames - levelSince > stayFrames && !levels.empty()) {
      ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/" + input.Pick(levels) + ".json");
      ++tally.asked;
      levelSince = tally.frames;
    }
    if (tally.frames % 600 == 0) {
      tally.rss.Sample(ZEKTest::ResidentMB());
      tally.heap.Sample(ZEKTest::LiveHeapMB());
    }
    if (elapsed() >= nextReport) {
      Report("     ", elapsed(), game, tally);
      nextReport += 60;
    }
  }
  Report("end  ", elapsed(), game, tally);
  PrintTrack("resident size", tally.rss, ZEKTest::ResidentMB());
  PrintTrack("live heap", tally.heap, ZEKTest::LiveHeapMB());
  PrintArrivals(tally);
  std::map<std::string, int> boxes;
  for (const ZEKTest::RecordedBox& box : ZEKTest::RecordedBoxes()) ++boxes[box.caption + ": " + box.text];
  std::fprintf(stderr, "message boxes: %zu\n", ZEKTest::RecordedBoxes().size());
  for (const auto& [box, count] : boxes) std::fprintf(stderr, "  %dx %s\n", count, box.c_str());
  game.Stop();
  return 0;
}
