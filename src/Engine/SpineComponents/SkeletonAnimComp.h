#pragma once
// The animated character of an object: Start loads the .anim descriptor's
// atlas and skeleton (shared through SpineData) and builds a posed skeleton
// and an animation state, both owned, with the first animation looping on
// track 0; Update advances and poses them every frame of play. Controllers
// drive `animationState` directly. Without a loaded descriptor or a valid
// skeleton the component has no skeleton and does nothing; nothing is shown.
// The skeleton and state are always deleted before the data under them is
// replaced, so a second Start never leaves them over freed data.
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Engine/SpineComponents/SpineData.h"
#include "Platform/Spine/AnimationState.h"
#include "Platform/Spine/Skeleton.h"

namespace ZEK {

class TransformComp;

class SkeletonAnimComp : public Behavior {
  ZEK_TYPE(SkeletonAnimComp, Behavior)

 public:
  static constexpr const char* kDescriptorFolder = ".\\data\\Spine\\";

  SkeletonAnimComp();
  ~SkeletonAnimComp() override;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Shutdown() override;
  void Update() override;
  void Inspect() override;

  void UpdateAnimation(float dt);
  // New skeleton and state over the spine data (only with skeleton data present).
  void CreateSkeleton();
  spine::Animation* FindAnimation(const std::string& animationName) const;
  void SetMix(const std::string& from, const std::string& to, float duration);

  std::string SkelAnimName = "Main_char.anim";
  TransformComp* transform = nullptr;
  SpineData* spineData = nullptr;
  spine::Skeleton* skeleton = nullptr;
  spine::AnimationState* animationState = nullptr;
  float timeScale = 1.0f;

 private:
  void DestroySkeleton();
  void PoseFirst();
};

}  // namespace ZEK
