#pragma once
// What the currency pickup (Evrin) and the heart and arrow pickups (Drops)
// share: one flight model and its JSON and inspector. A pickup launches in its
// OnLevelStart (the spawner runs it at once after placing the pickup; one
// placed in a level launches at level start): an arc with a random speed and
// angle, a 0.1 s pause, then it hovers until the player is within the pick-up
// distance and from then on homes in on the player. Touching the player's
// collider ("Player") collects it (no effect in "FirstRoom") and destroys it.
//
// Not registered itself: Evrin and Drops are. JSON: the IBase keys and the
// eight keys below as floating numbers; the read takes each key only when
// present. The player is held by handle; without one the pickup hovers.
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class ICollider;
class RigidBody;
class TransformComp;
}  // namespace ZEK

class Pickup : public ZEK::Behavior {
 public:
  // "speedMin", "speedMax", "angleMin", "angleMax", "gravity", "parabolaDuration",
  // "toPlayerSpeed", "pickUpDist".
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // The launch.
  void OnLevelStart() override;
  // The flight.
  void Update() override;
  // The collection.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void Inspect() override;

  float speedMin = 0.0f;  // launch speed range, world units per second
  float speedMax = 0.0f;
  float angleMin = 0.0f;  // launch direction range, degrees from +x, counter-clockwise
  float angleMax = 0.0f;
  float gravity = -9.8f;          // vertical acceleration of the arc
  float arcDuration = 0.0f;       // "parabolaDuration": seconds of the arc
  float homingSpeed = 50.0f;      // "toPlayerSpeed"
  float pickUpDistance = 200.0f;  // "pickUpDist": homing begins within it
  ZEK::Vector2 velocity;          // of the arc
  float age = 0.0f;               // seconds since launch
  float bobPhase = 0.0f;          // hover motion
  float bobSpeed = 0.0f;
  float bobAmplitude = 0.0f;
  bool homing = false;       // flies to the player for good
  ZEK::ObjectHandle player;  // "Player" of the first space, found at launch
  ZEK::TransformComp* ownTransform = nullptr;
  ZEK::RigidBody* body = nullptr;
  bool collected = false;  // taken by the player; destroyed, waiting for deletion

 protected:
  // One draw of Random15 as a fraction in [0, 1].
  static float DrawFraction();
  // "Player" of the first space, or null.
  static ZEK::GameObject* FindPlayerObject();
  // Outside "FirstRoom", where pickups vanish without an effect.
  static bool EffectsApply();
  // The event is the player touching this pickup, not yet collected.
  bool IsCollection(const ZEK::GameObject* object, const ZEK::ICollider* other) const;
  // Marks the pickup collected and destroys its object through the first space.
  void Collect();

 private:
  void Hover(float dt);
};

// Makes an object of the archetype in the scene's first space at position and runs the
// OnLevelStart of every behaviour on it at once (a pickup launches). Null, with nothing
// made, when the archetype is unknown or there is no space.
ZEK::GameObject* SpawnStarted(const std::string& archetype, const ZEK::Vector3& position);
