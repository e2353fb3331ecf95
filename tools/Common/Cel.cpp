/*
 * Shades a shape using only its signed distance function, sampled again at shifted points to find
 * the edges that face the light. TonesOf derives four tones, and PaintCel lays them down back to
 * front, so the bands cover the base. Polygon gives a distance that can serve as such a shape.
 */
#include "Cel.h"

#include <algorithm>
#include <cmath>

namespace Tools {

CelTones TonesOf(const Colour& base, const Colour& dark) {
  const Colour warm{1.0, 0.96, 0.85, base.a};
  const Colour cool = Mix(dark, Colour{0.1, 0.08, 0.2, base.a}, 0.5);
  Colour line = Mix(Colour{0.04, 0.03, 0.04, 1}, dark, 0.35);
  line.a = 1;
  return {base, Mix(base, warm, 0.3), Mix(base, cool, 0.38), line};
}

void PaintCel(Canvas& canvas, const Distance& shape, const CelTones& tones, const CelStyle& style) {
  const double px = canvas.Pixel();
  if (style.outline > 0) canvas.Outline(shape, style.outline * px, tones.line);
  canvas.Paint(shape, tones.base);
  // A point is lit when stepping toward the light leaves the shape, shaded when stepping away does.
  const double lit = style.highlight * px / std::sqrt(2.0), dim = style.shade * px / std::sqrt(2.0);
  // The max keeps points inside the shape whose shifted sample is outside. The shift is diagonal,
  // so 2.5 pixels become about 1.77 along each axis.
  canvas.Paint([&](double x, double y) { return std::max(shape(x, y), -shape(x - lit, y + lit)); }, tones.light);
  canvas.Paint([&](double x, double y) { return std::max(shape(x, y), -shape(x + dim, y - dim)); }, tones.shade);
}

double Polygon(double x, double y, const std::vector<std::pair<double, double>>& points) {
  const std::size_t n = points.size();
  if (n < 3) return 1e9;
  double nearest = 1e18;
  bool inside = false;
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const auto [ax, ay] = points[j];
    const auto [bx, by] = points[i];
    const double ex = bx - ax, ey = by - ay, len2 = ex * ex + ey * ey;
    // A repeated point makes an edge of zero length; t = 0 then measures to the point itself
    // instead of dividing by zero.
    const double t = len2 > 0 ? std::clamp(((x - ax) * ex + (y - ay) * ey) / len2, 0.0, 1.0) : 0.0;
    nearest = std::min(nearest, std::hypot(x - ax - ex * t, y - ay - ey * t));
    // Each crossing to the right flips inside. The uneven comparison counts a shared corner once
    // and rules out by == ay in the division.
    if ((ay > y) != (by > y) && x < ax + (y - ay) / (by - ay) * ex) inside = !inside;
  }
  return inside ? -nearest : nearest;
}

}  // namespace Tools
