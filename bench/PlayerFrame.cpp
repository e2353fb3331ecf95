// One play frame of a room with the player: the player from the committed
// archetype (controller, animation controller and skeleton, depth orderer),
// the camera following it, the HUD it draws into, and 40 active colliders
// (the player's, 7 more movers and 32 walls and props), while the player
// walks back and forth and strikes now and then. Measured: every behaviour's
// update and late update, the spaces' deletions and transforms, the bodies
// and the collision pass. Target: at most 0.5 ms a frame, an absolute figure
// (the frame has no cheaper twin to compare with); the same room without the
// player is measured beside it to show the player's share.
#include <benchmark/benchmark.h>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Game/InstallGame.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/PlayerController.h"
#include "Platform/Random.h"

namespace {

using namespace ZEK;

float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Random15()) / kRandomMax; }

GameObject* AddObject(Space* space, const char* name, float x, float y, float w, float h) {
  auto* object = new GameObject();
  object->SetName(name);
  object->space = space;
  space->AddChild(object);
  space->RegisterObject(object);
  auto* t = object->AddComponent<TransformComp>();
  t->SetName("Transform");
  t->Start();
  t->SetPosition({x, y, 1});
  t->SetScale({w, h});
  return object;
}

void AddCollider(GameObject* object, const char* id, bool isStatic) {
  auto* c = object->AddComponent<ICollider>();
  c->SetName("Collider");
  c->SetCollisionId(id);
  c->shape = kShapeAABB;
  c->isStatic = isStatic;
  c->Start();
  if (isStatic) return;
  auto* b = object->AddComponent<RigidBody>();
  b->SetName("RigidBody");
  b->velocity = {Uniform(-50, 50), Uniform(-50, 50)};
  b->Start();
}

// A fresh level: the room's 39 other colliders, and the player with its camera and HUD.
void BuildRoom(bool withPlayer) {
  Scene::Get()->Reset();
  LogicSystem::Get()->RemoveAll();
  PhysicsSystem::Get()->ClearBodies();
  CollisionSystem::Destroy();
  SetUpCollisionSystem();
  SeedRandom15(7);
  Space* main = Scene::Get()->FirstSpace();
  const char* movers[] = {"SatyrCol", "SkeletonCol", "Fury", "RangedCyclops", "SkBone", "Beam", "featherAttack"};
  for (const char* id : movers)
    AddCollider(AddObject(main, id, Uniform(-1500, 1500), Uniform(-800, 800), 60, 90), id, false);
  for (int i = 0; i < 32; ++i)
    AddCollider(AddObject(main, "Wall", Uniform(-2000, 2000), Uniform(-1000, 1000), Uniform(50, 400), Uniform(50, 400)),
                i % 4 ? "Wall" : "prop", true);
  if (!withPlayer) return;
  Space* hud = Scene::Get()->AddSpace("HUD");
  AddObject(hud, "Health", -170, 119, 100, 7)->AddComponent<Renderable>()->Start();
  GameObject* camera = AddObject(main, "camera1", 0, 0, 1, 1);
  camera->AddComponent<Camera>()->Start();
  camera->AddComponent<CameraController>();
  ArchetypeManager::Get()->InstantiateAt(main, {0, 0, 10}, "Player");
  LogicSystem::Get()->StartLevel();
}

// Walks right and left a second at a time and strikes every second and a half.
void ScriptInput(long frame) {
  Input* input = Input::Get();
  input->keys['D'] = (frame / 60) % 2 == 0 ? 1 : 0;
  input->keys['A'] = (frame / 60) % 2 == 1 ? 1 : 0;
  input->keys[' '] = frame % 90 == 0 ? 1 : 0;
  input->StepStates();
}

void RunFrame() {
  for (Space* space : Scene::Get()->GetSpaces()) space->Update();
  LogicSystem* logic = LogicSystem::Get();
  logic->ForEachBehavior([](Behavior* b) {
    if (b->enabled) b->Update();
  });
  logic->ForEachBehavior([](Behavior* b) { b->LateUpdate(); });
  RunPhysicsStep();
}

bool Striking() {
  GameObject* player = Scene::Get()->FirstSpace()->FindObject("Player");
  auto* controller = player ? player->GetComponent<PlayerController>() : nullptr;
  return controller && controller->attacking;
}

void SetUpGame() {
  static bool done = false;
  if (done) return;
  done = true;
  InstallGame();
  RegisterCreators();
  RegisterAssetImporters();
  ResourceManager::Get()->Load(".\\data\\Spine\\Main_char.anim", true);
  ArchetypeManager::Get()->LoadArchetypeList();
  GameEditor::Get()->playing = true;
  GameEditor::Get()->levelPath = "data/Levels/Bench.json";
  FRC::Get()->frameTime = 1.0 / 60.0;
  FRC::Get()->frameRate = 60.0;
}

void RoomFrame(benchmark::State& state, bool withPlayer) {
  SetUpGame();
  BuildRoom(withPlayer);
  long frame = 0, strikes = 0;
  for (auto _ : state) {
    ScriptInput(frame++);
    RunFrame();
    if (frame % 90 == 10 && Striking()) ++strikes;
  }
  state.counters["colliders"] = static_cast<double>(CollisionSystem::Get()->DynamicColliders().size() +
                                                    CollisionSystem::Get()->StaticColliders().size());
  // The player really played: its skeleton posed, its states moved through.
  if (GameObject* player = Scene::Get()->FirstSpace()->FindObject("Player")) {
    auto* animation = player->GetComponent<SkeletonAnimComp>();
    state.counters["skeleton"] = animation && animation->skeleton ? 1 : 0;
    state.counters["strikes"] = static_cast<double>(strikes);
  }
  Scene::Get()->Reset();
  LogicSystem::Get()->RemoveAll();
}

void BM_RoomFrameWithPlayer(benchmark::State& state) { RoomFrame(state, true); }
void BM_RoomFrameWithoutPlayer(benchmark::State& state) { RoomFrame(state, false); }

BENCHMARK(BM_RoomFrameWithPlayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoomFrameWithoutPlayer)->Unit(benchmark::kMicrosecond);

}  // namespace
