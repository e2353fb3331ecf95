#pragma once
// A named set of timelines with a duration (the latest key unless the file says more).
// The animation owns its timelines. hasTimeline answers whether it keys a property.
#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "Platform/Spine/Timeline.h"

namespace spine {

class Animation {
 public:
  Animation(const std::string& name, std::vector<Timeline*> timelines, float duration);
  ~Animation();
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Poses the skeleton at time; a looping animation wraps both times into its duration.
  void apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event*>* events, float alpha,
             MixBlend blend, MixDirection direction);

  const std::string& getName() const { return _name; }
  float getDuration() const { return _duration; }
  void setDuration(float duration) { _duration = duration; }
  std::vector<Timeline*>& getTimelines() { return _timelines; }
  bool hasTimeline(uint64_t propertyId) const { return _ids.count(propertyId) != 0; }

 private:
  std::string _name;
  std::vector<Timeline*> _timelines;
  std::unordered_set<uint64_t> _ids;
  float _duration;
};

}  // namespace spine
