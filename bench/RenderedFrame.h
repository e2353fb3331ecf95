#pragma once
// One drawn frame of a space as the game draws it (no target multiplied in yet),
// swapped and finished, so the time includes the GPU's work; and its fill floor.
//
// On software GL every pixel costs, so a frame is measured against the cheapest
// frame that fills as many pixels: the floor, window-sized quads of the same
// texture, texel size, filtering and blending, one draw call each, the last one
// cut to the remainder, cleared, swapped and finished the same way. The two are
// drawn in turn within one run, so a busy machine slows both alike.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/DrawStats.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/GLWindow.h"

inline void DrawFrame(ZEK::Space* space) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->previousCameraHadTarget = false;
  graphics->RenderSpace(space);
  ZEK::SwapGLWindow();
  glFinish();
}

// What the floor's quads draw like: the frame's texture, the size in pixels one repeat of
// it covers on the screen, and whether it adds colours (additive particles) or blends over.
struct FloorLook {
  const char* texture = nullptr;
  float texelRepeat = 64;
  bool additive = false;
};

// Pixels a frame of the space rasterises (the depth test passing all of them), and of those
// the ones that pass it as drawn; in a frame that is not shown.
struct FramePixels {
  std::uint64_t rasterised = 0;
  std::uint64_t shown = 0;
};

inline std::uint64_t CountSamples(ZEK::Space* space, GLenum depthFunc) {
  GLuint query = 0;
  glGenQueries(1, &query);
  glDepthFunc(depthFunc);
  glBeginQuery(GL_SAMPLES_PASSED, query);
  ZEK::Graphics::Get()->previousCameraHadTarget = false;
  ZEK::Graphics::Get()->RenderSpace(space);
  glEndQuery(GL_SAMPLES_PASSED);
  glDepthFunc(GL_LEQUAL);
  GLuint64 samples = 0;
  glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
  glDeleteQueries(1, &query);
  return samples;
}

inline FramePixels CountFramePixels(ZEK::Space* space) {
  return {CountSamples(space, GL_ALWAYS), CountSamples(space, GL_LEQUAL)};
}

// A space of its own holding the floor of that many pixels, with a clearing camera.
inline ZEK::Space* BuildFloor(std::uint64_t pixels, const FloorLook& look, int width, int height) {
  ZEK::Space* floor = ZEK::Scene::Get()->AddSpace("Floor");
  auto add = [&](float y, float h) {
    auto* object = new ZEK::GameObject();
    object->space = floor;
    floor->AddChild(object);
    auto* transform = object->AddComponent<ZEK::TransformComp>();
    transform->SetPosition({0, y, 0});
    transform->SetScale({static_cast<float>(width), h});
    return object;
  };
  const std::uint64_t layer = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  for (std::uint64_t left = pixels; left > 0;) {
    const float h = left >= layer ? static_cast<float>(height) : static_cast<float>(left) / static_cast<float>(width);
    left -= left >= layer ? layer : left;
    // A cut quad sits at the bottom of the window.
    auto* sprite = add((h - static_cast<float>(height)) / 2, h)->AddComponent<ZEK::Renderable>();
    sprite->Start();
    sprite->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(look.texture);
    sprite->texLoop = true;
    sprite->texScale = {static_cast<float>(width) / look.texelRepeat, h / look.texelRepeat};
  }
  auto* camera = add(0, 1)->AddComponent<ZEK::Camera>();
  camera->SetTransform(camera->owner->GetComponent<ZEK::TransformComp>());
  camera->owner->GetComponent<ZEK::TransformComp>()->SetPosition({0, 0, 20});
  camera->UpdateMatrices();
  ZEK::Graphics::Get()->AddCamera(camera, floor);
  return floor;
}

// The floor drawn as the one-by-one path draws it: one call per quad, in the frame's blending.
inline void DrawFloorFrame(ZEK::Space* floor, bool additive) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  const bool batching = graphics->batching;
  graphics->batching = false;
  if (additive) glBlendFuncSeparate(GL_ONE, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawFrame(floor);
  if (additive) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  graphics->batching = batching;
}

// Times frames of the space (batched or one by one) against their floor, in turn, and
// reports per frame: "ms_per_frame", "floor_ms", "ratio", "draw_calls_per_frame", "pixels" (rasterised)
// and "pixels_shown" (past the depth test). The benchmark's own time is the frame's.
inline void TimeAgainstFloor(benchmark::State& state, ZEK::Space* space, bool batched, const FloorLook& look) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->batching = batched;
  const FramePixels pixels = CountFramePixels(space);
  ZEK::Window* window = ZEK::Window::Get();
  ZEK::Space* floor = BuildFloor(pixels.rasterised, look, window->clientWidth, window->clientHeight);
  ZEK::GetDrawStats() = {};
  DrawFrame(space);
  const auto drawCalls = static_cast<double>(ZEK::GetDrawStats().drawCalls);
  double frameMs = 0, floorMs = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    DrawFrame(space);
    const double frame = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(frame / 1000.0);
    frameMs += frame;
    start = std::chrono::steady_clock::now();
    DrawFloorFrame(floor, look.additive);
    floorMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["ms_per_frame"] = frameMs / n;
  state.counters["floor_ms"] = floorMs / n;
  state.counters["ratio"] = frameMs / floorMs;
  state.counters["draw_calls_per_frame"] = drawCalls;
  state.counters["pixels"] = static_cast<double>(pixels.rasterised);
  state.counters["pixels_shown"] = static_cast<double>(pixels.shown);
  graphics->batching = true;
}
