/*
 * Builds identity and rotation matrices and multiplies row-major 4x4 matrices.
 */
#include "Engine/Math/Matrix4.h"

#include <cmath>

namespace ZEK {

void Matrix4::SetIdentity() {
  // The diagonal elements lie at 0, 5, 10 and 15, since row * 4 + row is row * 5.
  for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0f : 0.0f;
}

Matrix4 Matrix4::Identity() {
  static const Matrix4 identity = [] {
    Matrix4 id;
    id.SetIdentity();
    return id;
  }();
  return identity;
}

Matrix4& Matrix4::Multiply(Matrix4& out, const Matrix4& rhs) const {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float sum = 0.0f;
      for (int k = 0; k < 4; ++k) sum += (*this)(i, k) * rhs(k, j);
      // Stored at once while later sums still read both factors, hence the ban on aliasing.
      out(i, j) = sum;
    }
  return out;
}

// The product is written out in closed form. With only az set to a quarter turn, column 0 becomes
// (0, 1, 0), so x turns onto y.
Matrix4 RotationMatrix4(float ax, float ay, float az) {
  const float ca = std::cos(ax), sa = std::sin(ax);
  const float cb = std::cos(ay), sb = std::sin(ay);
  const float cc = std::cos(az), sc = std::sin(az);
  Matrix4 r;
  r(0, 0) = cb * cc;
  r(0, 1) = -cb * sc;
  r(0, 2) = sb;
  r(1, 0) = sa * sb * cc + ca * sc;
  r(1, 1) = ca * cc - sa * sb * sc;
  r(1, 2) = -sa * cb;
  r(2, 0) = sa * sc - ca * sb * cc;
  r(2, 1) = ca * sb * sc + sa * cc;
  r(2, 2) = ca * cb;
  r(3, 3) = 1.0f;
  return r;
}

}  // namespace ZEK
