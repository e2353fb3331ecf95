#include "Canvas.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Tools {

Colour Mix(const Colour& x, const Colour& y, double t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Colour Shade(const Colour& c, double amount) {
  const Colour towards = amount < 0 ? Colour{0, 0, 0, c.a} : Colour{1, 1, 1, c.a};
  return Mix(c, towards, std::fabs(amount));
}

Canvas::Canvas(int w, int h, Colour fill) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill) {}

void Canvas::Paint(const Distance& distance, const Colour& colour) {
  PaintWith(distance, [&](double, double) { return colour; });
}

void Canvas::PaintWith(const Distance& distance, const ColourAt& colourAt) {
  const double pixel = Pixel();
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      const double x = (px + 0.5 - width / 2.0) * pixel, y = (height / 2.0 - py - 0.5) * pixel;
      const double cover = std::clamp(0.5 - distance(x, y) / pixel, 0.0, 1.0);
      if (cover <= 0.0) continue;
      Colour& dst = pixels[static_cast<std::size_t>(py) * width + px];
      const Colour src = colourAt(x, y);
      const double a = src.a * cover;
      const double outA = a + dst.a * (1 - a);
      if (outA <= 0.0) continue;
      // Straight (not premultiplied) alpha, so transparent canvases keep clean edges.
      auto over = [&](double s, double d) { return (s * a + d * dst.a * (1 - a)) / outA; };
      dst = {over(src.r, dst.r), over(src.g, dst.g), over(src.b, dst.b), outA};
    }
  }
}

void Canvas::Outline(const Distance& distance, double w, const Colour& colour) {
  Paint([&](double x, double y) { return std::fabs(distance(x, y) - w / 2) - w / 2; }, colour);
}

Colour Canvas::At(int px, int py) const {
  if (px < 0 || py < 0 || px >= width || py >= height) return {0, 0, 0, 0};
  return pixels[static_cast<std::size_t>(py) * width + px];
}

void Canvas::Set(int px, int py, const Colour& c) {
  if (px < 0 || py < 0 || px >= width || py >= height) return;
  pixels[static_cast<std::size_t>(py) * width + px] = c;
}

std::vector<std::uint8_t> Canvas::Bytes() const {
  std::vector<std::uint8_t> bytes(pixels.size() * 4);
  auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    bytes[i * 4 + 0] = byte(pixels[i].r);
    bytes[i * 4 + 1] = byte(pixels[i].g);
    bytes[i * 4 + 2] = byte(pixels[i].b);
    bytes[i * 4 + 3] = byte(pixels[i].a);
  }
  return bytes;
}

bool Canvas::WritePng(const std::string& path) const {
  const std::vector<std::uint8_t> bytes = Bytes();
  if (stbi_write_png(path.c_str(), width, height, 4, bytes.data(), width * 4)) return true;
  std::fprintf(stderr, "could not write %s\n", path.c_str());
  return false;
}

}  // namespace Tools
