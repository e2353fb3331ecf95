#pragma once
// The animated currency icon: at every level start it poses the object's
// skeleton, tints its drawer red and plays "Flame" looped on track 0 at a
// speed of its own, drawn from Random15 (0.5 to 1.6 times normal). It listens
// to the animation state and ignores what it hears. A missing
// SkeletonAnimComp, skeleton or "Flame" leaves the icon still; a missing
// SkeletonRenderable skips the tint. Siblings are not owned; the listener is
// taken back at Shutdown.
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/StateMachine.h"
#include "Platform/Spine/TrackEntry.h"

namespace ZEK {

class SkeletonAnimComp;
class SkeletonRenderable;
class TransformComp;

class EvrinAnimation : public Behavior, public spine::AnimationStateListenerObject {
  ZEK_TYPE(EvrinAnimation, Behavior)

 public:
  EvrinAnimation() = default;
  ~EvrinAnimation() override = default;

  // The flame's speed for a draw r of Random15.
  static float FlameSpeed(int r) { return static_cast<float>(r) / 32767.0f * 1.1f + 0.5f; }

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
  StateMachine<EvrinAnimation> movement;

 private:
  void FindSiblings();

  spine::AnimationState* listened = nullptr;
};

}  // namespace ZEK
