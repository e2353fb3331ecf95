#pragma once
// Animated scenery: at every level start it poses the object's skeleton and
// plays its animation "animation" looped on track 0. It listens to the
// animation state and ignores what it hears. Without a SkeletonAnimComp (or
// one without a skeleton, or without that animation) it stays inert. The
// sibling components are not owned; the listener is taken back at Shutdown.
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/StateMachine.h"
#include "Platform/Spine/TrackEntry.h"

namespace ZEK {

class SkeletonAnimComp;
class SkeletonRenderable;
class TransformComp;

class AnimatedBG : public Behavior, public spine::AnimationStateListenerObject {
  ZEK_TYPE(AnimatedBG, Behavior)

 public:
  AnimatedBG() = default;
  ~AnimatedBG() override = default;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Initialize() override;
  void Shutdown() override;
  void Update() override;
  void Inspect() override;
  void OnLevelStart() override;
  void callback(spine::AnimationState*, spine::EventType, spine::TrackEntry*, spine::Event*) override {}

  SkeletonAnimComp* animComp = nullptr;
  SkeletonRenderable* skeletonDrawer = nullptr;
  TransformComp* transform = nullptr;
  StateMachine<AnimatedBG> movement;

 private:
  void FindSiblings();
  void EnterLoop();

  spine::AnimationState* listened = nullptr;
};

}  // namespace ZEK
