// One frame of a room's fight: the director and 12 enemies (three of each kind,
// made from their archetypes) around a player who stands still, with the
// physics and collision pass between frames so the fight runs as in play. Timed:
// the enemies' behaviours, their animation controllers and the director.
// Target: at most 0.5 ms per frame. The baseline runs the same calls with the
// enemies inactive, so the ratio shows what the enemies' own work costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyAnimController.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/RoomEnemy.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/InstallGame.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Platform/Random.h"
#include "Scratch.h"

namespace {

using ZEK::GameObject;

GameObject* Add(ZEK::Space* space, const char* name, const ZEK::Vector3& at, const ZEK::Vector2& scale) {
  auto* object = new GameObject();
  object->SetName(name);
  object->space = space;
  space->AddChild(object);
  space->RegisterObject(object);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->Start();
  transform->SetPosition(at);
  transform->SetScale(scale);
  return object;
}

template <class T>
T* Start(GameObject* object) {
  T* component = object->AddComponent<T>();
  component->Initialize();
  component->Start();
  return component;
}

// The fighting room: what the frame updates, in the order the run loop would.
struct Fight {
  std::vector<ZEK::Behavior*> timed;  // the director, every enemy and every controller
  EnemyDirector* director = nullptr;

  explicit Fight(bool enemiesActive) {
    ZEK::InstallGame();
    ZEK::RegisterCreators();
    ZEK::GameEditor::Get()->playing = true;
    ZEK::LogicSystem::Get()->RemoveAll();
    ZEK::PhysicsSystem::Get()->ClearBodies();
    ZEK::CollisionSystem::Destroy();
    ZEK::Scene::Get()->Reset();
    ZEK::SetUpCollisionSystem();
    ZEK::FRC::Get()->frameTime = 1.0 / 60.0;
    ZEK::SeedRandom15(3);
    ResetProgression();
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
    ZEK::Space* main = ZEK::Scene::Get()->FirstSpace();

    GameObject* room = Add(main, "BL1_1", {0, 0, 0}, {4000, 2000});
    Start<Generator::DefaultRooms>(room);
    director = Start<EnemyDirector>(room);
    timed.push_back(director);
    GameObject* playerObject = Add(main, "Player", {0, 0, 1}, {100, 150});
    Start<ZEK::RigidBody>(playerObject);
    auto* collider = playerObject->AddComponent<ZEK::ICollider>();
    collider->SetCollisionId("Player");
    collider->Start();
    Start<PlayerController>(playerObject)->currentRoom = ZEK::ObjectHandle(room);
    Start<CameraController>(Add(main, "camera1", {}, {1, 1}));

    const char* kinds[] = {"Skeleton", "Satyr", "RangedCyclops", "Fury"};
    for (int i = 0; i < 12; ++i) {
      const float angle = 0.5236f * static_cast<float>(i);
      const ZEK::Vector3 at{320.0f * std::cos(angle), 220.0f * std::sin(angle), 1.0f};
      GameObject* enemy = ZEK::ArchetypeManager::Get()->InstantiateAt(main, at, kinds[i % 4]);
      if (!enemy) continue;
      room->AddChild(enemy);
      RoomEnemy* behaviour = RoomEnemy::Of(enemy);
      behaviour->OnLevelStart();
      behaviour->active = enemiesActive;
      timed.push_back(behaviour);
      for (ZEK::IComp* component : enemy->components)
        if (auto* controller = dynamic_cast<EnemyAnimController*>(component)) timed.push_back(controller);
    }
  }
  ~Fight() {
    ZEK::LogicSystem::Get()->RemoveAll();
    ZEK::Scene::Get()->Reset();
  }

  // The timed part of a frame, in seconds; then the rest of the frame.
  double Frame() {
    const auto start = std::chrono::steady_clock::now();
    for (ZEK::Behavior* behaviour : timed) behaviour->Update();
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    for (ZEK::Space* space : ZEK::Scene::Get()->spaces) space->Update();
    ZEK::RunPhysicsStep();
    return spent.count();
  }
};

void Run(benchmark::State& state, bool enemiesActive) {
  Fight fight(enemiesActive);
  if (fight.timed.size() != 1 + 12 * 2) {
    state.SkipWithError("the enemy archetypes are missing");
    return;
  }
  for (int warm = 0; warm < 120; ++warm) fight.Frame();
  double attackers = 0.0;
  for (auto _ : state) {
    state.SetIterationTime(fight.Frame());
    attackers += static_cast<double>(fight.director->attacking.size());
  }
  state.counters["updates"] = static_cast<double>(fight.timed.size());
  state.counters["attackers"] = attackers / static_cast<double>(state.iterations());  // the fight is on
  state.counters["budget_ms"] = 0.5;
}

void BM_EnemyFrame(benchmark::State& state) { Run(state, true); }
void BM_EnemyFrameBaseline(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_EnemyFrameBaseline)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);
BENCHMARK(BM_EnemyFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(3000);

}  // namespace
