#pragma once
// Timelines: keyed values of one property over an animation's time. Keys are sorted by
// time (the reader checks it) and every index a timeline holds was checked against the
// skeleton data it was read with, so apply trusts them.
// apply(skeleton, lastTime, time, events, alpha, blend, direction) poses one property:
// blend says what alpha mixes from (see MixBlend); events, when not null, collects the
// user events fired in (lastTime, time].
#include <cstddef>
#include <cstdint>
#include <vector>

namespace spine {

class Event;
class Skeleton;

enum MixBlend {
  MixBlend_Setup,    // from the setup value; before the first key, the setup value
  MixBlend_First,    // from the current value; before the first key, toward setup
  MixBlend_Replace,  // from the current value; before the first key, unchanged
  MixBlend_Add       // adds alpha times the keyed value
};

enum MixDirection { MixDirection_In, MixDirection_Out };

enum TimelineType {
  TimelineType_Rotate,
  TimelineType_Translate,
  TimelineType_Scale,
  TimelineType_Shear,
  TimelineType_Attachment,
  TimelineType_Color,
  TimelineType_Deform,
  TimelineType_Event,
  TimelineType_DrawOrder,
  TimelineType_TwoColor
};

// Identifies the property a timeline keys (kind and target), for mixing decisions.
inline uint64_t PropertyId(TimelineType type, uint64_t target) { return (static_cast<uint64_t>(type) << 56) | target; }

class Timeline {
 public:
  explicit Timeline(size_t frameCount) : _frames(frameCount) {}
  virtual ~Timeline() = default;
  Timeline(const Timeline&) = delete;
  Timeline& operator=(const Timeline&) = delete;

  virtual void apply(Skeleton& skeleton, float lastTime, float time, std::vector<Event*>* events, float alpha,
                     MixBlend blend, MixDirection direction) = 0;
  virtual uint64_t getPropertyId() const = 0;
  virtual TimelineType getType() const = 0;

  size_t getFrameCount() const { return _frames.size(); }
  const std::vector<float>& getFrames() const { return _frames; }
  float getDuration() const { return _frames.empty() ? 0 : _frames.back(); }

 protected:
  // Index of the last key at or before time; time must not be before the first key.
  size_t frameAt(float time) const;
  std::vector<float> _frames;
};

// A timeline whose segments are linear, stepped or a Bezier curve from (0,0) to (1,1).
class CurveTimeline : public Timeline {
 public:
  CurveTimeline(size_t frameCount, size_t valuesPerFrame);

  void setFrame(size_t frame, float time, const float* values);
  void setLinear(size_t frame);
  void setStepped(size_t frame);
  void setCurve(size_t frame, float cx1, float cy1, float cx2, float cy2);
  // Shapes the fraction of the segment from key `frame` to the next.
  float getCurvePercent(size_t frame, float percent) const;

 protected:
  // The values at time (not before the first key), interpolated along the curve.
  void sample(float time, float* out) const;
  // Segment index and shaped fraction at time; fraction 0 on or after the last key.
  size_t segmentAt(float time, float& percent) const;
  const float* valuesAt(size_t frame) const { return _values.data() + frame * _stride; }

  size_t _stride;
  std::vector<float> _values;

 private:
  enum CurveKind : uint8_t { Linear, Stepped, Bezier };
  struct Curve {
    CurveKind kind = Linear;
    float cx1 = 0, cy1 = 0, cx2 = 1, cy2 = 1;
  };
  std::vector<Curve> _curves;
};

}  // namespace spine
