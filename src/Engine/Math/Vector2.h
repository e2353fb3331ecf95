/*
 * Supplies the componentwise arithmetic, dot product and length that 2D positions and scales are
 * computed with.
 */
#pragma once
// Plain 2D float vector: a value type, copied freely, owns nothing.
#include <cmath>

namespace ZEK {

struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2& operator+=(const Vector2& o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(const Vector2& o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  // Compares both components exactly, without a tolerance, so results that differ by rounding are
  // unequal and a NaN component never matches.
  constexpr bool operator==(const Vector2&) const = default;

  // Zero for perpendicular vectors, negative when they point more than a quarter turn apart.
  constexpr float Dot(const Vector2& o) const { return x * o.x + y * o.y; }
  // (3, 4) gives 5, from the root of 9 + 16.
  float Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace ZEK
