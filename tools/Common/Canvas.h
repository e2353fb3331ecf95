#pragma once
// The generators' shared picture: colours in floating point, shapes painted
// over it by coverage with a one-pixel soft edge. Shape coordinates are in
// units of the picture's height with (0, 0) at the centre and y up, so a shape
// keeps its proportions at any resolution. Deterministic: no clock, no global
// random state; the same calls give the same bytes. Masks are coverage maps in
// pixels (text, glows) stamped onto a canvas at a pixel position.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tools {

struct Colour {
  double r, g, b, a;
};

// A colour from 8-bit channels, each clamped to 0..255.
Colour Rgba8(int r, int g, int b, int a);

// Linear blend from x (t = 0) to y (t = 1).
Colour Mix(const Colour& x, const Colour& y, double t);
// The colour scaled towards black (amount < 0) or white (amount > 0), alpha kept.
Colour Shade(const Colour& c, double amount);

// Negative inside, in the canvas's shape units.
using Distance = std::function<double(double x, double y)>;
using ColourAt = std::function<Colour(double x, double y)>;

// Where a shape can paint, in shape units (centre and half extents): painting
// visits only these pixels, so small shapes on large pictures stay cheap.
struct Region {
  double cx, cy, hw, hh;
};

// Coverage 0..1 per pixel, rows from the top.
struct Mask {
  int width = 0, height = 0;
  std::vector<float> cover;
  Mask() = default;
  Mask(int w, int h) : width(w), height(h), cover(static_cast<std::size_t>(w) * h, 0.0f) {}
  float At(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : cover[static_cast<std::size_t>(y) * width + x];
  }
};

// The coverage of a shape on a width by height picture (shape units as on a canvas).
Mask Coverage(int width, int height, const std::function<double(double, double)>& distance);

// The mask grown by radius pixels (outlines round text) and softened (glows).
Mask Grow(const Mask& mask, int radius);
Mask Blur(const Mask& mask, int radius);
// The mask with a border of pad empty pixels on every side.
Mask Pad(const Mask& mask, int pad);

class Canvas {
 public:
  Canvas(int width, int height, Colour fill);
  // A canvas computed pixel by pixel, rows from the top.
  static Canvas FromPixels(int width, int height, const std::function<Colour(int px, int py)>& pixel);

  // Paints colour where distance < 0 (source over what is there).
  void Paint(const Distance& distance, const Colour& colour);
  void PaintWith(const Distance& distance, const ColourAt& colourAt);
  void Paint(const Distance& distance, const Colour& colour, const Region& region);
  void PaintWith(const Distance& distance, const ColourAt& colourAt, const Region& region);
  // Source-over of colour scaled by the mask's coverage, its top-left corner at pixel (left, top).
  void Stamp(const Mask& mask, int left, int top, const ColourAt& colourAt);
  // Shape coordinates of a pixel's centre.
  double ShapeX(double px) const { return (px + 0.5 - width / 2.0) * Pixel(); }
  double ShapeY(double py) const { return (height / 2.0 - py - 0.5) * Pixel(); }
  // A band of the given width (shape units) just outside the shape: the outline pass.
  void Outline(const Distance& distance, double width, const Colour& colour);

  // One pixel, rows from the top; out-of-range reads give transparent black.
  Colour At(int px, int py) const;
  void Set(int px, int py, const Colour& c);

  // 8-bit RGBA, rows from the top.
  std::vector<std::uint8_t> Bytes() const;
  // The PNG file's bytes (stb_image_write; the same canvas gives the same bytes).
  std::string EncodePng() const;
  // Writes the PNG atomically; false with one line on stderr when it cannot.
  bool WritePng(const std::string& path) const;

  int Width() const { return width; }
  int Height() const { return height; }
  // One pixel in shape units.
  double Pixel() const { return 1.0 / height; }

 private:
  void Blend(int px, int py, const Colour& src, double cover);

  int width, height;
  std::vector<Colour> pixels;
};

}  // namespace Tools
