/*
 * Stores crossfade durations by animation pair; the name overload resolves both names and defers
 * to the pointer overload.
 */
#include "Platform/Spine/AnimationStateData.h"

#include "Platform/Spine/SkeletonData.h"

namespace spine {

void AnimationStateData::setMix(const std::string& fromName, const std::string& toName, float seconds) {
  if (!_skeletonData) return;
  setMix(_skeletonData->findAnimation(fromName), _skeletonData->findAnimation(toName), seconds);
}

void AnimationStateData::setMix(Animation* from, Animation* to, float seconds) {
  // The key is ordered: a mix for walk to run leaves run to walk at the default.
  if (from && to) _mixes[{from, to}] = seconds;
}

float AnimationStateData::getMix(Animation* from, Animation* to) const {
  auto found = _mixes.find({from, to});
  return found == _mixes.end() ? _defaultMix : found->second;
}

}  // namespace spine
