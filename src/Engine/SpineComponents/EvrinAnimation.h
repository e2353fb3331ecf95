#pragma once
// The animated currency icon: at every level start it poses the object's
// skeleton, tints its drawer red and plays "Flame" looped on track 0 at a
// speed of its own, drawn from Random15 (0.5 to 1.6 times normal). It listens
// to the animation state and ignores what it hears. A missing
// SkeletonAnimComp, skeleton or "Flame" leaves the icon still; a missing
// SkeletonRenderable skips the tint. Siblings are not owned; the listener is
// taken back at Shutdown.
#include "Engine/Logic/StateMachine.h"
#include "Engine/SpineComponents/SpineBehavior.h"

namespace ZEK {

class EvrinAnimation : public SpineBehavior {
  ZEK_TYPE(EvrinAnimation, Behavior)

 public:
  EvrinAnimation() = default;
  ~EvrinAnimation() override = default;

  // The flame's speed for a draw r of Random15.
  static float FlameSpeed(int r) { return static_cast<float>(r) / 32767.0f * 1.1f + 0.5f; }

  void Update() override;
  void OnLevelStart() override;

  StateMachine<EvrinAnimation> movement;
};

}  // namespace ZEK
