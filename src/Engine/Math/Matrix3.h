#pragma once
// Row-major 3x3 matrix for 2D affine transforms in homogeneous form: the
// translation stands in the third column, the third row is (0, 0, 1).
// A value type; a default-constructed matrix is all zero.
#include "Engine/Math/Vector3.h"

namespace ZEK {

struct Matrix3 {
  Vector3 rows[3];

  float& operator()(int row, int col) { return rows[row][col]; }
  float operator()(int row, int col) const { return rows[row][col]; }

  void SetIdentity();
  // This matrix applied to the column vector v.
  Vector3 operator*(const Vector3& v) const;
};

// out = a * b; out may be a or b.
void MultiplyMatrix3(Matrix3& out, const Matrix3& a, const Matrix3& b);

}  // namespace ZEK
