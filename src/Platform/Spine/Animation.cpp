/*
 * Forwards one time step to each timeline in list order, after wrapping it for a looping
 * animation.
 */
#include "Platform/Spine/Animation.h"

#include <cmath>

namespace spine {

Animation::Animation(const std::string& name, std::vector<Timeline*> timelines, float duration)
    : _name(name), _timelines(std::move(timelines)), _duration(duration) {
  for (Timeline* timeline : _timelines) _ids.insert(timeline->getPropertyId());
}

Animation::~Animation() {
  for (Timeline* timeline : _timelines) delete timeline;
}

void Animation::apply(Skeleton& skeleton, float lastTime, float time, bool loop, std::vector<Event*>* events,
                      float alpha, MixBlend blend, MixDirection direction) {
  // A zero duration would make fmod give NaN. With duration 2, times 1.9 to 2.1 become 1.9 to 0.1;
  // a negative lastTime stays as it is.
  if (loop && _duration != 0) {
    time = std::fmod(time, _duration);
    if (lastTime > 0) lastTime = std::fmod(lastTime, _duration);
  }
  for (Timeline* timeline : _timelines) timeline->apply(skeleton, lastTime, time, events, alpha, blend, direction);
}

}  // namespace spine
