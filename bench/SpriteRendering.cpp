// Frame time of one space full of textured sprites at 1280 by 720, drawn through
// one camera the way a played frame draws it, batched or one by one, against the
// fill floor of the same pixels (RenderedFrame.h). Run under Xvfb (software GL):
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./SpriteRendering --benchmark_repetitions=5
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
// Four 64 by 64 images for the sprites that change image.
const char* const kImages[] = {kCrate, ".\\data\\Images\\TileStone.png", ".\\data\\Images\\TileGrass.png",
                               ".\\data\\Images\\TileEdge.png"};

ZEK::GameObject* AddObject(ZEK::Space* space, ZEK::Vector3 at, ZEK::Vector2 scale) {
  auto* object = new ZEK::GameObject();
  object->space = space;
  space->AddChild(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetPosition(at);
  transform->SetScale(scale);
  return object;
}

// count sprites of 32 by 32 pixels spread over the window on a fixed lattice, all of one
// image, or (run > 0) of the next of four images every run sprites.
ZEK::Space* BuildSpace(int count, int run = 0) {
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::Space* space = ZEK::Scene::Get()->spaces.front();
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>((i * 37) % kWidth - kWidth / 2);
    const float y = static_cast<float>((i * 53) % kHeight - kHeight / 2);
    auto* sprite = AddObject(space, {x, y, static_cast<float>(i % 10)}, {32, 32})->AddComponent<ZEK::Renderable>();
    sprite->Start();
    sprite->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(run ? kImages[i / run % 4] : kCrate);
  }
  auto* camera = AddObject(space, {0, 0, 20}, {1, 1})->AddComponent<ZEK::Camera>();
  camera->Start();
  camera->UpdateMatrices();
  ZEK::Graphics::Get()->AddCamera(camera, space);
  return space;
}

// 32 by 32 pixel sprites of a 64 by 64 image: one repeat of it covers 32 pixels.
void BM_SpriteFrame(benchmark::State& state) {
  ZEK::Space* space = BuildSpace(static_cast<int>(state.range(0)));
  TimeAgainstFloor(state, space, state.range(1) != 0, {kCrate, 32, false});
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
}

BENCHMARK(BM_SpriteFrame)
    ->ArgNames({"sprites", "batched"})
    ->ArgsProduct({{1000, 10000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

// 2,000 sprites whose image changes every 40: 50 runs, so 50 draws batched.
void BM_MixedSpriteFrame(benchmark::State& state) {
  ZEK::Space* space = BuildSpace(2000, 40);
  TimeAgainstFloor(state, space, state.range(0) != 0, {kCrate, 32, false});
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
}

BENCHMARK(BM_MixedSpriteFrame)->ArgName("batched")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

bool OpenWindow() {
  if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("SpriteRendering", 0, 0, kWidth, kHeight)) return false;
  ZEK::Window::Get()->clientWidth = kWidth;
  ZEK::Window::Get()->clientHeight = kHeight;
  if (!ZEK::Graphics::Get()->Initialize()) return false;
  ZEK::SetSwapInterval(0);
  ZEK::RegisterAssetImporters();
  for (const char* image : kImages) ZEK::ResourceManager::Get()->Load(image, true);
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
