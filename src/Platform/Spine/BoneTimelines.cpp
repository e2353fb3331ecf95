/*
 * Writes sampled key values onto a skeleton's bones, blended by alpha and the blend mode. An apply
 * call finds its bone by index, skips it when inactive, and treats times before the first key
 * separately, so a timeline needs at least one key. Rotation is mixed through WrapDegrees to take
 * the short way round. Shear reuses the translation apply and swaps only the field accessors,
 * while scale has its own apply because its keys multiply the setup value and their signs need
 * care.
 */
#include "Platform/Spine/BoneTimelines.h"

#include <cmath>

#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"

namespace spine {

// Subtracts whole turns, so 190 gives 190 - 360 * floor(370 / 360) = -170, and exactly 180 becomes
// -180.
float WrapDegrees(float degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

uint64_t RotateTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Rotate, static_cast<uint64_t>(_boneIndex));
}

float RotateTimeline::getRotation(float time) const {
  float percent;
  const size_t frame = segmentAt(time, percent);
  const float from = _values[frame];
  // On the last key there is no following value to blend towards, so its angle is held.
  if (frame + 1 >= _frames.size()) return from;
  // Keys 170 and -170 differ by -340, which wraps to 20, so halfway gives 180 rather than 0. The
  // result may lie outside the wrapped range; callers wrap it again.
  return from + WrapDegrees(_values[frame + 1] - from) * percent;
}

void RotateTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                           MixDirection) {
  Bone& bone = *skeleton.getBones()[static_cast<size_t>(_boneIndex)];
  if (!bone.isActive()) return;
  const float setup = bone.getData().rotation;
  // Before the first key, Setup restores the setup angle outright, First eases towards it by
  // alpha, and Replace and Add leave the bone as it is.
  if (time < _frames[0]) {
    if (blend == MixBlend_Setup) bone.setRotation(setup);
    if (blend == MixBlend_First) bone.setRotation(bone.getRotation() + WrapDegrees(setup - bone.getRotation()) * alpha);
    return;
  }
  const float r = getRotation(time);
  switch (blend) {
    case MixBlend_Setup:
      bone.setRotation(setup + WrapDegrees(r) * alpha);
      break;
    case MixBlend_First:
    case MixBlend_Replace:
      // The key is relative to setup, so the target is r + setup. With current 0, setup 90, r 30
      // and alpha 0.5, the bone turns to 60.
      bone.setRotation(bone.getRotation() + WrapDegrees(r + setup - bone.getRotation()) * alpha);
      break;
    case MixBlend_Add:
      bone.setRotation(bone.getRotation() + WrapDegrees(r) * alpha);
      break;
  }
}

uint64_t TranslateTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Translate, static_cast<uint64_t>(_boneIndex));
}

void TranslateTimeline::get(const Bone& bone, float& x, float& y) const { x = bone.getX(), y = bone.getY(); }
void TranslateTimeline::set(Bone& bone, float x, float y) const { bone.setX(x), bone.setY(y); }
void TranslateTimeline::setup(const BoneData& data, float& x, float& y) const { x = data.x, y = data.y; }

void TranslateTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                              MixDirection) {
  Bone& bone = *skeleton.getBones()[static_cast<size_t>(_boneIndex)];
  if (!bone.isActive()) return;
  float sx, sy, cx, cy;
  // These calls are virtual, which lets ShearTimeline run this same method on the shear fields.
  setup(bone.getData(), sx, sy);
  get(bone, cx, cy);
  if (time < _frames[0]) {
    if (blend == MixBlend_Setup) set(bone, sx, sy);
    if (blend == MixBlend_First) set(bone, cx + (sx - cx) * alpha, cy + (sy - cy) * alpha);
    return;
  }
  float v[2];
  sample(time, v);
  switch (blend) {
    case MixBlend_Setup:
      set(bone, sx + v[0] * alpha, sy + v[1] * alpha);
      break;
    case MixBlend_First:
    case MixBlend_Replace:
      set(bone, cx + (sx + v[0] - cx) * alpha, cy + (sy + v[1] - cy) * alpha);
      break;
    case MixBlend_Add:
      set(bone, cx + v[0] * alpha, cy + v[1] * alpha);
      break;
  }
}

uint64_t ShearTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Shear, static_cast<uint64_t>(_boneIndex));
}
void ShearTimeline::get(const Bone& bone, float& x, float& y) const { x = bone.getShearX(), y = bone.getShearY(); }
void ShearTimeline::set(Bone& bone, float x, float y) const { bone.setShearX(x), bone.setShearY(y); }
void ShearTimeline::setup(const BoneData& data, float& x, float& y) const { x = data.shearX, y = data.shearY; }

uint64_t ScaleTimeline::getPropertyId() const {
  return PropertyId(TimelineType_Scale, static_cast<uint64_t>(_boneIndex));
}

namespace {
// Mixing out keeps the sign of where the mix starts; mixing in takes the key's sign.
float MixScale(float from, float to, float alpha, MixDirection direction) {
  // From -1 to 2 at alpha 0.5, mixing out heads for -2 and gives -1.5, while mixing in starts at 1
  // and gives 1.5. Neither path passes through zero scale on a sign change.
  if (direction == MixDirection_Out) return from + (std::copysign(std::fabs(to), from) - from) * alpha;
  const float start = std::copysign(std::fabs(from), to);
  return start + (to - start) * alpha;
}
}  // namespace

void ScaleTimeline::apply(Skeleton& skeleton, float, float time, std::vector<Event*>*, float alpha, MixBlend blend,
                          MixDirection direction) {
  Bone& bone = *skeleton.getBones()[static_cast<size_t>(_boneIndex)];
  if (!bone.isActive()) return;
  const BoneData& data = bone.getData();
  if (time < _frames[0]) {
    if (blend == MixBlend_Setup) bone.setScaleX(data.scaleX), bone.setScaleY(data.scaleY);
    if (blend == MixBlend_First) {
      bone.setScaleX(bone.getScaleX() + (data.scaleX - bone.getScaleX()) * alpha);
      bone.setScaleY(bone.getScaleY() + (data.scaleY - bone.getScaleY()) * alpha);
    }
    return;
  }
  float v[2];
  sample(time, v);
  const float x = v[0] * data.scaleX, y = v[1] * data.scaleY;
  if (blend == MixBlend_Add) {
    // Adds only the key's departure from setup: with setup 2 and key 1.5, x is 3 and the bone
    // gains 1 * alpha.
    bone.setScaleX(bone.getScaleX() + (x - data.scaleX) * alpha);
    bone.setScaleY(bone.getScaleY() + (y - data.scaleY) * alpha);
  } else if (alpha == 1) {
    // At full alpha the keyed scale is written with its own sign, even when mixing out, where
    // MixScale would keep the bone's sign.
    bone.setScaleX(x), bone.setScaleY(y);
  } else {
    const bool fromSetup = blend == MixBlend_Setup;
    bone.setScaleX(MixScale(fromSetup ? data.scaleX : bone.getScaleX(), x, alpha, direction));
    bone.setScaleY(MixScale(fromSetup ? data.scaleY : bone.getScaleY(), y, alpha, direction));
  }
}

}  // namespace spine
