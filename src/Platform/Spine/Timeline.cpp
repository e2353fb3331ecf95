/*
 * Finds the key in force at a time and interpolates between it and the next. A sample first picks
 * the segment, then turns the elapsed share of it into a curve percent, and finally blends each
 * value by that percent. Key times must ascend, because the lookup is a binary search.
 */
#include "Platform/Spine/Timeline.h"

#include <algorithm>
#include <cmath>

namespace spine {

// With keys 0, 1 and 2, time 1 gives index 1. Times before the first key also give 0, so callers
// that treat them differently must check first.
size_t Timeline::frameAt(float time) const {
  auto after = std::upper_bound(_frames.begin(), _frames.end(), time);
  return after == _frames.begin() ? 0 : static_cast<size_t>(after - _frames.begin()) - 1;
}

CurveTimeline::CurveTimeline(size_t frameCount, size_t valuesPerFrame)
    : Timeline(frameCount), _stride(valuesPerFrame), _values(frameCount * valuesPerFrame), _curves(frameCount) {}

void CurveTimeline::setFrame(size_t frame, float time, const float* values) {
  _frames[frame] = time;
  // Keys lie back to back, so values must point to at least _stride floats.
  std::copy(values, values + _stride, _values.begin() + static_cast<long>(frame * _stride));
}

void CurveTimeline::setLinear(size_t frame) { _curves[frame].kind = Linear; }
void CurveTimeline::setStepped(size_t frame) { _curves[frame].kind = Stepped; }

void CurveTimeline::setCurve(size_t frame, float cx1, float cy1, float cx2, float cy2) {
  // Keeping the x controls within 0 to 1 stops x from running backwards, so each percent has one
  // solution; y is free and may overshoot.
  _curves[frame] = {Bezier, std::clamp(cx1, 0.0f, 1.0f), cy1, std::clamp(cx2, 0.0f, 1.0f), cy2};
}

namespace {
// One coordinate of the cubic with end points 0 and 1 and inner control values p1, p2.
float Cubic(float s, float p1, float p2) {
  const float r = 1 - s;
  return 3 * r * r * s * p1 + 3 * r * s * s * p2 + s * s * s;
}
float CubicSlope(float s, float p1, float p2) {
  const float r = 1 - s;
  return 3 * r * r * p1 + 6 * r * s * (p2 - p1) + 3 * s * s * (1 - p2);
}
}  // namespace

float CurveTimeline::getCurvePercent(size_t frame, float percent) const {
  const Curve& curve = _curves[frame];
  if (curve.kind == Linear) return percent;
  // Zero holds the segment's first key until the next one is reached.
  if (curve.kind == Stepped) return 0;
  // Solve x(s) = percent: Newton from a close guess, bisection when it strays.
  float s = percent;
  for (int i = 0; i < 6; ++i) {
    const float error = Cubic(s, curve.cx1, curve.cx2) - percent;
    if (std::fabs(error) < 1e-6f) return Cubic(s, curve.cy1, curve.cy2);
    const float slope = CubicSlope(s, curve.cx1, curve.cx2);
    // A nearly flat slope would throw the next step far off, so bisection takes over.
    if (std::fabs(slope) < 1e-6f) break;
    s = std::clamp(s - error / slope, 0.0f, 1.0f);
  }
  float low = 0, high = 1;
  // As x rises from 0 to 1, each halving keeps the solution between low and high.
  for (int i = 0; i < 30; ++i) {
    s = (low + high) / 2;
    if (Cubic(s, curve.cx1, curve.cx2) < percent)
      low = s;
    else
      high = s;
  }
  return Cubic(s, curve.cy1, curve.cy2);
}

size_t CurveTimeline::segmentAt(float time, float& percent) const {
  const size_t frame = frameAt(time);
  percent = 0;
  // The last key has no successor: percent stays 0 and its values hold.
  if (frame + 1 >= _frames.size()) return frame;
  const float span = _frames[frame + 1] - _frames[frame];
  // Keys at 2 and 4 with time 3 give 0.5; the clamp gives 0 before the first key.
  const float linear = span > 0 ? std::clamp((time - _frames[frame]) / span, 0.0f, 1.0f) : 1.0f;
  percent = getCurvePercent(frame, linear);
  return frame;
}

void CurveTimeline::sample(float time, float* out) const {
  float percent;
  const size_t frame = segmentAt(time, percent);
  const float* from = valuesAt(frame);
  if (frame + 1 >= _frames.size()) {
    std::copy(from, from + _stride, out);
    return;
  }
  const float* to = valuesAt(frame + 1);
  for (size_t i = 0; i < _stride; ++i) out[i] = from[i] + (to[i] - from[i]) * percent;
}

}  // namespace spine
