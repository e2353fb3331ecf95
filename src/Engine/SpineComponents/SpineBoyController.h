#pragma once
// Drives the sample character from keyboard and mouse: idle, run ('A'/'D')
// and jump (Space, from idle) on track 0; while the right mouse button is
// held, "aim" on track 1 with the bone "crosshair" following the cursor.
// A jump ends when any animation completes while jumping (the state's
// listener callback). Missing animations or bone are skipped; without a
// skeleton the controller is inert. Siblings are not owned; the listener is
// taken back at Shutdown. Its SkeletonAnimComp must start before it.
#include "Engine/Logic/StateMachine.h"
#include "Engine/SpineComponents/SpineBehavior.h"

namespace ZEK {

class SpineBoyController : public SpineBehavior {
  ZEK_TYPE(SpineBoyController, Behavior)

 public:
  enum MoveState { kIdle = 0, kJump = 1, kRun = 2 };
  enum AimState { kNotAiming = 0, kAiming = 3 };

  SpineBoyController() = default;
  ~SpineBoyController() override = default;

  void Start() override;
  void Update() override;
  void callback(spine::AnimationState* state, spine::EventType type, spine::TrackEntry* entry,
                spine::Event* event) override;

  StateMachine<SpineBoyController> movement;
  StateMachine<SpineBoyController> aim;

 private:
  void EnterIdle();
  void UpdateIdle();
  void EnterRun();
  void UpdateRun();
  void EnterJump();
  void UpdateNotAiming();
  void EnterAim();
  void UpdateAim();
  void ExitAim();
  // Moves the "crosshair" bone to the cursor, taken as a world point.
  void MoveCrosshair();
};

}  // namespace ZEK
