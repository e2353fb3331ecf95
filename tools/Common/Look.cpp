/*
 * Paints shapes given as signed distances in a fixed cel style, and soft shadows beneath them.
 * Each cel shape is laid down in layers, outline, base, highlight and shade, where later layers
 * cover earlier ones. The lit and shaded bands come from comparing the shape with a shifted copy
 * of itself, so any distance function works without knowing its edges.
 */
#include "Look.h"

#include <algorithm>
#include <cmath>

#include "Shapes.h"

namespace Tools {

// For example 0xC8893A gives 200, 137 and 58, each divided by 255. Bits above the lowest 24 are
// ignored.
Colour Hex(unsigned rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

Colour OutlineOf(const Colour& darkest) { return Mix(Colour{0.04, 0.03, 0.03, 1.0}, Shade(darkest, -0.6), 0.35); }

void PaintCel(Canvas& canvas, const Distance& shape, const Colour& base, const CelStyle& style) {
  const double halfW = canvas.Width() * canvas.Pixel() / 2;
  // Covers the canvas's full width around x = 0 and y from -0.5 to 0.5; shapes outside that need
  // the overload with a region.
  PaintCel(canvas, shape, base, style, Region{0, 0, halfW, 0.5});
}

void PaintCel(Canvas& canvas, const Distance& shape, const Colour& base, const CelStyle& style, const Region& region) {
  const double px = canvas.Pixel(), b = style.band;
  // Three pixels of margin leave room for the default outline of two, which lies outside the
  // shape.
  const Region grown{region.cx, region.cy, region.hw + 3 * px, region.hh + 3 * px};
  if (style.outline) {
    const double w = style.outlinePixels * px;
    // Negative only for distances between 0 and w. With w at 2 pixels, a point 1 pixel outside
    // gives -1 and one 3 pixels outside gives +1.
    canvas.Paint([&](double x, double y) { return std::fabs(shape(x, y) - w / 2) - w / 2; }, OutlineOf(base), grown);
  }
  canvas.Paint(shape, base, region);
  // A point is lit when a step toward the light leaves the shape, shaded when a step away does.
  canvas.Paint([&](double x, double y) { return Cut(shape(x, y), shape(x + kLightX * b, y + kLightY * b)); },
               Shade(base, style.highlight), region);
  // For a circle of radius 0.5 and a band of 0.06, a point 0.48 from the centre toward the lower
  // right steps out to 0.54 and gives max(-0.02, -0.04), so it is shaded; the centre gives 0.44
  // and is not.
  canvas.Paint([&](double x, double y) { return Cut(shape(x, y), shape(x - kLightX * b, y - kLightY * b)); },
               Shade(base, -style.shade), region);
}

void PaintGroundShadow(Canvas& canvas, double cx, double cy, double rx, double ry, double alpha) {
  canvas.PaintWith([&](double x, double y) { return Ellipse(x, y, cx, cy, rx, ry); },
                   [&](double x, double y) {
                     const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
                     // k is 0 at the centre and 1 at the rim, so half way out the alpha is about
                     // 0.71 of the full value. The clamp keeps the square root from a negative
                     // number just past the rim.
                     const double soft = std::clamp(1.0 - k, 0.0, 1.0);
                     return Colour{0.05, 0.03, 0.04, alpha * std::sqrt(soft)};
                   },
                   Region{cx, cy, rx, ry});
}

}  // namespace Tools
