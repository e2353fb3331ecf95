#pragma once
// The loaded character of one SkeletonAnimComp: the shared atlas and skeleton
// data (a SpineAsset, shared with every component of the same files) and the
// component's own animation-state data, where its mix durations live. The
// three pointers are views that stay valid until the next Load or the
// destructor; every Skeleton and AnimationState built over them must be
// deleted first. Load with a missing file changes nothing; with an unreadable
// or invalid skeleton it empties all three.
#include <memory>
#include <string>

#include "Engine/IBase.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Platform/Spine/AnimationStateData.h"

namespace ZEK {

class Anim;
template <class T>
class TResource;

class SpineData : public IBase {
  ZEK_TYPE(SpineData, IBase)

 public:
  SpineData() = default;
  ~SpineData() override;
  SpineData(const SpineData&) = delete;
  SpineData& operator=(const SpineData&) = delete;

  void Load(const std::string& skeletonPath, const std::string& atlasPath);

  spine::Atlas* atlas = nullptr;
  spine::SkeletonData* skeletonData = nullptr;
  spine::AnimationStateData* animationStateData = nullptr;
  TResource<Anim>* descriptor = nullptr;  // the ResourceManager's
  float jsonScale = 1.0f;
  std::string descriptorName;

 private:
  void Clear();

  std::shared_ptr<SpineAsset> asset;
  std::unique_ptr<spine::AnimationStateData> ownStateData;
};

}  // namespace ZEK
