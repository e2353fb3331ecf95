#pragma once
// The fury's feather, on an object made from the archetype "featherAttack"
// (collider "featherAttack"). The fury runs its OnLevelStart at once after
// making it: it takes the direction to the player at that moment and flies
// straight along it at Speed, turned to point that way, until it touches the player, a wall or the
// player's shield, or until LifeTime is over; then it destroys its object. It
// hurts nobody itself: the player's hit handling takes its Damage. No player:
// it stays where it was made until its time is over. JSON: the IBase keys,
// "Speed", "LifeTime" and "Damage".
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class RigidBody;
class TransformComp;
}  // namespace ZEK

class furyAttack : public ZEK::Behavior {
  ZEK_TYPE(furyAttack, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Aims at the player.
  void OnLevelStart() override;
  void Update() override;
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void Inspect() override;

  float Damage = 5.0f;  // health the player loses on contact
  ZEK::RigidBody* body = nullptr;
  ZEK::TransformComp* transform = nullptr;
  float lifeTimer = 0.0f;  // seconds since the feather was made
  float LifeTime = 2.0f;
  float Speed = 50.0f;
  ZEK::Vector2 direction;    // unit vector of the flight, fixed at level start
  ZEK::ObjectHandle player;  // "Player", whose position the feather aims at
};
