#pragma once
// A pickup icon of the HUD: a small sprite in "HUD" that belongs to a counter
// ("evrinHUD" for "HudEvrin", "arrowHUD" for "HudArrow", "Heart 1" for any
// other name) and is built to fly there on its rigid body and vanish. Nothing
// starts a flight yet: at level start the icon hides itself, and while idle
// it stays hidden, parked at (0, 0, 10) once its name is one of the three.
// No JSON keys of its own; it owns nothing (the counter is held by handle).
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class Renderable;
class RigidBody;
class TransformComp;
}  // namespace ZEK

class HudDrops : public ZEK::Behavior {
  ZEK_TYPE(HudDrops, ZEK::Behavior)

 public:
  // Links the own components and the counter; hides the icon.
  void OnLevelStart() override;
  // The flight step while flying, then the arrival test.
  void Update() override;
  void Inspect() override;

  float velocity = 50000.0f;                  // flight speed factor ("Velocity" in the inspector; not saved)
  bool flying = false;                        // on its way to its counter
  ZEK::Vector2 offset;                        // the counter's world position minus the icon's, at the last step
  ZEK::Renderable* iconRenderable = nullptr;  // own
  ZEK::TransformComp* iconTransform = nullptr;
  ZEK::RigidBody* iconBody = nullptr;
  ZEK::ObjectHandle target;  // the counter's object in "HUD"

 private:
  // Towards the counter: offset refreshed, the body's velocity set along it.
  void FlightStep();
};
