#pragma once
// Bone timelines. Keyed values are relative to the setup pose: rotation and translation and
// shear add to it, scale multiplies it. Rotation between keys takes the shorter way round.
#include "Platform/Spine/Timeline.h"

namespace spine {

class Bone;
struct BoneData;

float WrapDegrees(float degrees);  // into [-180, 180)

class RotateTimeline : public CurveTimeline {
 public:
  RotateTimeline(size_t frameCount, int boneIndex) : CurveTimeline(frameCount, 1), _boneIndex(boneIndex) {}
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_Rotate; }
  int getBoneIndex() const { return _boneIndex; }
  // The keyed angle at time (not before the first key), relative to the setup rotation.
  float getRotation(float time) const;

 private:
  int _boneIndex;
};

// Two values per key on a pair of bone fields; subclasses choose the pair and the rule.
class TranslateTimeline : public CurveTimeline {
 public:
  TranslateTimeline(size_t frameCount, int boneIndex) : CurveTimeline(frameCount, 2), _boneIndex(boneIndex) {}
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_Translate; }
  int getBoneIndex() const { return _boneIndex; }

 protected:
  virtual void get(const Bone& bone, float& x, float& y) const;
  virtual void set(Bone& bone, float x, float y) const;
  virtual void setup(const BoneData& data, float& x, float& y) const;
  int _boneIndex;
};

class ShearTimeline : public TranslateTimeline {
 public:
  using TranslateTimeline::TranslateTimeline;
  TimelineType getType() const override { return TimelineType_Shear; }
  uint64_t getPropertyId() const override;

 protected:
  void get(const Bone& bone, float& x, float& y) const override;
  void set(Bone& bone, float x, float y) const override;
  void setup(const BoneData& data, float& x, float& y) const override;
};

class ScaleTimeline : public TranslateTimeline {
 public:
  using TranslateTimeline::TranslateTimeline;
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  TimelineType getType() const override { return TimelineType_Scale; }
  uint64_t getPropertyId() const override;
};

}  // namespace spine
