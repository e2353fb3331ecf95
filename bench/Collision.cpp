// CollisionSystem::Update on two scenes: (a) a generated level, 500 colliders
// of which only the 40 of the active room take part; (b) 300 active dynamic
// colliders among 300 static ones. Targets: (a) 0.3 ms, (b) 5 ms per pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Random.h"
#include "Scratch.h"

namespace {

using namespace ZEK;

float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Random15()) / kRandomMax; }

struct Scene {
  std::vector<std::unique_ptr<GameObject>> objects;

  GameObject* Add(float x, float y, float w, float h, ColliderShape shape, bool isStatic, const char* group) {
    auto object = std::make_unique<GameObject>();
    auto* t = object->AddComponent<TransformComp>();
    t->SetName("Transform");
    t->SetPosition(Vector3{x, y, 0.0f});
    t->SetScale(Vector2{w, h});
    auto* c = object->AddComponent<ICollider>();
    c->SetName("Collider");
    c->shape = shape;
    c->isStatic = isStatic;
    c->collisionId = group;
    if (!isStatic) {
      auto* b = object->AddComponent<RigidBody>();
      b->SetName("RigidBody");
      b->velocity = Vector2{Uniform(-50, 50), Uniform(-50, 50)};
    }
    c->Start();
    objects.push_back(std::move(object));
    return objects.back().get();
  }
};

void Prepare() {
  CollisionSystem::Destroy();
  CollisionSystem* system = CollisionSystem::Get();
  RegisterCollisionTests(*system);
  system->iterations = 3;
  system->LoadCollisionTable(CollisionSystem::kTablePath);
  SeedRandom15(7);
}

// Rooms of 40 colliders: 8 movers (player, enemies, attacks) and 32 walls and props.
void BM_GeneratedLevel(benchmark::State& state) {
  Prepare();
  Scene scene;
  const char* movers[] = {"Player", "SatyrCol", "SkeletonCol", "Fury", "Attack", "arrow", "SkBone", "Beam"};
  for (int i = 0; i < 500; ++i) {
    int room = i / 40, slot = i % 40;
    float ox = room * 4000.0f;
    bool mover = slot < 8;
    GameObject* o = mover ? scene.Add(ox + Uniform(-1500, 1500), Uniform(-800, 800), 60, 90,
                                      slot % 3 == 0 ? kShapeCircle : kShapeAABB, false, movers[slot])
                          : scene.Add(ox + Uniform(-2000, 2000), Uniform(-1000, 1000), Uniform(50, 400),
                                      Uniform(50, 400), kShapeAABB, true, slot % 4 ? "Wall" : "prop");
    if (room != 0) o->SetActive(false);
  }
  for (auto _ : state) CollisionSystem::Get()->Update();
  scene.objects.clear();
}
BENCHMARK(BM_GeneratedLevel)->Unit(benchmark::kMicrosecond);

void BM_CrowdedRoom(benchmark::State& state) {
  Prepare();
  Scene scene;
  for (int i = 0; i < 300; ++i)
    scene.Add(Uniform(-3000, 3000), Uniform(-3000, 3000), 60, 60,
              i % 3 == 0   ? kShapeCircle
              : i % 3 == 1 ? kShapeOBB
                           : kShapeAABB,
              false, "Default");
  for (int i = 0; i < 300; ++i)
    scene.Add(Uniform(-3000, 3000), Uniform(-3000, 3000), Uniform(40, 300), Uniform(40, 300), kShapeAABB, true, "Wall");
  for (auto _ : state) CollisionSystem::Get()->Update();
  scene.objects.clear();
}
BENCHMARK(BM_CrowdedRoom)->Unit(benchmark::kMillisecond);

}  // namespace
