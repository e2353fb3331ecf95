/*
 * Loads a skeleton and atlas pair by dropping the old data first, then taking the shared asset and
 * building private state data on its skeleton.
 */
#include "Engine/SpineComponents/SpineData.h"

#include "Platform/Files.h"

namespace ZEK {

SpineData::~SpineData() { Clear(); }

void SpineData::Clear() {
  // The state data refers to the skeleton data: it goes first.
  ownStateData.reset();
  asset.reset();
  atlas = nullptr;
  skeletonData = nullptr;
  animationStateData = nullptr;
}

void SpineData::Load(const std::string& skeletonPath, const std::string& atlasPath) {
  // Tested before Clear, so a wrong path leaves the present pointers usable.
  if (!FileExists(skeletonPath) || !FileExists(atlasPath)) return;
  Clear();
  asset = AcquireSpineAsset(skeletonPath, atlasPath, jsonScale);
  if (!asset) return;
  atlas = asset->atlas.get();
  skeletonData = asset->skeletonData.get();
  ownStateData = std::make_unique<spine::AnimationStateData>(skeletonData);
  animationStateData = ownStateData.get();
}

}  // namespace ZEK
