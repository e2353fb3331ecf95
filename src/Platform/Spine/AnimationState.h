#pragma once
// Plays animations on numbered tracks over an AnimationStateData and poses skeletons with
// them: update(dt) advances time, apply(skeleton) poses (it changes no state of its own, so
// one state may pose several skeletons). Track 0 blends over the pose from its first
// application; higher tracks lay their keyed properties over the lower ones, by their alpha.
// setAnimation on a busy track crossfades from the previous entry over the data's mix time.
// Notifications (start, interrupt, end, complete, dispose, event) are queued and delivered
// before update, apply, setAnimation and clearTrack return; listeners may change the state.
// Unknown names and null animations do nothing and give null. The state owns its entries;
// its destructor frees them without notifying anyone.
#include <string>
#include <unordered_set>
#include <vector>

#include "Platform/Spine/TrackEntry.h"

namespace spine {

class AnimationStateData;
class AttachmentTimeline;
class RotateTimeline;
class Skeleton;
class Slot;

class AnimationState {
 public:
  explicit AnimationState(AnimationStateData* data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  void update(float delta);
  // False when no track had anything to apply, or the skeleton is of other skeleton data.
  bool apply(Skeleton& skeleton);

  TrackEntry* setAnimation(size_t trackIndex, const std::string& animationName, bool loop);
  TrackEntry* setAnimation(size_t trackIndex, Animation* animation, bool loop);
  TrackEntry* getCurrent(size_t trackIndex) const;
  // Ends the track's entries and leaves the skeleton in its current pose.
  void clearTrack(size_t trackIndex);
  void clearTracks();

  AnimationStateData* getData() const { return _data; }
  std::vector<TrackEntry*>& getTracks() { return _tracks; }
  float getTimeScale() const { return _timeScale; }
  void setTimeScale(float scale) { _timeScale = scale; }

  // A function, or an object (which puts back the do-nothing function); one at a time.
  void setListener(AnimationStateListener listener);
  void setListener(AnimationStateListenerObject* listener);
  // Drops notifications not yet delivered.
  void clearListenerNotifications();

 private:
  struct Notice {
    EventType type;
    TrackEntry* entry;
    Event* event;
  };

  TrackEntry* newEntry(size_t trackIndex, Animation* animation, bool loop, TrackEntry* last);
  TrackEntry* expandToIndex(size_t index);
  void setCurrent(size_t index, TrackEntry* current, bool interrupt);
  void updateMixingFrom(TrackEntry* to, float delta);
  float applyMixingFrom(TrackEntry* to, Skeleton& skeleton, MixBlend blend);
  void applyRotateTimeline(RotateTimeline& timeline, Skeleton& skeleton, float time, float alpha, MixBlend blend,
                           std::vector<float>& turns, size_t i, bool firstFrame);
  void applyAttachmentTimeline(AttachmentTimeline& timeline, Skeleton& skeleton, float time, MixBlend blend,
                               bool attachments);
  void setSlotAttachment(Skeleton& skeleton, Slot& slot, const std::string& name, bool attachments);
  void queueEvents(TrackEntry* entry, float animationTime);
  void animationsChanged();
  void computeHold(TrackEntry* entry);

  void queue(EventType type, TrackEntry* entry, Event* event = nullptr);
  void queueEnd(TrackEntry* entry);  // end, then dispose
  void drain();
  void deliver(const Notice& notice);

  AnimationStateData* _data;
  std::vector<TrackEntry*> _tracks;
  std::vector<Event*> _events;
  std::vector<Notice> _queue;
  bool _draining = false;
  bool _animationsChanged = false;
  std::unordered_set<uint64_t> _propertyIds;
  AnimationStateListener _listener = nullptr;
  AnimationStateListenerObject* _listenerObject = nullptr;
  float _timeScale = 1;
  int _unkeyedState = 0;
};

}  // namespace spine
