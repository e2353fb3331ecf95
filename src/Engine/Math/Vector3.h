#pragma once
// Plain 3D float vector: a value type, copied freely, owns nothing.
#include <cmath>

namespace ZEK {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr bool operator==(const Vector3&) const = default;

  constexpr float Dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // Element by index 0..2 (x, y, z).
  constexpr float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  constexpr float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

}  // namespace ZEK
