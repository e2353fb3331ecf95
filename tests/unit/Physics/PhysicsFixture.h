/*
 * Gives each test its own collision world and takes it down again. The collision system, the
 * physics system and the event dispatcher are reached through global accessors, so state left by
 * one test would leak into the next unless SetUp and TearDown reset it. A test describes objects
 * with a spec, has Make build and start them, calls Update on the system and then reads positions,
 * velocities and the log. The log is filled by the dispatcher while Update runs, so its handler
 * can change the world in the middle of a pass.
 */
#pragma once
// A small world for the physics tests: objects with a transform, a collider
// and optionally a body, a fresh collision system with the run loop's tests,
// and a log of the collision events in delivery order.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/Events.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace PhysicsTest {

using namespace ZEK;

// One side's view of a contact: the object that was told and the collider it met. Neither pointer
// is owned, and either may dangle once a test deletes things, so compare them only.
struct LoggedEvent {
  std::string kind;  // "started", "persisted" or "exit"
  GameObject* object;
  ICollider* other;
};

// Records every collision event; onEvent runs after recording (may destroy things).
class EventLog : public Listener {
 public:
  EventLog() {
    for (const TypeInfo* t : Types()) EventDispatcher::Get()->Subscribe(this, *t);
  }
  // The dispatcher outlives the log and would otherwise keep a pointer to a dead listener.
  ~EventLog() override {
    for (const TypeInfo* t : Types()) EventDispatcher::Get()->Unsubscribe(this, *t);
  }
  // The casts pick the kind, and only the two pointers are copied out; the event itself is not
  // kept.
  void HandleEvent(Event* e) override {
    if (auto* s = dynamic_cast<OnCollisionStartedEvent*>(e)) Add("started", s->object, s->other);
    if (auto* p = dynamic_cast<OnCollisionPersistedEvent*>(e)) Add("persisted", p->object, p->other);
    if (auto* x = dynamic_cast<OnCollisionExitEvent*>(e)) Add("exit", x->object, x->other);
  }
  // The kinds logged since the last call, then cleared.
  std::vector<std::string> Take() {
    std::vector<std::string> kinds;
    for (const LoggedEvent& e : events) kinds.push_back(e.kind);
    events.clear();
    return kinds;
  }

  std::vector<LoggedEvent> events;
  // The handler gets a reference into events, which holds only until that vector grows or is
  // cleared.
  std::function<void(const LoggedEvent&)> onEvent;

 private:
  static std::vector<const TypeInfo*> Types() {
    return {&TypeInfo::Of<OnCollisionStartedEvent>(), &TypeInfo::Of<OnCollisionPersistedEvent>(),
            &TypeInfo::Of<OnCollisionExitEvent>()};
  }
  void Add(const char* kind, GameObject* object, ICollider* other) {
    events.push_back({kind, object, other});
    if (onEvent) onEvent(events.back());
  }
};

// Tests fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks its callers.
struct ObjectSpec {
  float x = 0, y = 0, z = 0;
  float w = 4, h = 4;
  ColliderShape shape = kShapeAABB;
  std::string group = "Default";
  bool body = false;
  bool isStatic = false;
  bool ghost = false;
  bool transform = true;
};

class PhysicsWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    // Another test may have left an instance behind; destroying it first makes Get build a new
    // one, which then needs its pair tests registered again.
    CollisionSystem::Destroy();
    system = CollisionSystem::Get();
    RegisterCollisionTests(*system);
    system->iterations = 3;
    PhysicsSystem::Get()->ClearBodies();
  }
  void TearDown() override {
    // The objects go first, while the system their colliders belong to still exists.
    objects.clear();
    CollisionSystem::Destroy();
    PhysicsSystem::Get()->ClearBodies();
  }

  // Components are configured before Start is called on them, and the collider starts last. The
  // order of the Make calls matters to tests that expect events or contacts in a given order.
  GameObject* Make(const ObjectSpec& s) {
    auto object = std::make_unique<GameObject>();
    if (s.transform) {
      auto* t = object->AddComponent<TransformComp>();
      t->SetName("Transform");
      t->SetPosition(Vector3{s.x, s.y, s.z});
      t->SetScale(Vector2{s.w, s.h});
    }
    auto* c = object->AddComponent<ICollider>();
    c->SetName("Collider");
    c->shape = s.shape;
    c->collisionId = s.group;
    c->isStatic = s.isStatic;
    c->isGhost = s.ghost;
    if (s.body) {
      auto* b = object->AddComponent<RigidBody>();
      b->SetName("RigidBody");
      b->Start();
    }
    c->Start();
    // The vector owns the object through a pointer, so the returned address stays valid when later
    // calls make the vector grow.
    objects.push_back(std::move(object));
    return objects.back().get();
  }

  // The lookup strings are type names, not the names that Make sets.
  static ICollider* Collider(GameObject* o) { return dynamic_cast<ICollider*>(o->FindComponent("ICollider")); }
  static RigidBody* Body(GameObject* o) { return dynamic_cast<RigidBody*>(o->FindComponent("RigidBody")); }
  static TransformComp* Transform(GameObject* o) {
    return dynamic_cast<TransformComp*>(o->FindComponent("TransformComp"));
  }
  // Needs an object with a transform, as the result of the lookup is not checked.
  static float X(GameObject* o) { return Transform(o)->world.position.x; }
  static float Y(GameObject* o) { return Transform(o)->world.position.y; }

  CollisionSystem* system = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects;
  EventLog log;
};

}  // namespace PhysicsTest
