#pragma once
// Crossfade durations between pairs of animations of one SkeletonData, and the default for
// every other pair. Holds no per-instance state, so several AnimationStates may share it.
// Null animations or unknown names are accepted and store nothing.
#include <map>
#include <string>
#include <utility>

namespace spine {

class Animation;
class SkeletonData;

class AnimationStateData {
 public:
  explicit AnimationStateData(SkeletonData* skeletonData) : _skeletonData(skeletonData) {}

  SkeletonData* getSkeletonData() const { return _skeletonData; }
  float getDefaultMix() const { return _defaultMix; }
  void setDefaultMix(float seconds) { _defaultMix = seconds; }
  void setMix(const std::string& fromName, const std::string& toName, float seconds);
  void setMix(Animation* from, Animation* to, float seconds);
  // The pair's duration, or the default mix.
  float getMix(Animation* from, Animation* to) const;
  void clear() { _mixes.clear(); }

 private:
  SkeletonData* _skeletonData;
  float _defaultMix = 0;
  std::map<std::pair<const Animation*, const Animation*>, float> _mixes;
};

}  // namespace spine
