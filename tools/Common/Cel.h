#pragma once
// Cel shading for painted shapes: one base tone, one highlight step on the edges that face
// the light (top left) and one shade step on the edges away from it, inside a dark outline
// drawn just outside the shape. Distances are in the canvas's shape units (see Canvas.h);
// band widths are given in pixels so a style reads the same on pictures of any size.
// Also a signed distance to a closed polygon, for outlines that circles and capsules
// cannot make.
#include <utility>
#include <vector>

#include "Canvas.h"

namespace Tools {

struct CelTones {
  Colour base, light, shade, line;
};

// The usual tones of a base colour: lighter and warmer above, darker below, a near-black
// line tinted toward `dark`.
CelTones TonesOf(const Colour& base, const Colour& dark);

struct CelStyle {
  double outline = 2.0;    // pixels
  double highlight = 2.5;  // pixels of the lit band
  double shade = 4.0;      // pixels of the shaded band
};

// Outline, base, highlight and shade bands of one shape.
void PaintCel(Canvas& canvas, const Distance& shape, const CelTones& tones, const CelStyle& style = {});

// Negative inside the closed polygon through the points (any winding).
double Polygon(double x, double y, const std::vector<std::pair<double, double>>& points);

}  // namespace Tools
