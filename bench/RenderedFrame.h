#pragma once
// One drawn frame of a space as the game draws it (no target multiplied in yet),
// swapped and finished, so the time includes the GPU's work.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Platform/GLWindow.h"

inline void DrawFrame(ZEK::Space* space) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->previousCameraHadTarget = false;
  graphics->RenderSpace(space);
  ZEK::SwapGLWindow();
  glFinish();
}

// Draws a frame per iteration and reports the mean as the counter "ms_per_frame".
inline void TimeDrawnFrames(benchmark::State& state, ZEK::Space* space) {
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    DrawFrame(space);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ms_per_frame"] = totalMs / static_cast<double>(state.iterations());
}
