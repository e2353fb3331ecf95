#pragma once
// The generators' shared picture: colours in floating point, shapes painted
// over it by coverage with a one-pixel soft edge. Shape coordinates are in
// units of the picture's height with (0, 0) at the centre and y up, so a shape
// keeps its proportions at any resolution. Deterministic: no clock, no global
// random state; the same calls give the same bytes.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Tools {

struct Colour {
  double r, g, b, a;
};

// Linear blend from x (t = 0) to y (t = 1).
Colour Mix(const Colour& x, const Colour& y, double t);
// The colour scaled towards black (amount < 0) or white (amount > 0), alpha kept.
Colour Shade(const Colour& c, double amount);

// Negative inside, in the canvas's shape units.
using Distance = std::function<double(double x, double y)>;
using ColourAt = std::function<Colour(double x, double y)>;

class Canvas {
 public:
  Canvas(int width, int height, Colour fill);

  // Paints colour where distance < 0 (source over what is there).
  void Paint(const Distance& distance, const Colour& colour);
  void PaintWith(const Distance& distance, const ColourAt& colourAt);
  // A band of the given width (shape units) just outside the shape: the outline pass.
  void Outline(const Distance& distance, double width, const Colour& colour);

  // One pixel, rows from the top; out-of-range reads give transparent black.
  Colour At(int px, int py) const;
  void Set(int px, int py, const Colour& c);

  // 8-bit RGBA, rows from the top.
  std::vector<std::uint8_t> Bytes() const;
  // Writes a PNG; false with one line on stderr when it cannot.
  bool WritePng(const std::string& path) const;

  int Width() const { return width; }
  int Height() const { return height; }
  // One pixel in shape units.
  double Pixel() const { return 1.0 / height; }

 private:
  int width, height;
  std::vector<Colour> pixels;
};

}  // namespace Tools
