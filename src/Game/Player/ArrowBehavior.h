#pragma once
// The crossbow bolt, on an object made from the archetype "arrow" (sprite,
// RigidBody, collider and this behaviour). The player runs its OnLevelStart at
// once after making it: it flies along the player's facing at 600 units per
// second, is destroyed after about a second, and at once when it touches any
// collider. What it does to what it touches is the touched object's business.
// No JSON keys of its own. Owns nothing; the player is held by handle.
#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class RigidBody;
class TransformComp;
}  // namespace ZEK

class ArrowBehavior : public ZEK::Behavior {
  ZEK_TYPE(ArrowBehavior, ZEK::Behavior)

 public:
  void Update() override;
  void Inspect() override;
  // Finds the player and the own components; sets the velocity from the player's facing.
  void OnLevelStart() override;
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  ZEK::RigidBody* body = nullptr;
  ZEK::TransformComp* transform = nullptr;
  float elapsed = 0.0f;  // seconds flown
  int life = 1;          // seconds of flight, as a factor of dt times the frame rate
  float speed = 600.0f;
  ZEK::ObjectHandle player;  // "Player", whose world x scale gives the facing
};
