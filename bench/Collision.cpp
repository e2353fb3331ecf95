// CollisionSystem::Update on generated scenes, each beside a whole Box2D step
// of the same scene (when Box2D is installed): the same static and dynamic
// bodies, shapes, velocities and pair filters (a policy-0 pair never meets).
//   GeneratedLevel: 500 colliders in rooms of 40, only the first room active.
//   CrowdedRoom/N: N dynamic colliders among 300 static ones.
// Each iteration is one frame: bodies move for 1/60 s untimed, then the pass
// (or the Box2D step) is timed. Every 240 frames both scenes are built again,
// untimed, so that they stay as crowded as they began.
// Targets: each case at most the Box2D step's time; CrowdedRoom/1000 at most
// 4 times CrowdedRoom/300.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Random.h"
#include "Scratch.h"

#ifdef ZEK_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

namespace {

using namespace ZEK;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesPerBuild = 240;

float Uniform(float lo, float hi) { return lo + (hi - lo) * static_cast<float>(Random15()) / kRandomMax; }

struct BodySpec {
  float x, y, w, h;
  ColliderShape shape;
  bool isStatic;
  const char* group;
  float vx = 0.0f, vy = 0.0f;
  bool active = true;
};

BodySpec Mover(float x, float y, float w, float h, ColliderShape shape, const char* group) {
  BodySpec s{x, y, w, h, shape, false, group};
  s.vx = Uniform(-50, 50);
  s.vy = Uniform(-50, 50);
  return s;
}

// Rooms of 40 colliders: 8 movers (player, enemies, attacks) and 32 walls and props.
std::vector<BodySpec> GeneratedLevel() {
  SeedRandom15(7);
  std::vector<BodySpec> specs;
  const char* movers[] = {"Player", "SatyrCol", "SkeletonCol", "Fury", "Attack", "arrow", "SkBone", "Beam"};
  for (int i = 0; i < 500; ++i) {
    int room = i / 40, slot = i % 40;
    float ox = room * 4000.0f;
    BodySpec s = slot < 8 ? Mover(ox + Uniform(-1500, 1500), Uniform(-800, 800), 60, 90,
                                  slot % 3 == 0 ? kShapeCircle : kShapeAABB, movers[slot])
                          : BodySpec{ox + Uniform(-2000, 2000), Uniform(-1000, 1000), Uniform(50, 400),
                                     Uniform(50, 400),          kShapeAABB,           true,
                                     slot % 4 ? "Wall" : "prop"};
    s.active = room == 0;
    specs.push_back(s);
  }
  return specs;
}

std::vector<BodySpec> CrowdedRoom(int dynamicCount) {
  SeedRandom15(7);
  std::vector<BodySpec> specs;
  const ColliderShape shapes[] = {kShapeCircle, kShapeOBB, kShapeAABB};
  for (int i = 0; i < dynamicCount; ++i)
    specs.push_back(Mover(Uniform(-3000, 3000), Uniform(-3000, 3000), 60, 60, shapes[i % 3], "Default"));
  for (int i = 0; i < 300; ++i)
    specs.push_back(
        {Uniform(-3000, 3000), Uniform(-3000, 3000), Uniform(40, 300), Uniform(40, 300), kShapeAABB, true, "Wall"});
  return specs;
}

// The engine's side: objects with a transform, a collider and (when dynamic) a body.
class EngineScene {
 public:
  explicit EngineScene(const std::vector<BodySpec>& specs) {
    CollisionSystem::Destroy();
    CollisionSystem* system = CollisionSystem::Get();
    RegisterCollisionTests(*system);
    system->iterations = 3;
    system->LoadCollisionTable(CollisionSystem::kTablePath);
    for (const BodySpec& s : specs) Add(s);
  }
  ~EngineScene() {
    objects.clear();
    CollisionSystem::Destroy();
  }

  void Move() {
    for (RigidBody* b : bodies)
      if (b->enabled && b->active) b->Integrate(kFrame);
  }
  void Step() { CollisionSystem::Get()->Update(); }
  std::size_t Contacts() const { return CollisionSystem::Get()->CurrentContacts().size(); }

 private:
  void Add(const BodySpec& s) {
    auto object = std::make_unique<GameObject>();
    auto* t = object->AddComponent<TransformComp>();
    t->SetName("Transform");
    t->SetPosition(Vector3{s.x, s.y, 0.0f});
    t->SetScale(Vector2{s.w, s.h});
    auto* c = object->AddComponent<ICollider>();
    c->SetName("Collider");
    c->shape = s.shape;
    c->isStatic = s.isStatic;
    c->collisionId = s.group;
    if (!s.isStatic) {
      auto* b = object->AddComponent<RigidBody>();
      b->SetName("RigidBody");
      b->transform = t;
      b->velocity = Vector2{s.vx, s.vy};
      bodies.push_back(b);
    }
    c->Start();
    if (!s.active) object->SetActive(false);
    objects.push_back(std::move(object));
  }

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<RigidBody*> bodies;
};

// Frames of one scene kind, built again every kFramesPerBuild frames. The
// contacts counter is the touching pairs per frame: with the area fixed they
// grow faster than the number of colliders.
template <class SceneKind>
void RunFrames(benchmark::State& state, const std::vector<BodySpec>& specs) {
  auto scene = std::make_unique<SceneKind>(specs);
  int frame = 0;
  double contacts = 0.0;
  bool stepped = false;
  for (auto _ : state) {
    state.PauseTiming();
    if (stepped) contacts += static_cast<double>(scene->Contacts());  // the last frame's
    if (++frame == kFramesPerBuild) {
      frame = 0;
      scene.reset();
      scene = std::make_unique<SceneKind>(specs);
    }
    scene->Move();
    state.ResumeTiming();
    scene->Step();
    stepped = true;
  }
  state.counters["contacts"] = benchmark::Counter(contacts, benchmark::Counter::kAvgIterations);
}

void BM_GeneratedLevel(benchmark::State& state) { RunFrames<EngineScene>(state, GeneratedLevel()); }
BENCHMARK(BM_GeneratedLevel)->Unit(benchmark::kMicrosecond);

void BM_CrowdedRoom(benchmark::State& state) {
  RunFrames<EngineScene>(state, CrowdedRoom(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_CrowdedRoom)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

#ifdef ZEK_HAVE_BOX2D

// The same scene in Box2D: static bodies for static colliders, dynamic ones
// for the rest, a category bit per group and masks from the collision table.
class Box2DScene {
 public:
  explicit Box2DScene(const std::vector<BodySpec>& specs) : world(b2Vec2(0.0f, 0.0f)) {
    CollisionSystem table;
    table.LoadCollisionTable(CollisionSystem::kTablePath);
    for (const BodySpec& s : specs) bits.emplace(s.group, 0);
    std::uint16_t next = 1;
    for (auto& [group, bit] : bits) bit = next, next = static_cast<std::uint16_t>(next << 1);
    for (const auto& [group, bit] : bits)
      for (const auto& [other, otherBit] : bits)
        if (table.GetPolicy(group, other) != kPolicyIgnore) masks[group] |= otherBit;
    for (const BodySpec& s : specs) Add(s);
  }

  void Move() {}  // the step moves the bodies itself
  void Step() { world.Step(kFrame, 8, 3); }
  std::size_t Contacts() {
    std::size_t touching = 0;
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) touching += c->IsTouching() ? 1 : 0;
    return touching;
  }

 private:
  void Add(const BodySpec& s) {
    b2BodyDef def;
    def.type = s.isStatic ? b2_staticBody : b2_dynamicBody;
    def.position.Set(s.x, s.y);
    def.linearVelocity.Set(s.vx, s.vy);
    def.enabled = s.active;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fixture;
    if (s.shape == kShapeCircle) {
      circle.m_radius = s.w * 0.5f;
      fixture.shape = &circle;
    } else {
      box.SetAsBox(s.w * 0.5f, s.h * 0.5f);
      fixture.shape = &box;
    }
    fixture.density = 1.0f;
    fixture.filter.categoryBits = bits[s.group];
    fixture.filter.maskBits = masks[s.group];
    body->CreateFixture(&fixture);
  }

  b2World world;
  std::map<std::string, std::uint16_t> bits, masks;
};

void BM_Box2DGeneratedLevel(benchmark::State& state) { RunFrames<Box2DScene>(state, GeneratedLevel()); }
BENCHMARK(BM_Box2DGeneratedLevel)->Unit(benchmark::kMicrosecond);

void BM_Box2DCrowdedRoom(benchmark::State& state) {
  RunFrames<Box2DScene>(state, CrowdedRoom(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Box2DCrowdedRoom)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);

#endif

}  // namespace
