#pragma once
// What the Spine-driven behaviours share: the sibling SkeletonAnimComp,
// SkeletonRenderable and TransformComp (not owned; found again at Initialize
// and whenever a behaviour asks), the animation-state listener they install and
// take back at Shutdown, the IBase form of their JSON, and an inspector with
// only "Remove Component". What they hear is ignored unless they override it.
#include "Engine/Logic/Behavior.h"
#include "Platform/Spine/TrackEntry.h"

namespace ZEK {

class SkeletonAnimComp;
class SkeletonRenderable;
class TransformComp;

class SpineBehavior : public Behavior, public spine::AnimationStateListenerObject {
 public:
  void ToJson(json& out) const override { IBase::ToJson(out); }
  void FromJson(const json& in) override { IBase::FromJson(in); }
  void Initialize() override { FindSiblings(); }
  void Shutdown() override;
  void Inspect() override;
  void callback(spine::AnimationState*, spine::EventType, spine::TrackEntry*, spine::Event*) override {}

  SkeletonAnimComp* animComp = nullptr;
  SkeletonRenderable* skeletonDrawer = nullptr;
  TransformComp* transform = nullptr;

 protected:
  void FindSiblings();
  // Becomes the listener of the sibling's animation state, when it has one.
  void ListenToAnimation();

 private:
  spine::AnimationState* listened = nullptr;
};

}  // namespace ZEK
