/*
 * Applies and composes 3x3 matrices on column vectors, so in a product a * b the factor b acts on
 * the vector first.
 */
#include "Engine/Math/Matrix3.h"

namespace ZEK {

void Matrix3::SetIdentity() {
  rows[0] = {1.0f, 0.0f, 0.0f};
  rows[1] = {0.0f, 1.0f, 0.0f};
  rows[2] = {0.0f, 0.0f, 1.0f};
}

Vector3 Matrix3::operator*(const Vector3& v) const { return {rows[0].Dot(v), rows[1].Dot(v), rows[2].Dot(v)}; }

void MultiplyMatrix3(Matrix3& out, const Matrix3& a, const Matrix3& b) {
  Matrix3 product;  // out may alias a or b
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) product(i, j) = a(i, 0) * b(0, j) + a(i, 1) * b(1, j) + a(i, 2) * b(2, j);
  out = product;
}

}  // namespace ZEK
