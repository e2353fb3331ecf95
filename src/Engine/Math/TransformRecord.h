#pragma once
// The eight floats that place something: scale, position, translation (the
// position again, plus the depth z) and rotation in radians, counter-clockwise.
// Whatever writes the position writes translation x and y with the same
// values. The parent-relative operations divide by the parent's scale without
// a guard (a zero parent scale gives infinities); InverseMatrix3 guards.
#include "Engine/Math/Matrix3.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"

namespace ZEK {

struct TransformRecord {
  Vector2 scale{1.0f, 1.0f};
  Vector2 position;
  Vector3 translation;
  float rotation = 0.0f;

  // The record that w has relative to this record taken as parent.
  TransformRecord ToLocal(const TransformRecord& w) const;
  // The point p expressed in the local space of this record taken as parent.
  Vector3 ToLocalPoint(const Vector3& p) const;
  // Maps a world point (x, y, 1) into this record's local space.
  Matrix3 InverseMatrix3() const;
};

}  // namespace ZEK
