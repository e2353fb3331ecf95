// Frame time of one space full of textured sprites at 1280 by 720, drawn through
// one camera the way a played frame draws it. Run under Xvfb (software GL):
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./SpriteRendering
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/GLWindow.h"
#include "Platform/SdlInit.h"
#include "RenderedFrame.h"
#include "Scratch.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const char* const kCrate = ".\\data\\Images\\crate.png";

ZEK::GameObject* AddObject(ZEK::Space* space, ZEK::Vector3 at, ZEK::Vector2 scale) {
  auto* object = new ZEK::GameObject();
  object->space = space;
  space->AddChild(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetPosition(at);
  transform->SetScale(scale);
  return object;
}

// count sprites of 32 by 32 pixels spread over the window on a fixed lattice.
ZEK::Space* BuildSpace(int count) {
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::Space* space = ZEK::Scene::Get()->spaces.front();
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>((i * 37) % kWidth - kWidth / 2);
    const float y = static_cast<float>((i * 53) % kHeight - kHeight / 2);
    auto* sprite = AddObject(space, {x, y, static_cast<float>(i % 10)}, {32, 32})->AddComponent<ZEK::Renderable>();
    sprite->Start();
    sprite->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(kCrate);
  }
  auto* camera = AddObject(space, {0, 0, 20}, {1, 1})->AddComponent<ZEK::Camera>();
  camera->Start();
  camera->UpdateMatrices();
  ZEK::Graphics::Get()->AddCamera(camera, space);
  return space;
}

void BM_SpriteFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ZEK::Space* space = BuildSpace(count);
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  TimeDrawnFrames(state, space);
  // One draw call per listed sprite and camera.
  state.counters["draw_calls_per_frame"] =
      static_cast<double>(graphics->GetRenderList(space).size() * graphics->GetCameraList(space).size());
  ZEK::Scene::Get()->Reset();
  graphics->ClearRenderLists();
}

BENCHMARK(BM_SpriteFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

bool OpenWindow() {
  if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("SpriteRendering", 0, 0, kWidth, kHeight)) return false;
  ZEK::Window::Get()->clientWidth = kWidth;
  ZEK::Window::Get()->clientHeight = kHeight;
  if (!ZEK::Graphics::Get()->Initialize()) return false;
  ZEK::SetSwapInterval(0);
  ZEK::RegisterAssetImporters();
  ZEK::ResourceManager::Get()->Load(kCrate, true);
  ZEK::ResourceManager::Get()->Load(ZEK::Renderable::kQuadModel, true);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  if (!OpenWindow()) {
    std::fprintf(stderr, "SpriteRendering: no window with an OpenGL 3.3 context (run under Xvfb)\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  ZEK::DestroyGLWindow();
  return 0;
}
