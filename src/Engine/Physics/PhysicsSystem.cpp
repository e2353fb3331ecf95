/*
 * Keeps the list of bodies and runs the physics step. Bodies move first and the collision system
 * runs second, so it works with the positions of this step.
 */
#include "Engine/Physics/PhysicsSystem.h"

#include <algorithm>

#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/SingletonRegistry.h"

namespace ZEK {
namespace {
PhysicsSystem* liveInstance = nullptr;
}

PhysicsSystem::PhysicsSystem() { liveInstance = this; }

PhysicsSystem::~PhysicsSystem() {
  // The pointer names the instance constructed last, so an older one being destroyed must not
  // clear it.
  if (liveInstance == this) liveInstance = nullptr;
}

PhysicsSystem* PhysicsSystem::Get() { return RegistrySingleton<PhysicsSystem>(); }

PhysicsSystem* PhysicsSystem::Existing() { return liveInstance; }

void PhysicsSystem::AddBody(RigidBody* body) {
  if (std::find(bodies.begin(), bodies.end(), body) == bodies.end()) bodies.push_back(body);
}

void PhysicsSystem::RemoveBody(RigidBody* body) { std::erase(bodies, body); }

void PhysicsSystem::UpdateBodies() {
  // By index: a body's step never changes the list, but the list is public.
  for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->Update();
}

void RunPhysicsStep() {
  PhysicsSystem::Get()->UpdateBodies();
  CollisionSystem::Get()->Update();
}

}  // namespace ZEK
