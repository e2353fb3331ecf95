#pragma once
// Animated scenery: at every level start it poses the object's skeleton and
// plays its animation "animation" looped on track 0. It listens to the
// animation state and ignores what it hears. Without a SkeletonAnimComp (or
// one without a skeleton, or without that animation) it stays inert. The
// sibling components are not owned; the listener is taken back at Shutdown.
#include "Engine/Logic/StateMachine.h"
#include "Engine/SpineComponents/SpineBehavior.h"

namespace ZEK {

class AnimatedBG : public SpineBehavior {
  ZEK_TYPE(AnimatedBG, Behavior)

 public:
  AnimatedBG() = default;
  ~AnimatedBG() override = default;

  void Update() override;
  void OnLevelStart() override;

  StateMachine<AnimatedBG> movement;

 private:
  void EnterLoop();
};

}  // namespace ZEK
