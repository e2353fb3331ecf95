// A frame of the real game in a level, drawn on this machine's GL at 1280 by
// 720 and at 1920 by 1080, against its fill floor drawn in turn in the same
// run (FillFloor.h: window-sized blended quads over as many pixels as the
// frame rasterises in all its passes and render targets). In a level with a
// player, eight enemies are placed around it first, so the frame is a fight.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./GameFrame [--level=Gen3] [--enemies=8]
//
// Counters per size: "frame_median_ms", "frame_p99_ms", "floor_ms" (median),
// "ratio" (frame median over floor median), "outside_drawing_ms" (median of the
// frame less its drawing: input, behaviours, physics, the level manager),
// "pixels" and "enemies" (placed).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Core/Window.h"
#include "FillFloor.h"
#include "GameBench.h"
#include "Scratch.h"

namespace {

ZEKTest::GameDriver game;
int placedEnemies = 0;

// The room enemies, as the enemy spawners place them.
const std::vector<std::string> kEnemies = {"Skeleton", "Satyr", "RangedCyclops", "Fury"};

bool SizeWindow(int width, int height) {
  ZEK::Window* window = ZEK::Window::Get();
  window->SetWindowedSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
  game.RunFrames(2);  // the cameras take the new size
  return window->clientWidth == width && window->clientHeight == height;
}

void BM_GameFrame(benchmark::State& state, int width, int height) {
  if (!SizeWindow(width, height)) {
    state.SkipWithError("the window did not take the size (is the X screen large enough?)");
    return;
  }
  const std::uint64_t pixels = game.CountFramePixels();
  FillFloor::Floor floor(pixels, FillFloor::Look{}, width, height);
  std::vector<double> frames, floors, outside;
  for (auto _ : state) {
    if (!game.RunFrames(1)) {
      state.SkipWithError("the game's loop ended");
      return;
    }
    const ZEKTest::FrameTimes& t = game.LastFrame();
    state.SetIterationTime(t.frame);
    frames.push_back(t.frame * 1000.0);
    outside.push_back((t.frame - t.drawing) * 1000.0);
    const auto start = std::chrono::steady_clock::now();
    floor.Draw();
    floors.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  const double floorMs = GameBench::Percentile(floors, 50);
  state.counters["frame_median_ms"] = GameBench::Percentile(frames, 50);
  state.counters["frame_p99_ms"] = GameBench::Percentile(frames, 99);
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio"] = floorMs > 0 ? GameBench::Percentile(frames, 50) / floorMs : 0.0;
  state.counters["outside_drawing_ms"] = GameBench::Percentile(outside, 50);
  state.counters["pixels"] = static_cast<double>(pixels);
  state.counters["enemies"] = placedEnemies;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string level = GameBench::TakeOption(argc, argv, "level", "Gen3");
  const int enemies = std::stoi(GameBench::TakeOption(argc, argv, "enemies", "8"));
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  if (!GameBench::StartGame(game, "GameFrame") || !GameBench::GoToLevel(game, level)) return 1;
  game.RunFrames(120);  // the level's start: generation, spawns, fades
  placedEnemies = game.PlaceAround("Player", kEnemies, enemies);
  if (placedEnemies == 0)
    std::fprintf(stderr, "GameFrame: no \"Player\" or enemy archetypes in %s: no fight\n", level.c_str());
  game.RunFrames(30);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}})
    benchmark::RegisterBenchmark(("GameFrame/" + level + "/" + std::to_string(w) + "x" + std::to_string(h)).c_str(),
                                 BM_GameFrame, w, h)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
  return GameBench::RunBenchmarks(argc, argv, game);
}
