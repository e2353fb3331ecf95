#pragma once
// RigidBody moves its owner by velocity and acceleration: a point mass with an
// inverse mass (0 makes it immovable), a drag factor applied once per step and
// optional gravity. Start lists it in the PhysicsSystem once; the destructor
// takes it out. Fields are public: behaviours steer by writing velocity and the
// collision pass reads inverseMass and isStatic and writes velocity. A body
// whose owner has no TransformComp is never integrated.
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class TransformComp;

class RigidBody : public IComp {
  ZEK_TYPE(RigidBody, IComp)

 public:
  static constexpr float kGravityY = -98.0f;

  RigidBody() = default;
  ~RigidBody() override;
  RigidBody(const RigidBody&) = delete;
  RigidBody& operator=(const RigidBody&) = delete;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  // One step with the FRC's frame time, when enabled and active.
  void Update() override;
  void Inspect() override;

  // One explicit step of dt seconds; nothing for an immovable, static or transform-less body.
  void Integrate(float dt);

  TransformComp* transform = nullptr;
  float inverseMass = 1.0f;
  Vector2 velocity;
  Vector2 previousPosition;
  Vector2 acceleration;
  float drag = 0.99f;
  bool isStatic = false;
  bool hasGravity = false;
};

}  // namespace ZEK
