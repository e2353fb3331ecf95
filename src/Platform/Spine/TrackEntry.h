#pragma once
// One animation playing on one track of an AnimationState, and the listener interface.
// An entry is created by AnimationState::setAnimation and freed by the state right after its
// dispose notification; a pointer to it is valid until then and must be dropped there.
#include <cfloat>
#include <vector>

#include "Platform/Spine/Timeline.h"

namespace spine {

class Animation;
class AnimationState;
class Event;
class TrackEntry;

enum EventType {
  EventType_Start,
  EventType_Interrupt,
  EventType_End,
  EventType_Complete,
  EventType_Dispose,
  EventType_Event
};

typedef void (*AnimationStateListener)(AnimationState* state, EventType type, TrackEntry* entry, Event* event);

// Implemented by objects that want the state's notifications; event is null except for
// EventType_Event.
class AnimationStateListenerObject {
 public:
  virtual ~AnimationStateListenerObject() = default;
  virtual void callback(AnimationState* state, EventType type, TrackEntry* entry, Event* event) = 0;
};

class TrackEntry {
 public:
  Animation* getAnimation() const { return _animation; }
  int getTrackIndex() const { return _trackIndex; }
  bool getLoop() const { return _loop; }
  void setLoop(bool loop) { _loop = loop; }
  // Apply the entry being mixed from at full strength under this one.
  bool getHoldPrevious() const { return _holdPrevious; }
  void setHoldPrevious(bool hold) { _holdPrevious = hold; }

  float getTrackTime() const { return _trackTime; }
  void setTrackTime(float time) { _trackTime = time; }
  float getTrackEnd() const { return _trackEnd; }
  void setTrackEnd(float time) { _trackEnd = time; }
  float getAnimationStart() const { return _animationStart; }
  void setAnimationStart(float time) { _animationStart = time; }
  float getAnimationEnd() const { return _animationEnd; }
  void setAnimationEnd(float time) { _animationEnd = time; }
  float getAnimationLast() const { return _animationLast; }
  void setAnimationLast(float time) { _animationLast = _nextAnimationLast = time; }
  // The time within the animation: wrapped when looping, held at the end otherwise.
  float getAnimationTime() const;
  bool isComplete() const { return _trackTime >= _animationEnd - _animationStart; }

  float getTimeScale() const { return _timeScale; }
  void setTimeScale(float scale) { _timeScale = scale; }
  float getAlpha() const { return _alpha; }
  void setAlpha(float alpha) { _alpha = alpha; }
  float getEventThreshold() const { return _eventThreshold; }
  void setEventThreshold(float v) { _eventThreshold = v; }
  float getAttachmentThreshold() const { return _attachmentThreshold; }
  void setAttachmentThreshold(float v) { _attachmentThreshold = v; }
  float getDrawOrderThreshold() const { return _drawOrderThreshold; }
  void setDrawOrderThreshold(float v) { _drawOrderThreshold = v; }

  float getMixTime() const { return _mixTime; }
  void setMixTime(float time) { _mixTime = time; }
  float getMixDuration() const { return _mixDuration; }
  void setMixDuration(float seconds) { _mixDuration = seconds; }
  MixBlend getMixBlend() const { return _mixBlend; }
  void setMixBlend(MixBlend blend) { _mixBlend = blend; }  // before the first apply only
  TrackEntry* getMixingFrom() const { return _mixingFrom; }
  TrackEntry* getMixingTo() const { return _mixingTo; }
  void resetRotationDirections() { _timelinesRotation.clear(); }

  // Notifications of this entry alone; delivered before the state's own listener.
  void setListener(AnimationStateListener listener) { _listener = listener, _listenerObject = nullptr; }
  void setListener(AnimationStateListenerObject* listener) { _listener = nullptr, _listenerObject = listener; }

 private:
  friend class AnimationState;
  enum Mode : unsigned char { Subsequent, First, Hold, HoldMix };

  Animation* _animation = nullptr;
  TrackEntry* _mixingFrom = nullptr;
  TrackEntry* _mixingTo = nullptr;
  AnimationStateListener _listener = nullptr;
  AnimationStateListenerObject* _listenerObject = nullptr;
  int _trackIndex = 0;
  bool _loop = false, _holdPrevious = false;
  float _eventThreshold = 0, _attachmentThreshold = 0, _drawOrderThreshold = 0;
  float _animationStart = 0, _animationEnd = 0, _animationLast = -1, _nextAnimationLast = -1;
  float _trackTime = 0, _trackLast = -1, _nextTrackLast = -1, _trackEnd = FLT_MAX;
  float _timeScale = 1, _alpha = 1, _mixTime = 0, _mixDuration = 0, _interruptAlpha = 1, _totalAlpha = 0;
  MixBlend _mixBlend = MixBlend_Replace;
  std::vector<Mode> _timelineMode;
  std::vector<TrackEntry*> _timelineHoldMix;
  std::vector<float> _timelinesRotation;  // per rotate timeline: turn kept, and whether kept
};

}  // namespace spine
