#pragma once
// RGBA colour with channels in 0..1, as slots, attachments and the skeleton carry it.
namespace spine {

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  Color() = default;
  Color(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

  Color& set(float red, float green, float blue, float alpha) {
    r = red;
    g = green;
    b = blue;
    a = alpha;
    return *this;
  }
  Color& set(const Color& other) { return *this = other; }
  Color& clamp() {
    auto c = [](float v) { return v < 0 ? 0.0f : (v > 1 ? 1.0f : v); };
    return set(c(r), c(g), c(b), c(a));
  }
};

}  // namespace spine
