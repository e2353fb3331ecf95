#pragma once
// Row-major 4x4 matrix: element (row, column) is m[row * 4 + column] and the
// translation stands in the fourth column. Shaders receive it transposed.
// A value type; a default-constructed matrix is all zero.
#include "Engine/Math/Vector3.h"

namespace ZEK {

struct Matrix4 {
  float m[16] = {};

  float& operator()(int row, int col) { return m[row * 4 + col]; }
  float operator()(int row, int col) const { return m[row * 4 + col]; }
  const float* Data() const { return m; }

  void SetIdentity();
  // A copy of the one shared identity matrix.
  static Matrix4 Identity();
  // out = this * rhs; returns out. out must be neither this nor rhs.
  Matrix4& Multiply(Matrix4& out, const Matrix4& rhs) const;
};

// Rx(ax) * Ry(ay) * Rz(az), radians, no translation.
Matrix4 RotationMatrix4(float ax, float ay, float az);

}  // namespace ZEK
