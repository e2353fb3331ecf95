#pragma once
// A small side-view mover, unrelated to PlayerController: it walks its object
// left and right on the horizontal axis at a fixed 150 units per second, jumps
// with Space (an impulse on a non-static body; gravity brings it down) and
// turns the sprite to face its way. Any object with a RigidBody and a
// TransformComp can carry it; without them it does nothing. Owns nothing.
#include "Engine/Logic/Behavior.h"

class Emitter;

namespace ZEK {
class RigidBody;
class TransformComp;
}  // namespace ZEK

class PlayerBehavior : public ZEK::Behavior {
  ZEK_TYPE(PlayerBehavior, ZEK::Behavior)

 public:
  // "Speed", stored and kept in the level file; the movement does not use it.
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Update() override;
  void Inspect() override;
  // Finds the own RigidBody, TransformComp and Emitter.
  void OnLevelStart() override;

  ZEK::RigidBody* body = nullptr;
  ZEK::TransformComp* transform = nullptr;
  Emitter* emitter = nullptr;  // found, not used
  float speed = 10.0f;
};
