// Particles: CPU time of one frame's emission and motion with 5,000 live
// particles (target: at most 1 ms), and, when a window with OpenGL 3.3 can be
// opened, the frame time of drawing 2,000 particles and a 100 by 100 tile map
// through one camera, batched or one by one, against the fill floor of the same
// pixels (RenderedFrame.h):
//   xvfb-run -a -s "-screen 0 1920x1080x24" ./Particles --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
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
constexpr double kFrame = 1.0 / 60.0;
const char* const kSpark = ".\\data\\Images\\ParticleSpark.png";

ZEK::GameObject* AddObject(ZEK::Space* space, ZEK::Vector3 at) {
  auto* object = new ZEK::GameObject();
  object->space = space;
  space->AddChild(object);
  object->AddComponent<ZEK::TransformComp>()->SetPosition(at);
  return object;
}

// A looping fountain of count particles (textured with the spark or plain quads) living 0.5 to 1.5 s, run for a second
// so lives are spread.
ZEK::ParticleSystem* BuildFountain(ZEK::Space* space, int count, bool textured) {
  auto* system = AddObject(space, {0, 0, 0})->AddComponent<ZEK::ParticleSystem>();
  system->ParticleNumb = count;
  system->LifeTime = 0.5f;
  system->LifeTimeVar = 1.0f;
  system->VelocityY = 200;
  system->VelocityVarX = system->VelocityVarY = 100;
  system->AccY = -150;
  system->PositionVarX = 40;
  system->BeginColors[0] = 1;
  system->UseBlending = true;
  if (textured) {
    system->UsesTextures = true;
    system->TextureName = kSpark;
    system->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(kSpark);
  }
  system->LoadResources();
  system->Start();
  for (int frame = 0; frame < 60; ++frame) {
    ZEK::EmitParticles(ZEK::ParticleList());
    ZEK::UpdateParticleSystems(ZEK::ParticleList(), kFrame);
  }
  return system;
}

void Reset() {
  ZEK::Scene::Get()->Reset();
  ZEK::Graphics::Get()->ClearRenderLists();
  ZEK::ParticleList().clear();
}

void BM_EmitAndMove(benchmark::State& state) {
  Reset();
  BuildFountain(ZEK::Scene::Get()->spaces.front(), static_cast<int>(state.range(0)), false);
  for (auto _ : state) {
    ZEK::EmitParticles(ZEK::ParticleList());
    ZEK::UpdateParticleSystems(ZEK::ParticleList(), kFrame);
  }
  Reset();
}

BENCHMARK(BM_EmitAndMove)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The mean on-screen size of the live particles, in pixels (one world unit is one pixel).
float MeanParticleSize(const ZEK::ParticleSystem& system) {
  double total = 0;
  int live = 0;
  for (const ZEK::Particle& particle : system.pool) {
    if (!particle.active) continue;
    float colour[4], size = 0;
    system.ParticleLook(particle, colour, size);
    total += size;
    ++live;
  }
  return live ? static_cast<float>(total / live) : 1.0f;
}

void BM_DrawParticles(benchmark::State& state) {
  Reset();
  ZEK::Space* space = ZEK::Scene::Get()->spaces.front();
  ZEK::ParticleSystem* fountain = BuildFountain(space, static_cast<int>(state.range(0)), true);
  auto* camera = AddObject(space, {0, 0, 20})->AddComponent<ZEK::Camera>();
  camera->SetTransform(camera->owner->GetComponent<ZEK::TransformComp>());
  camera->UpdateMatrices();
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->AddCamera(camera, space);
  TimeAgainstFloor(state, space, state.range(1) != 0, {kSpark, MeanParticleSize(*fountain), true});
  Reset();
}

// A 100 by 100 map of 64-unit cells of 64 by 64 images with every cell painted, drawn in
// edit mode (every cell visited) or in play (only the cells in view).
void BM_DrawTileMap(benchmark::State& state) {
  Reset();
  ZEK::Space* space = ZEK::Scene::Get()->spaces.front();
  ZEK::GameObject* object = AddObject(space, {0, 0, 0});
  object->GetComponent<ZEK::TransformComp>()->SetScale({6400, 6400});
  auto* map = object->AddComponent<ZEK::TileMap>();
  map->Start();
  map->SetGrid(100, 100, 6400, 6400);
  const char* const images[] = {"TileStone.png", "TileGrass.png", "TileEdge.png"};
  for (int row = 0; row < 100; ++row)
    for (int column = 0; column < 100; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = row + column + 1;
      tile->TextureName = images[(row + column) % 3];
      tile->Orientation = 90 * (row % 4);
      tile->texture =
          ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(ZEK::TileMap::kImageFolder + tile->TextureName);
    }
  auto* camera = AddObject(space, {0, 0, 20})->AddComponent<ZEK::Camera>();
  camera->SetTransform(camera->owner->GetComponent<ZEK::TransformComp>());
  camera->UpdateMatrices();
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->AddCamera(camera, space);
  ZEK::GameEditor::Get()->playing = state.range(0) != 0;
  TimeAgainstFloor(state, space, state.range(1) != 0, {".\\data\\Images\\TileStone.png", 64, false});
  ZEK::GameEditor::Destroy();
  Reset();
}

bool OpenWindow() {
  if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("Particles", 0, 0, kWidth, kHeight)) return false;
  ZEK::Window::Get()->clientWidth = kWidth;
  ZEK::Window::Get()->clientHeight = kHeight;
  if (!ZEK::Graphics::Get()->Initialize()) return false;
  ZEK::SetSwapInterval(0);
  ZEK::RegisterAssetImporters();
  ZEK::ResourceManager* manager = ZEK::ResourceManager::Get();
  manager->Load(ZEK::Renderable::kQuadModel, true);
  for (const char* image :
       {".\\data\\Images\\TileStone.png", ".\\data\\Images\\TileGrass.png", ".\\data\\Images\\TileEdge.png", kSpark})
    manager->Load(image, true);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  ZEKTest::EnterScratch();
  ZEKTest::InstallRecordingSink();
  const bool window = OpenWindow();
  if (window)
    benchmark::RegisterBenchmark("BM_DrawParticles", BM_DrawParticles)
        ->ArgNames({"particles", "batched"})
        ->ArgsProduct({{2000}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
  if (window)
    benchmark::RegisterBenchmark("BM_DrawTileMap", BM_DrawTileMap)
        ->ArgNames({"playing", "batched"})
        ->ArgsProduct({{0, 1}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime();
  if (!window) std::fprintf(stderr, "Particles: no OpenGL 3.3 window (run under Xvfb to measure drawing)\n");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // A GL error or a refused resource shows a box; the sink answered it, so say so here.
  for (const ZEKTest::RecordedBox& box : ZEKTest::RecordedBoxes())
    std::fprintf(stderr, "box: %s: %s\n", box.caption.c_str(), box.text.c_str());
  if (window) ZEK::DestroyGLWindow();
  return 0;
}
