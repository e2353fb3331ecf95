// AnimationState::apply and what it needs: mixing entries into each other, rotation turns
// kept through a mix, attachment marks, timeline modes and the queued user events.
#include <algorithm>
#include <cmath>

#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationState.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/BoneTimelines.h"
#include "Platform/Spine/Event.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/Slot.h"
#include "Platform/Spine/SlotTimelines.h"

namespace spine {

namespace {
// Marks for a slot's attachmentState, added to _unkeyedState. That base grows by 2 with each
// apply, so marks from earlier calls fall to or below it and count as untouched without resetting
// any slot: base 0 gives marks 1 and 2, base 2 gives 3 and 4.
constexpr int kWantsSetup = 1, kKeyed = 2;
}

bool AnimationState::apply(Skeleton& skeleton) {
  // Timelines index bones and slots of their own skeleton data; another skeleton is refused.
  if (_data && _data->getSkeletonData() && skeleton.getData() != _data->getSkeletonData()) return false;
  // Must come before the loop, which reads the modes this fills in.
  if (_animationsChanged) animationsChanged();
  bool applied = false;
  for (size_t i = 0; i < _tracks.size(); ++i) {
    TrackEntry* current = _tracks[i];
    if (!current) continue;
    applied = true;
    // Track 0 ignores the entry's own blend, as there is no lower track to lay it over.
    const MixBlend blend = i == 0 ? MixBlend_First : current->_mixBlend;
    float mix = current->_alpha;
    if (current->_mixingFrom)
      mix *= applyMixingFrom(current, skeleton, blend);
    else if (current->_trackTime >= current->_trackEnd)
      mix = 0;  // ended: back to setup

    const float animationLast = current->_animationLast, animationTime = current->getAnimationTime();
    std::vector<Timeline*>& timelines = current->_animation->getTimelines();
    // At full strength on track 0, or when adding, the result needs neither the timeline modes nor
    // the remembered rotation turns, so the timelines are applied directly.
    const bool whole = (i == 0 && mix == 1) || blend == MixBlend_Add;
    const bool firstFrame = current->_timelinesRotation.empty();
    if (!whole && firstFrame) current->_timelinesRotation.assign(timelines.size() * 2, 0.0f);
    for (size_t t = 0; t < timelines.size(); ++t) {
      Timeline* timeline = timelines[t];
      // The first entry to key a property blends from the setup pose; later ones blend over what
      // is already there.
      const MixBlend timelineBlend =
          whole || current->_timelineMode[t] == TrackEntry::Subsequent ? blend : MixBlend_Setup;
      if (timeline->getType() == TimelineType_Attachment) {
        applyAttachmentTimeline(*static_cast<AttachmentTimeline*>(timeline), skeleton, animationTime, blend, true);
      } else if (!whole && timeline->getType() == TimelineType_Rotate) {
        applyRotateTimeline(*static_cast<RotateTimeline*>(timeline), skeleton, animationTime, mix, timelineBlend,
                            current->_timelinesRotation, t * 2, firstFrame);
      } else {
        timeline->apply(skeleton, animationLast, animationTime, &_events, mix, timelineBlend, MixDirection_In);
      }
    }
    // The timelines have collected their events in _events. They become notices of this entry and
    // are cleared before the next entry collects its own.
    queueEvents(current, animationTime);
    _events.clear();
    current->_nextAnimationLast = animationTime;
    current->_nextTrackLast = current->_trackTime;
  }
  // Slots whose attachment was keyed only by entries not allowed to show it go to setup.
  const int wantsSetup = _unkeyedState + kWantsSetup;
  // Waits until all tracks are done, because a higher track may still key a slot that a fading
  // entry has only marked.
  for (Slot* slot : skeleton.getSlots()) {
    if (slot->attachmentState != wantsSetup) continue;
    const std::string& name = slot->getData().attachmentName;
    slot->setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot->getData().index, name));
  }
  _unkeyedState += 2;
  // Comes last, so listeners find the pose finished and the marks moved on.
  drain();
  return applied;
}

// Poses the entries fading out, oldest first, so that newer ones lie over them, and returns how
// far the mix has got. At 0.05 of a 0.2 mix that is 0.25: the caller scales the newer entry by
// 0.25, while a fading timeline of the older one gets 0.75 of its held alpha.
float AnimationState::applyMixingFrom(TrackEntry* to, Skeleton& skeleton, MixBlend blend) {
  TrackEntry* from = to->_mixingFrom;
  if (from->_mixingFrom) applyMixingFrom(from, skeleton, blend);
  const float mix = to->_mixDuration == 0 ? 1 : std::min(1.0f, to->_mixTime / to->_mixDuration);
  if (blend != MixBlend_First) blend = from->_mixBlend;
  // Once the mix reaches the threshold, a null list stops the timelines from collecting events for
  // the entry fading out.
  std::vector<Event*>* events = mix < from->_eventThreshold ? &_events : nullptr;
  const bool attachments = mix < from->_attachmentThreshold, drawOrder = mix < from->_drawOrderThreshold;
  const float animationLast = from->_animationLast, animationTime = from->getAnimationTime();
  // The first is the strength of values held under the newer entry, the second that of values
  // fading away with the mix.
  const float alphaHold = from->_alpha * to->_interruptAlpha, alphaMix = alphaHold * (1 - mix);
  std::vector<Timeline*>& timelines = from->_animation->getTimelines();
  if (blend == MixBlend_Add) {
    for (Timeline* timeline : timelines)
      timeline->apply(skeleton, animationLast, animationTime, events, alphaMix, blend, MixDirection_Out);
  } else {
    const bool firstFrame = from->_timelinesRotation.empty();
    if (firstFrame) from->_timelinesRotation.assign(timelines.size() * 2, 0.0f);
    from->_totalAlpha = 0;
    for (size_t i = 0; i < timelines.size(); ++i) {
      Timeline* timeline = timelines[i];
      const TimelineType type = timeline->getType();
      MixBlend timelineBlend = MixBlend_Setup;
      float alpha = alphaHold;
      switch (from->_timelineMode[i]) {
        case TrackEntry::Subsequent:
          // Past its threshold a draw order laid over another is left out altogether; one based on
          // setup is still applied, as mixing out.
          if (!drawOrder && type == TimelineType_DrawOrder) continue;
          timelineBlend = blend;
          alpha = alphaMix;
          break;
        case TrackEntry::First:
          alpha = alphaMix;
          break;
        case TrackEntry::Hold:
          break;
        case TrackEntry::HoldMix: {
          const TrackEntry* holdMix = from->_timelineHoldMix[i];
          // The division is defined because computeHold picks only entries with a mix above zero.
          // At 0.1 of a 0.4 mix, 0.75 of the held alpha is left; the max keeps a mix run past its
          // end from going negative.
          alpha = alphaHold * std::max(0.0f, 1 - holdMix->_mixTime / holdMix->_mixDuration);
          break;
        }
      }
      from->_totalAlpha += alpha;
      if (type == TimelineType_Rotate) {
        applyRotateTimeline(*static_cast<RotateTimeline*>(timeline), skeleton, animationTime, alpha, timelineBlend,
                            from->_timelinesRotation, i * 2, firstFrame);
      } else if (type == TimelineType_Attachment) {
        applyAttachmentTimeline(*static_cast<AttachmentTimeline*>(timeline), skeleton, animationTime, timelineBlend,
                                attachments);
      } else {
        const bool in = drawOrder && type == TimelineType_DrawOrder && timelineBlend == MixBlend_Setup;
        timeline->apply(skeleton, animationLast, animationTime, events, alpha, timelineBlend,
                        in ? MixDirection_In : MixDirection_Out);
      }
    }
  }
  // An entry replaced without a mix sends no more events and no complete.
  if (to->_mixDuration > 0) queueEvents(from, animationTime);
  _events.clear();
  from->_nextAnimationLast = animationTime;
  from->_nextTrackLast = from->_trackTime;
  return mix;
}

// Turns the bone part of the way to the keyed angle. For each timeline, turns holds two numbers:
// the turn used last, and a flag that is 1 once there is one.
void AnimationState::applyRotateTimeline(RotateTimeline& timeline, Skeleton& skeleton, float time, float alpha,
                                         MixBlend blend, std::vector<float>& turns, size_t i, bool firstFrame) {
  if (firstFrame) turns[i] = turns[i + 1] = 0;
  // At full strength the bone lands on the key whichever way it turns, so no turn is recorded.
  if (alpha == 1) {
    timeline.apply(skeleton, 0, time, nullptr, 1, blend, MixDirection_In);
    return;
  }
  Bone& bone = *skeleton.getBones()[static_cast<size_t>(timeline.getBoneIndex())];
  if (!bone.isActive()) return;
  const float setup = bone.getData().rotation;
  float from, to;
  // Before the first key there is no value to mix to: a setup blend resets the bone, a first blend
  // moves it from its present angle towards setup, and other blends leave it alone.
  if (time < timeline.getFrames()[0]) {
    if (blend == MixBlend_Setup) bone.setRotation(setup);
    if (blend != MixBlend_First) return;
    from = bone.getRotation(), to = setup;
  } else {
    from = blend == MixBlend_Setup ? setup : bone.getRotation();
    to = setup + timeline.getRotation(time);
  }
  // The mix turns the shorter way as it starts and keeps that way: each frame takes the turn
  // nearest to the one of the frame before, even when the shorter way has flipped.
  float turn = WrapDegrees(to - from);
  // With a last turn of 170 and a shorter way of -170 now, round(340 / 360) is 1 and the turn
  // becomes 190, so the bone does not jump to the other side.
  if (turns[i + 1] != 0) turn += 360 * std::round((turns[i] - turn) / 360);
  turns[i] = turn;
  turns[i + 1] = 1;
  bone.setRotation(from + turn * alpha);
}

// Attachments cannot be blended, so the slot either takes the name or is left as it is and marked.
// Without a keyed name, a setup or first blend falls back to the slot's setup attachment.
void AnimationState::applyAttachmentTimeline(AttachmentTimeline& timeline, Skeleton& skeleton, float time,
                                             MixBlend blend, bool attachments) {
  Slot& slot = *skeleton.getSlots()[static_cast<size_t>(timeline.getSlotIndex())];
  if (!slot.getBone().isActive()) return;
  if (const std::string* name = timeline.nameAt(time))
    setSlotAttachment(skeleton, slot, *name, attachments);
  else if (blend == MixBlend_Setup || blend == MixBlend_First)
    setSlotAttachment(skeleton, slot, slot.getData().attachmentName, attachments);
  // Only a slot without a mark from this apply gets the setup mark, so one already keyed by
  // another entry keeps its attachment. A later entry that shows its key overwrites the setup
  // mark.
  if (slot.attachmentState <= _unkeyedState) slot.attachmentState = _unkeyedState + kWantsSetup;
}

void AnimationState::setSlotAttachment(Skeleton& skeleton, Slot& slot, const std::string& name, bool attachments) {
  if (!attachments) return;  // an entry mixing out may not show its keys; apply restores setup
  slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot.getData().index, name));
  slot.attachmentState = _unkeyedState + kKeyed;
}

// Sorts the collected events around the end of a pass. With duration 1 and a step from 0.9 to 1.1,
// an event at 0.95 is queued first, then complete, then an event at 0.05 from the new pass.
void AnimationState::queueEvents(TrackEntry* entry, float animationTime) {
  const float start = entry->_animationStart, end = entry->_animationEnd, duration = end - start;
  const float lastWrapped = duration != 0 ? std::fmod(entry->_trackLast, duration) : entry->_trackLast;
  size_t i = 0;
  // Events up to the end of the pass, then complete, then those after a wrap.
  for (; i < _events.size(); ++i) {
    Event* event = _events[i];
    // An event earlier than the last time belongs to the pass after the wrap; i stays on it for
    // the second loop.
    if (event->getTime() < lastWrapped) break;
    if (event->getTime() > end) continue;
    queue(EventType_Event, entry, event);
  }
  // A loop is complete when its wrapped time has gone backwards, or on each apply when the
  // duration is zero. Without looping it is complete once, on the step that reaches the end.
  const bool complete = entry->_loop ? (duration == 0 || lastWrapped > std::fmod(entry->_trackTime, duration))
                                     : (animationTime >= end && entry->_animationLast < end);
  if (complete) queue(EventType_Complete, entry);
  for (; i < _events.size(); ++i)
    if (_events[i]->getTime() >= start) queue(EventType_Event, entry, _events[i]);
}

// Works out the modes of all entries, from the lowest track up and from the oldest entry to the
// newest within a track. This is the order in which apply poses them, so the first to claim a
// property in _propertyIds is also the first to write it.
void AnimationState::animationsChanged() {
  _animationsChanged = false;
  _propertyIds.clear();
  for (TrackEntry* entry : _tracks) {
    if (!entry) continue;
    while (entry->_mixingFrom) entry = entry->_mixingFrom;
    for (; entry; entry = entry->_mixingTo) {
      // The newest entry of a track claims its properties even when it is additive.
      if (!entry->_mixingTo || entry->_mixBlend != MixBlend_Add) {
        computeHold(entry);
        continue;
      }
      // An additive entry mixing out claims no property; it still needs its modes.
      entry->_timelineMode.assign(entry->_animation->getTimelines().size(), TrackEntry::Subsequent);
      entry->_timelineHoldMix.assign(entry->_animation->getTimelines().size(), nullptr);
    }
  }
}

void AnimationState::computeHold(TrackEntry* entry) {
  TrackEntry* to = entry->_mixingTo;
  std::vector<Timeline*>& timelines = entry->_animation->getTimelines();
  entry->_timelineMode.assign(timelines.size(), TrackEntry::Subsequent);
  entry->_timelineHoldMix.assign(timelines.size(), nullptr);
  for (size_t i = 0; i < timelines.size(); ++i) {
    const uint64_t id = timelines[i]->getPropertyId();
    // A property already claimed leaves the timeline at Subsequent, the mode assigned above.
    if (!_propertyIds.insert(id).second) continue;  // a lower track or older entry keys it first
    const TimelineType type = timelines[i]->getType();
    TrackEntry::Mode& mode = entry->_timelineMode[i];
    // The entry mixing in asks for everything beneath it to be held, whether or not it keys the
    // same property.
    if (to && to->_holdPrevious) {
      // Attachments, draw order and events have no values in between to hold, so they fade like a
      // property the newer entry does not key.
      mode = TrackEntry::Hold;
    } else if (!to || type == TimelineType_Attachment || type == TimelineType_DrawOrder || type == TimelineType_Event ||
               !to->_animation->hasTimeline(id)) {
      mode = TrackEntry::First;
    } else {
      // The entry mixing in keys it too: hold this value under it at full strength, fading
      // only if an entry further on, which does not key it, is mixing in over both.
      mode = TrackEntry::Hold;
      // Say A fades into B and both key the property, so A is held. If C, mixing in over B, does
      // not key it, A fades with C's mix instead. The search stops at the first such entry; if
      // that one has no mix time, A stays at Hold.
      for (TrackEntry* next = to->_mixingTo; next; next = next->_mixingTo) {
        if (next->_animation->hasTimeline(id)) continue;
        if (next->_mixDuration > 0) {
          mode = TrackEntry::HoldMix;
          entry->_timelineHoldMix[i] = next;
        }
        break;
      }
    }
  }
}

}  // namespace spine
