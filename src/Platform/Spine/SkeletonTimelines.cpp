/*
 * Applies draw order and event keys to a playing skeleton. Draw order is rebuilt from the setup
 * slots at each change, so it never depends on the previous order. Events leave the skeleton
 * alone: the keys passed since the last call are appended to the caller's list, still owned by the
 * timeline.
 */
#include "Platform/Spine/SkeletonTimelines.h"

#include <algorithm>

#include "Platform/Spine/Skeleton.h"

namespace spine {

void DrawOrderTimeline::setFrame(size_t frame, float time, std::vector<int> drawOrder) {
  _frames[frame] = time;
  _drawOrders[frame] = std::move(drawOrder);
}

void DrawOrderTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float, MixBlend blend,
                              MixDirection direction) {
  std::vector<Slot*>& drawOrder = skeleton.getDrawOrder();
  std::vector<Slot*>& slots = skeleton.getSlots();
  const bool beforeFirst = time < _frames[0];
  // Mixing out never shows a key; the setup order returns only for a Setup blend, or a First blend
  // before the first key.
  if (direction == MixDirection_Out || beforeFirst) {
    if (blend == MixBlend_Setup || (beforeFirst && blend == MixBlend_First)) drawOrder = slots;
    return;
  }
  const std::vector<int>& order = _drawOrders[frameAt(time)];
  if (order.empty()) {
    drawOrder = slots;
    return;
  }
  drawOrder.resize(order.size());
  for (size_t i = 0; i < order.size(); ++i) drawOrder[i] = slots[static_cast<size_t>(order[i])];
}

EventTimeline::~EventTimeline() {
  for (Event* event : _events) delete event;
}

void EventTimeline::setFrame(size_t frame, Event* event) {
  _frames[frame] = event->getTime();
  delete _events[frame];
  _events[frame] = event;
}

// The search needs key times in ascending order.
void EventTimeline::fire(float after, float upTo, std::vector<Event*>& fired) const {
  auto first = std::upper_bound(_frames.begin(), _frames.end(), after);
  for (auto i = first; i != _frames.end() && *i <= upTo; ++i)
    fired.push_back(_events[static_cast<size_t>(i - _frames.begin())]);
}

void EventTimeline::apply(Skeleton&, float lastTime, float time, std::vector<Event*>* events, float, MixBlend,
                          MixDirection) {
  if (!events || _frames.empty()) return;
  if (lastTime > time) {  // the loop wrapped: the rest of the last pass, then from the start
    fire(lastTime, _frames.back(), *events);
    // Starting below zero lets a key at 0 fire: from 0.9 to 0.2, keys 0, 0.1 and 0.95 fire as
    // 0.95, 0, 0.1.
    lastTime = -1;
  }
  fire(lastTime, time, *events);
}

}  // namespace spine
