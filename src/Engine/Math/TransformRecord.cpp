/*
 * Converts world placements into a parent record's space by undoing its translation, then its
 * rotation, then its scale. The record and point conversions share one helper, while the matrix
 * version builds the same three steps as factors.
 */
#include "Engine/Math/TransformRecord.h"

#include <cmath>

namespace ZEK {

namespace {

// S(scale)^-1 * R(-rotation) * d
Vector2 UnrotateUnscale(const Vector2& d, float rotation, const Vector2& scale) {
  const float c = std::cos(-rotation), s = std::sin(-rotation);
  return {(c * d.x - s * d.y) / scale.x, (s * d.x + c * d.y) / scale.y};
}

}  // namespace

// For an unrotated parent at (10, 0) with scale (2, 2), a record at (14, 6) gets the local
// position (2, 3).
TransformRecord TransformRecord::ToLocal(const TransformRecord& w) const {
  TransformRecord out;
  out.scale = {w.scale.x / scale.x, w.scale.y / scale.y};
  out.rotation = w.rotation - rotation;
  out.position = UnrotateUnscale(w.position - position, rotation, scale);
  out.translation = {out.position.x, out.position.y, 0.0f};
  return out;
}

Vector3 TransformRecord::ToLocalPoint(const Vector3& p) const {
  const Vector3 d = p - translation;
  const Vector2 q = UnrotateUnscale({d.x, d.y}, rotation, scale);
  // Depth is only offset by the parent's, neither rotated nor scaled.
  return {q.x, q.y, d.z};
}

Matrix3 TransformRecord::InverseMatrix3() const {
  Matrix3 t, r, s, out;
  t.SetIdentity();
  t(0, 2) = -position.x;
  t(1, 2) = -position.y;
  const float c = std::cos(-rotation), sn = std::sin(-rotation);
  r.SetIdentity();
  r(0, 0) = c;
  r(0, 1) = -sn;
  r(1, 0) = sn;
  r(1, 1) = c;
  s.SetIdentity();
  // A scale this near zero flattens the axis to 0 instead of dividing.
  s(0, 0) = std::fabs(scale.x) < 0.00001f ? 0.0f : 1.0f / scale.x;
  s(1, 1) = std::fabs(scale.y) < 0.00001f ? 0.0f : 1.0f / scale.y;
  MultiplyMatrix3(out, r, t);
  MultiplyMatrix3(out, s, out);
  return out;
}

}  // namespace ZEK
