#pragma once
// Slot timelines: attachment (instant), colour and two-colour (absolute RGBA, interpolated),
// and deform (vertex offsets of one vertex attachment, interpolated element by element).
// Deform keys are stored as the reader made them: whole positions for unweighted
// vertices, offsets per bone influence for weighted ones.
#include <string>

#include "Platform/Spine/Timeline.h"

namespace spine {

class VertexAttachment;

class AttachmentTimeline : public Timeline {
 public:
  AttachmentTimeline(size_t frameCount, int slotIndex)
      : Timeline(frameCount), _slotIndex(slotIndex), _names(frameCount) {}
  // An empty name empties the slot.
  void setFrame(size_t frame, float time, const std::string& attachmentName);
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_Attachment; }
  int getSlotIndex() const { return _slotIndex; }
  const std::vector<std::string>& getAttachmentNames() const { return _names; }
  // The name keyed at time, or null before the first key.
  const std::string* nameAt(float time) const;

 private:
  int _slotIndex;
  std::vector<std::string> _names;
};

class ColorTimeline : public CurveTimeline {
 public:
  ColorTimeline(size_t frameCount, int slotIndex) : CurveTimeline(frameCount, 4), _slotIndex(slotIndex) {}
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_Color; }
  int getSlotIndex() const { return _slotIndex; }

 private:
  int _slotIndex;
};

// Light RGBA then dark RGB per key.
class TwoColorTimeline : public CurveTimeline {
 public:
  TwoColorTimeline(size_t frameCount, int slotIndex) : CurveTimeline(frameCount, 7), _slotIndex(slotIndex) {}
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_TwoColor; }
  int getSlotIndex() const { return _slotIndex; }

 private:
  int _slotIndex;
};

class DeformTimeline : public CurveTimeline {
 public:
  DeformTimeline(size_t frameCount, int slotIndex, VertexAttachment* attachment)
      : CurveTimeline(frameCount, 0), _slotIndex(slotIndex), _attachment(attachment), _vertices(frameCount) {}
  void setFrame(size_t frame, float time, std::vector<float> vertices);
  void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha, MixBlend blend,
             MixDirection direction) override;
  uint64_t getPropertyId() const override;
  TimelineType getType() const override { return TimelineType_Deform; }
  int getSlotIndex() const { return _slotIndex; }
  VertexAttachment* getAttachment() const { return _attachment; }

 private:
  void beforeFirstKey(std::vector<float>& deform, float alpha, MixBlend blend) const;

  int _slotIndex;
  VertexAttachment* _attachment;
  std::vector<std::vector<float>> _vertices;
};

}  // namespace spine
