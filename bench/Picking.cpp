// One editor click over a level of 5,000 objects: the whole pick must stay under 1 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "Engine/Editor/EditorPicking.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace {

void BM_PickOverLevel(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<ZEK::GameObject*> objects;
  for (int i = 0; i < count; ++i) {
    auto* object = new ZEK::GameObject();
    ZEK::TransformComp* t = object->AddComponent<ZEK::TransformComp>();
    // A grid 100 wide and 50 deep at 50 unit steps: object 2450 is in column 50, row 24, at (2500,
    // 1200), exactly where the click lands. Boxes of 80 by 60 overlap their neighbours, so the
    // click has several candidates.
    t->world.position = {static_cast<float>(i % 100) * 50.0f, static_cast<float>(i / 100) * 50.0f};
    t->local.translation = {t->world.position.x, t->world.position.y, static_cast<float>(i % 7)};
    t->world.scale = {80.0f, 60.0f};
    t->world.rotation = static_cast<float>(i) * 0.1f;
    objects.push_back(object);
  }
  std::vector<ZEK::GameObject*> picked;
  for (auto _ : state) {
    // Emptied for each click so that every iteration starts alike.
    picked.clear();
    benchmark::DoNotOptimize(ZEK::PickAt(objects, 2500.0f, 1200.0f, picked));
  }
  // These objects were never added to a space, so they are deleted here.
  for (ZEK::GameObject* object : objects) delete object;
}

BENCHMARK(BM_PickOverLevel)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
