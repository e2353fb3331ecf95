// A frame of the real game in a level, drawn on this machine's GL at 1280 by
// 720 and at 1920 by 1080, against its fill floor drawn in turn in the same
// run (FillFloor.h: window-sized blended quads over as many pixels as the
// frame rasterises in all its passes and render targets, the median of a
// second of frames). Once the level's loading screen is over, eight enemies
// are placed around the player, who is made invulnerable (the game's F10), so
// the frame is a fight that lasts the whole run.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./GameFrame [--level=Gen3] [--enemies=8] [--breakdown]
//
// --breakdown first prints, per size, where the drawing goes: each scene space drawn on its
// own (finished before and after) with its cameras, render targets, draw calls, pixels and
// time, against the floor's time per million pixels.
//
// Counters per size: "frame_median_ms", "frame_p99_ms", "floor_ms" (median),
// "ratio" (frame median over floor median), "outside_drawing_ms" (median of the
// frame less its drawing: input, behaviours, physics, the level manager),
// "pixels" and "enemies" (placed).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "FillFloor.h"
#include "Game/Player/PlayerController.h"
#include "GameBench.h"
#include "Scratch.h"

namespace {

ZEKTest::GameDriver game;
int placedEnemies = 0;
bool breakdown = false;
std::set<int> brokenDown;  // the widths whose breakdown was printed

// The room enemies, as the enemy spawners place them.
const std::vector<std::string> kEnemies = {"Skeleton", "Satyr", "RangedCyclops", "Fury"};

bool SizeWindow(int width, int height) {
  ZEK::Window* window = ZEK::Window::Get();
  window->SetWindowedSize(static_cast<unsigned>(width), static_cast<unsigned>(height));
  game.RunFrames(2);  // the cameras take the new size
  return window->clientWidth == width && window->clientHeight == height;
}

// CPU time of every thread of the process (the GL driver's included), in ms.
double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double MsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// One space's share of a drawn frame, summed over the frames of the breakdown.
struct SpaceShare {
  std::string name;
  int cameras = 0, targets = 0;
  std::uint64_t drawCalls = 0, pixels = 0;
  std::vector<double> ms, cpuMs;
};

// Draws the space as the game's frame does, finished before and after, counting its pixels.
void DrawSpaceAlone(ZEK::Space* space, SpaceShare& share) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  const std::uint64_t callsBefore = ZEK::GetDrawStats().drawCalls;
  GLuint query = 0;
  glGenQueries(1, &query);
  glFinish();
  const double cpuStart = ProcessCpuMs();
  const auto start = std::chrono::steady_clock::now();
  glDepthFunc(GL_ALWAYS);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  graphics->RenderSpace(space);
  glEndQuery(GL_SAMPLES_PASSED);
  glDepthFunc(GL_LEQUAL);
  glFinish();
  share.ms.push_back(MsSince(start));
  share.cpuMs.push_back(ProcessCpuMs() - cpuStart);
  GLuint64 samples = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
  glDeleteQueries(1, &query);
  share.pixels = samples;
  share.drawCalls = ZEK::GetDrawStats().drawCalls - callsBefore;
  share.cameras = static_cast<int>(graphics->GetCameraList(space).size());
  share.targets = 0;
  for (const ZEK::Camera* camera : graphics->GetCameraList(space)) share.targets += camera->GetRenderTarget() ? 1 : 0;
}

// Per space of the scene: what drawing it costs, beside what the floor costs per pixel.
void PrintBreakdown(int width, int height, FillFloor::Floor& floor, std::uint64_t pixels) {
  const std::vector<ZEK::Space*> spaces = ZEK::Scene::Get()->GetSpaces();
  std::vector<SpaceShare> shares(spaces.size());
  std::vector<double> floors, floorCpu;
  constexpr float kBackground[4] = {0, 0, 0, 1};
  for (int frame = 0; frame < 60; ++frame) {
    ZEK::BeginFrame(width, height, kBackground);
    ZEK::Graphics::Get()->previousCameraHadTarget = false;
    for (std::size_t i = 0; i < spaces.size(); ++i) {
      shares[i].name = spaces[i]->name;
      DrawSpaceAlone(spaces[i], shares[i]);
    }
    ZEK::SwapGLWindow();
    const double cpuStart = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    floor.Draw();
    floors.push_back(MsSince(start));
    floorCpu.push_back(ProcessCpuMs() - cpuStart);
  }
  const double floorPerMillion = GameBench::Percentile(floors, 50) / (static_cast<double>(pixels) / 1e6);
  const double floorCpuPerMillion = GameBench::Percentile(floorCpu, 50) / (static_cast<double>(pixels) / 1e6);
  std::fprintf(stderr, "%dx%d: the floor draws a million pixels in %.2f ms\n", width, height, floorPerMillion);
  std::fprintf(stderr, "  %-14s %7s %7s %10s %12s %9s %14s %9s %14s\n", "space", "cameras", "targets", "draw calls",
               "pixels", "ms", "floor's ms", "cpu ms", "floor's cpu ms");
  for (const SpaceShare& share : shares) {
    const double millions = static_cast<double>(share.pixels) / 1e6;
    std::fprintf(stderr, "  %-14s %7d %7d %10llu %12llu %9.2f %14.2f %9.2f %14.2f\n", share.name.c_str(), share.cameras,
                 share.targets, static_cast<unsigned long long>(share.drawCalls),
                 static_cast<unsigned long long>(share.pixels), GameBench::Percentile(share.ms, 50),
                 floorPerMillion * millions, GameBench::Percentile(share.cpuMs, 50), floorCpuPerMillion * millions);
  }
}

// The pixels of a fight frame, the median of a second of frames: a hit's flash covers the
// screen for a moment, and one frame's count could hold it or miss it.
std::uint64_t FightPixels() {
  std::vector<double> counts;
  for (int i = 0; i < 60; ++i) counts.push_back(static_cast<double>(game.CountFramePixels()));
  return static_cast<std::uint64_t>(GameBench::Percentile(counts, 50));
}

void BM_GameFrame(benchmark::State& state, int width, int height) {
  if (!SizeWindow(width, height)) {
    state.SkipWithError("the window did not take the size (is the X screen large enough?)");
    return;
  }
  const std::uint64_t pixels = FightPixels();
  FillFloor::Floor floor(pixels, FillFloor::Look{}, width, height);
  if (breakdown && brokenDown.insert(width).second) PrintBreakdown(width, height, floor, pixels);
  std::vector<double> frames, floors, outside;
  double frameCpu = 0, floorCpu = 0;
  for (auto _ : state) {
    const double cpuStart = ProcessCpuMs();
    if (!game.RunFrames(1)) {
      state.SkipWithError("the game's loop ended");
      return;
    }
    const ZEKTest::FrameTimes& t = game.LastFrame();
    state.SetIterationTime(t.frame);
    frames.push_back(t.frame * 1000.0);
    outside.push_back((t.frame - t.drawing) * 1000.0);
    const double cpuMiddle = ProcessCpuMs();
    const auto start = std::chrono::steady_clock::now();
    floor.Draw();
    floors.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    frameCpu += cpuMiddle - cpuStart;
    floorCpu += ProcessCpuMs() - cpuMiddle;
  }
  const double floorMs = GameBench::Percentile(floors, 50);
  state.counters["frame_median_ms"] = GameBench::Percentile(frames, 50);
  state.counters["frame_p99_ms"] = GameBench::Percentile(frames, 99);
  state.counters["floor_ms"] = floorMs;
  state.counters["ratio"] = floorMs > 0 ? GameBench::Percentile(frames, 50) / floorMs : 0.0;
  state.counters["outside_drawing_ms"] = GameBench::Percentile(outside, 50);
  state.counters["pixels"] = static_cast<double>(pixels);
  // All threads' CPU time, the driver's rasterisers included: work, where the wall time also holds waits.
  state.counters["frame_cpu_ms"] = frameCpu / static_cast<double>(state.iterations());
  state.counters["floor_cpu_ms"] = floorCpu / static_cast<double>(state.iterations());
  state.counters["enemies"] = placedEnemies;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string level = GameBench::TakeOption(argc, argv, "level", "Gen3");
  const int enemies = std::stoi(GameBench::TakeOption(argc, argv, "enemies", "8"));
  breakdown = GameBench::TakeFlag(argc, argv, "breakdown");
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  if (!GameBench::StartGame(game, "GameFrame") || !GameBench::GoToLevel(game, level)) return 1;
  const long levelFrame = game.Frames();
  // The level's start: generation, spawns, the loading screen's fade.
  if (!game.WaitForPlay(3600)) std::fprintf(stderr, "GameFrame: %s\n", game.Failure().c_str());
  std::fprintf(stderr, "GameFrame: %s playable after %ld frames\n", level.c_str(), game.Frames() - levelFrame);
  placedEnemies = game.PlaceAround("Player", kEnemies, enemies);
  // The fight goes on for the whole run: hits flash and knock back, but nobody dies.
  if (auto* player = game.Component<PlayerController>("Player")) player->invulnerable = true;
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
