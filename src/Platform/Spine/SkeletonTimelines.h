#pragma once
// Whole-skeleton timelines: draw order (instant; a key holds, for each draw position, the
// setup index of the slot drawn there, or nothing for the setup order) and user events
// (fired when the time passes them: (lastTime, time], both parts when a loop wraps).
#include "Platform/Spine/Event.h"
#include "Platform/Spine/Timeline.h"

namespace spine {

class DrawOrderTimeline : public Timeline {
 public:
  explicit DrawOrderTimeline(size_t frameCount) : Timeline(frameCount), _drawOrders(frameCount) {}
  // An empty order restores the setup order.
  void setFrame(size_t frame, float time, std::vector<int> drawOrder);
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override { return PropertyId(TimelineType_DrawOrder, 0); }
  TimelineType getType() const override { return TimelineType_DrawOrder; }

 private:
  std::vector<std::vector<int>> _drawOrders;
};

class EventTimeline : public Timeline {
 public:
  explicit EventTimeline(size_t frameCount) : Timeline(frameCount), _events(frameCount) {}
  ~EventTimeline() override;
  // Takes ownership of the event; its time is the key's time.
  void setFrame(size_t frame, Event* event);
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override { return PropertyId(TimelineType_Event, 0); }
  TimelineType getType() const override { return TimelineType_Event; }
  const std::vector<Event*>& getEvents() const { return _events; }

 private:
  void fire(float after, float upTo, std::vector<Event*>& fired) const;
  std::vector<Event*> _events;
};

}  // namespace spine
