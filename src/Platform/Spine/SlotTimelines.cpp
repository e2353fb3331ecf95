/*
 * Poses one slot per timeline from the keys around the current time. Each apply skips slots on
 * inactive bones, then treats times before the first key apart: there the blend decides whether
 * the slot returns to setup, moves towards it or stays as it is. From the first key on,
 * attachments switch at once, while colours and deforms are interpolated and then mixed by alpha.
 * Deforms are written only while the slot shows an attachment that shares the timeline's deform
 * attachment.
 */
#include "Platform/Spine/SlotTimelines.h"

#include "Platform/Spine/Attachment.h"
#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/Slot.h"

namespace spine {

namespace {
// Returns null when the slot's bone is inactive, so callers must check; the index itself must be
// valid.
Slot* ActiveSlot(Skeleton& skeleton, int index) {
  Slot* slot = skeleton.getSlots()[static_cast<size_t>(index)];
  return slot->getBone().isActive() ? slot : nullptr;
}

void ShowNamed(Skeleton& skeleton, Slot& slot, const std::string& name) {
  slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(slot.getData().index, name));
}

void Mix(Color& color, const Color& target, float alpha) {
  color.set(color.r + (target.r - color.r) * alpha, color.g + (target.g - color.g) * alpha,
            color.b + (target.b - color.b) * alpha, color.a + (target.a - color.a) * alpha);
}

// Shared by both colour timelines: the light colour and optionally the dark one.
void ApplyColors(Slot& slot, const float* v, bool dark, float alpha, MixBlend blend) {
  const Color light(v[0], v[1], v[2], v[3]);
  if (alpha == 1) {
    slot.getColor() = light;
    if (dark) slot.getDarkColor().set(v[4], v[5], v[6], 1);
    return;
  }
  if (blend == MixBlend_Setup) {
    slot.getColor() = slot.getData().color;
    if (dark) slot.getDarkColor() = slot.getData().darkColor;
  }
  Mix(slot.getColor(), light, alpha);
  if (dark) Mix(slot.getDarkColor(), Color(v[4], v[5], v[6], 1), alpha);
}

// Setup resets at once whatever the alpha, First moves the current colour towards setup by alpha,
// and other blends change nothing.
void ColorsBeforeFirstKey(Slot& slot, bool dark, float alpha, MixBlend blend) {
  if (blend == MixBlend_Setup) {
    slot.getColor() = slot.getData().color;
    if (dark) slot.getDarkColor() = slot.getData().darkColor;
  } else if (blend == MixBlend_First) {
    Mix(slot.getColor(), slot.getData().color, alpha);
    if (dark) Mix(slot.getDarkColor(), slot.getData().darkColor, alpha);
  }
}
}  // namespace

void AttachmentTimeline::setFrame(size_t frame, float time, const std::string& attachmentName) {
  _frames[frame] = time;
  _names[frame] = attachmentName;
}

uint64_t AttachmentTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Attachment, static_cast<uint64_t>(_slotIndex));
}

// The pointer refers into the timeline's own names, so it lasts only until that key or the
// timeline changes.
const std::string* AttachmentTimeline::nameAt(float time) const {
  if (time < _frames[0]) return nullptr;
  return &_names[frameAt(time)];
}

void AttachmentTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float, MixBlend blend,
                               MixDirection direction) {
  Slot* slot = ActiveSlot(skeleton, _slotIndex);
  if (!slot) return;
  const std::string* name = nameAt(time);
  // While mixing out, a keyed name is not shown; the setup attachment returns for Setup, or for
  // First when no key has been reached.
  if (direction == MixDirection_Out || !name) {
    if (blend == MixBlend_Setup || (!name && blend == MixBlend_First))
      ShowNamed(skeleton, *slot, slot->getData().attachmentName);
    return;
  }
  ShowNamed(skeleton, *slot, *name);
}

uint64_t ColorTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Color, static_cast<uint64_t>(_slotIndex));
}

void ColorTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                          MixDirection) {
  Slot* slot = ActiveSlot(skeleton, _slotIndex);
  if (!slot) return;
  if (time < _frames[0]) return ColorsBeforeFirstKey(*slot, false, alpha, blend);
  float v[4];
  sample(time, v);
  ApplyColors(*slot, v, false, alpha, blend);
}

uint64_t TwoColorTimeline::getPropertyId() const {
  return PropertyId(TimelineType_TwoColor, static_cast<uint64_t>(_slotIndex));
}

void TwoColorTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                             MixDirection) {
  Slot* slot = ActiveSlot(skeleton, _slotIndex);
  if (!slot) return;
  if (time < _frames[0]) return ColorsBeforeFirstKey(*slot, true, alpha, blend);
  float v[7];
  sample(time, v);
  ApplyColors(*slot, v, true, alpha, blend);
}

void DeformTimeline::setFrame(size_t frame, float time, std::vector<float> vertices) {
  _frames[frame] = time;
  _vertices[frame] = std::move(vertices);
}

uint64_t DeformTimeline::getPropertyId() const {
  // The attachment id sits above the low 20 bits, which hold the slot index, so indices must stay
  // below 1048576 to keep the two apart. Id 3 with slot 5 gives 3145733.
  const uint64_t target = (static_cast<uint64_t>(_attachment->getId()) << 20) | static_cast<uint64_t>(_slotIndex);
  return PropertyId(TimelineType_Deform, target);
}

void DeformTimeline::beforeFirstKey(std::vector<float>& deform, float alpha, MixBlend blend) const {
  // An empty deform stands for the setup shape, so a full reset just clears it.
  if (blend == MixBlend_Setup || (blend == MixBlend_First && alpha == 1)) {
    deform.clear();
    return;
  }
  if (blend != MixBlend_First) return;
  const std::vector<float>& setup = _attachment->getVertices();
  if (_attachment->getBones().empty()) {
    // Unweighted values are positions and move towards the setup ones: current 14, setup 10 and
    // alpha 0.25 give 13.
    for (size_t i = 0; i < deform.size(); ++i) deform[i] += (setup[i] - deform[i]) * alpha;
  } else {
    for (float& value : deform) value *= 1 - alpha;  // weighted offsets fade to none
  }
}

void DeformTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                           MixDirection) {
  Slot* slot = ActiveSlot(skeleton, _slotIndex);
  if (!slot) return;
  auto* shown = dynamic_cast<VertexAttachment*>(slot->getAttachment());
  if (!shown || shown->getDeformAttachment() != _attachment) return;
  std::vector<float>& deform = slot->getDeform();
  // Without this, Add would put bare offsets on the zeros made by the resize, instead of starting
  // from the setup positions.
  if (deform.empty()) blend = MixBlend_Setup;  // nothing current to mix from
  if (time < _frames[0]) return beforeFirstKey(deform, alpha, blend);

  float percent;
  const size_t frame = segmentAt(time, percent);
  const std::vector<float>& from = _vertices[frame];
  // At the last key both ends are the same, so its shape is held.
  const std::vector<float>& to = frame + 1 < _frames.size() ? _vertices[frame + 1] : from;
  const bool weighted = !_attachment->getBones().empty();
  const std::vector<float>& setup = _attachment->getVertices();
  // The first key of the pair sets the length; the second, and the setup vertices when unweighted,
  // must hold at least as many values.
  const size_t count = from.size();
  deform.resize(count);
  for (size_t i = 0; i < count; ++i) {
    // Unweighted example: keys 10 and 14 at percent 0.5 give 12, and setup 8 makes the offset 4.
    // At alpha 0.5, Setup writes 10, Add adds 2 to the current value, and the remaining blends
    // take a current 20 to 16.
    const float value = from[i] + (to[i] - from[i]) * percent;
    const float offset = weighted ? value : value - setup[i];
    if (blend == MixBlend_Add)
      deform[i] += offset * alpha;
    else if (alpha == 1)
      deform[i] = value;
    else if (blend == MixBlend_Setup)
      deform[i] = weighted ? value * alpha : setup[i] + offset * alpha;
    else
      deform[i] += (value - deform[i]) * alpha;
  }
}

}  // namespace spine
