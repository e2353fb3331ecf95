#pragma once
// PhysicsSystem lists every started RigidBody in start order, not owned. It is
// a registry singleton: Get creates it on first use and the SingletonRegistry
// deletes it. Bodies add themselves at start and remove themselves when
// destroyed; a level change empties the list without deleting bodies.
// RunPhysicsStep is the run loop's physics and collision step.
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

class RigidBody;

class PhysicsSystem : public IBase {
  ZEK_TYPE(PhysicsSystem, IBase)

 public:
  PhysicsSystem();
  ~PhysicsSystem() override;
  PhysicsSystem(const PhysicsSystem&) = delete;
  PhysicsSystem& operator=(const PhysicsSystem&) = delete;

  static PhysicsSystem* Get();
  // The instance when one exists, else null; never creates one (for destructors at shutdown).
  static PhysicsSystem* Existing();

  virtual bool Initialize() { return true; }

  // Appends body unless it is already listed.
  void AddBody(RigidBody* body);
  // Removes every entry of body.
  void RemoveBody(RigidBody* body);
  void ClearBodies() { bodies.clear(); }
  // IComp::Update of every listed body, in list order.
  void UpdateBodies();

  std::vector<RigidBody*> bodies;
};

// The run loop's step while playing and not paused: every body's Update, then CollisionSystem::Update.
void RunPhysicsStep();

}  // namespace ZEK
