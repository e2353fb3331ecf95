/*
 * Keeps one chain of entries per track and moves their times forward; posing happens in apply. The
 * newest entry sits in _tracks and _mixingFrom leads to the older ones still fading out beneath
 * it. Changes to the chains only queue notices, and drain delivers them once the chains are
 * consistent again. An entry is unlinked first and deleted only after its dispose notice, so
 * pointers in earlier notices stay valid.
 */
#include "Platform/Spine/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/BoneTimelines.h"
#include "Platform/Spine/Event.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/SkeletonData.h"
#include "Platform/Spine/Slot.h"
#include "Platform/Spine/SlotTimelines.h"

namespace spine {

namespace {
void DoNothing(AnimationState*, EventType, TrackEntry*, Event*) {}
}  // namespace

float TrackEntry::getAnimationTime() const {
  if (!_loop) return std::min(_trackTime + _animationStart, _animationEnd);
  // With start 1, end 3 and track time 5, fmod(5, 2) + 1 gives 2. A zero duration is handled apart
  // because fmod by zero is NaN.
  const float duration = _animationEnd - _animationStart;
  return duration == 0 ? _animationStart : std::fmod(_trackTime, duration) + _animationStart;
}

AnimationState::AnimationState(AnimationStateData* data) : _data(data), _listener(DoNothing) {}

AnimationState::~AnimationState() {
  // Entries waiting for dispose are already unlinked from their tracks, so the two loops free each
  // entry once.
  for (const Notice& notice : _queue)
    if (notice.type == EventType_Dispose) delete notice.entry;
  for (TrackEntry* entry : _tracks)
    while (entry) {
      TrackEntry* from = entry->_mixingFrom;
      delete entry;
      entry = from;
    }
}

void AnimationState::setListener(AnimationStateListener listener) {
  // Never stored as null, so deliver can call it without a test.
  _listener = listener ? listener : DoNothing;
  _listenerObject = nullptr;
}

void AnimationState::setListener(AnimationStateListenerObject* listener) {
  _listener = DoNothing;
  _listenerObject = listener;
}

// ---- Notifications ---------------------------------------------------------------------

void AnimationState::queue(EventType type, TrackEntry* entry, Event* event) {
  // The timeline modes depend on which entries are on the tracks, so a start or an end makes the
  // next apply work them out again.
  if (type == EventType_Start || type == EventType_End) _animationsChanged = true;
  _queue.push_back({type, entry, event});
}

void AnimationState::queueEnd(TrackEntry* entry) {
  queue(EventType_End, entry);
  queue(EventType_Dispose, entry);
}

void AnimationState::deliver(const Notice& notice) {
  // The entry's own listener hears the notice before the state's, and in both cases an object
  // takes the place of the function.
  TrackEntry* entry = notice.entry;
  if (entry->_listenerObject)
    entry->_listenerObject->callback(this, notice.type, entry, notice.event);
  else if (entry->_listener)
    entry->_listener(this, notice.type, entry, notice.event);
  if (_listenerObject)
    _listenerObject->callback(this, notice.type, entry, notice.event);
  else
    _listener(this, notice.type, entry, notice.event);
}

void AnimationState::drain() {
  if (_draining) return;  // a listener changed the state: the outer drain delivers the rest
  _draining = true;
  // Listeners may append notices while this runs, so the size is read again on each pass and the
  // notice is copied: growing the vector would invalidate a reference into it.
  for (size_t i = 0; i < _queue.size(); ++i) {
    const Notice notice = _queue[i];
    deliver(notice);
    if (notice.type == EventType_Dispose) delete notice.entry;
  }
  _queue.clear();
  _draining = false;
}

void AnimationState::clearListenerNotifications() {
  // Entries waiting for their dispose are still freed, just not announced.
  for (const Notice& notice : _queue)
    if (notice.type == EventType_Dispose) delete notice.entry;
  _queue.clear();
}

// ---- Tracks ----------------------------------------------------------------------------

TrackEntry* AnimationState::expandToIndex(size_t index) {
  if (index >= _tracks.size()) _tracks.resize(index + 1, nullptr);
  return _tracks[index];
}

TrackEntry* AnimationState::getCurrent(size_t trackIndex) const {
  return trackIndex < _tracks.size() ? _tracks[trackIndex] : nullptr;
}

TrackEntry* AnimationState::newEntry(size_t trackIndex, Animation* animation, bool loop, TrackEntry* last) {
  auto* entry = new TrackEntry();
  entry->_trackIndex = static_cast<int>(trackIndex);
  entry->_animation = animation;
  entry->_loop = loop;
  entry->_animationEnd = animation->getDuration();
  // The first entry on a track has nothing to fade from and gets a zero mix.
  entry->_mixDuration = last && _data ? _data->getMix(last->_animation, animation) : 0;
  return entry;
}

TrackEntry* AnimationState::setAnimation(size_t trackIndex, const std::string& animationName, bool loop) {
  SkeletonData* skeletonData = _data ? _data->getSkeletonData() : nullptr;
  return setAnimation(trackIndex, skeletonData ? skeletonData->findAnimation(animationName) : nullptr, loop);
}

TrackEntry* AnimationState::setAnimation(size_t trackIndex, Animation* animation, bool loop) {
  if (!animation) return nullptr;
  bool interrupt = true;
  TrackEntry* current = expandToIndex(trackIndex);
  // The value stays -1 until apply stores the track time in it.
  if (current && current->_nextTrackLast == -1) {
    // Never applied: nothing to mix from, so it is simply replaced.
    _tracks[trackIndex] = current->_mixingFrom;
    queue(EventType_Interrupt, current);
    queueEnd(current);
    current = current->_mixingFrom;
    // The older entry, if there is one, was told of its interruption when the entry now being
    // replaced was set.
    interrupt = false;
  }
  TrackEntry* entry = newEntry(trackIndex, animation, loop, current);
  setCurrent(trackIndex, entry, interrupt);
  drain();
  return entry;
}

void AnimationState::setCurrent(size_t index, TrackEntry* current, bool interrupt) {
  // Read again from the track, since setAnimation may just have put an older entry back there.
  TrackEntry* from = expandToIndex(index);
  _tracks[index] = current;
  if (from) {
    if (interrupt) queue(EventType_Interrupt, from);
    current->_mixingFrom = from;
    from->_mixingTo = current;
    current->_mixTime = 0;
    // Interrupting a mix carries over how far that mix had got.
    if (from->_mixingFrom && from->_mixDuration > 0)
      current->_interruptAlpha *= std::min(1.0f, from->_mixTime / from->_mixDuration);
    // An empty list makes the next apply count as the first frame, so the rotation directions are
    // chosen afresh for the new mix.
    from->_timelinesRotation.clear();
  }
  queue(EventType_Start, current);
}

void AnimationState::clearTrack(size_t trackIndex) {
  TrackEntry* current = getCurrent(trackIndex);
  if (!current) return;
  queueEnd(current);
  // Walks from the newest entry to the oldest. Nothing is deleted before the drain, so stepping
  // through the entries already queued is fine.
  for (TrackEntry* entry = current; entry->_mixingFrom;) {
    TrackEntry* from = entry->_mixingFrom;
    queueEnd(from);
    entry->_mixingFrom = nullptr;
    entry->_mixingTo = nullptr;
    entry = from;
  }
  _tracks[trackIndex] = nullptr;
  drain();
}

void AnimationState::clearTracks() {
  const bool wasDraining = _draining;
  // Holds back the drain inside each clearTrack, so listeners run only after all tracks are gone.
  // When called from a listener, the final drain returns at once and the outer one delivers.
  _draining = true;
  for (size_t i = 0; i < _tracks.size(); ++i) clearTrack(i);
  _tracks.clear();
  _draining = wasDraining;
  drain();
}

// ---- Time --------------------------------------------------------------------------------

void AnimationState::update(float delta) {
  delta *= _timeScale;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    TrackEntry* current = _tracks[i];
    if (!current) continue;
    // Apply reads the Last values and writes only the Next ones; moving them over here lets
    // several skeletons be posed with the same time step.
    current->_animationLast = current->_nextAnimationLast;
    current->_trackLast = current->_nextTrackLast;
    // Compares the time last applied, not the current one, so an entry past its end gets one more
    // apply, which puts its properties back to setup. An entry still being mixed into stays until
    // that mix is done.
    if (current->_trackLast >= current->_trackEnd && !current->_mixingFrom) {
      _tracks[i] = nullptr;
      queueEnd(current);
      continue;
    }
    if (current->_mixingFrom) updateMixingFrom(current, delta);
    current->_trackTime += delta * current->_timeScale;
  }
  drain();
}

void AnimationState::updateMixingFrom(TrackEntry* to, float delta) {
  TrackEntry* from = to->_mixingFrom;
  if (!from) return;
  // Older mixes go first, so one that finishes is unlinked before this level looks at its own.
  updateMixingFrom(from, delta);
  from->_animationLast = from->_nextAnimationLast;
  from->_trackLast = from->_nextTrackLast;
  // Done once it was applied at the end of the mix, so what only it keyed is back at setup.
  // A zero mix still gets that one application.
  if (to->_mixTime > 0 && to->_mixTime >= to->_mixDuration) {
    // Takes the finished entry out of the middle of the chain: the next older one now fades
    // directly under this entry, which also takes over the interrupt alpha that went with that
    // older mix.
    to->_mixingFrom = from->_mixingFrom;
    if (from->_mixingFrom) from->_mixingFrom->_mixingTo = to;
    to->_interruptAlpha = from->_interruptAlpha;
    queueEnd(from);
    return;
  }
  from->_trackTime += delta * from->_timeScale;
  // With a mix of 0.2 and steps of 0.1, the second update reaches 0.2, apply then poses at full
  // mix, and the third update removes the older entry.
  to->_mixTime += delta;
}

}  // namespace spine
