/*
 * Turns colours, outlines and limb placements into what Rig and Pen take. The shape functions
 * return closures giving a signed distance, negative inside. Cut, Within and both Unions combine
 * such closures into new ones, so a picture is composed first and sampled when a pen paints it.
 * Shapes capture their inputs by value and may outlive the call that made them. Placement goes the
 * other way, from joint positions through Heading to a rotated region.
 */
#include "Parts.h"

#include <algorithm>
#include <cmath>

#include "Common/Shapes.h"

namespace SpineGen {

Colour Hex(std::uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, alpha};
}

CelTones Tones(std::uint32_t base, std::uint32_t dark) { return Tools::TonesOf(Hex(base), Hex(dark)); }

Shape Circle(double cx, double cy, double r) {
  return [=](double x, double y) { return Tools::Circle(x, y, cx, cy, r); };
}

Shape Oval(double cx, double cy, double rx, double ry) {
  return [=](double x, double y) { return Tools::Ellipse(x, y, cx, cy, rx, ry); };
}

Shape Box(double cx, double cy, double hw, double hh, double round) {
  return [=](double x, double y) { return Tools::RoundBox(x, y, cx, cy, hw, hh, std::min({round, hw, hh})); };
}

Shape Taper(double ax, double ay, double ra, double bx, double by, double rb) {
  const double ex = bx - ax, ey = by - ay, h = std::hypot(ex, ey);
  if (h < 1e-6) return Circle(ax, ay, std::max(ra, rb));
  const double ux = ex / h, uy = ey / h;
  // b is the sine of the sides' slope, a its cosine. Radii 7 and 5.5 set 25 apart give b = 0.06.
  // The clamp keeps a above zero when one circle swallows the other.
  const double b = std::clamp((ra - rb) / h, -0.999, 0.999), a = std::sqrt(1 - b * b);
  return [=](double x, double y) {
    // Into the segment's frame: q.y along it, q.x across (mirrored).
    const double px = x - ax, py = y - ay;
    const double qy = px * ux + py * uy, qx = std::fabs(-px * uy + py * ux);
    // k measures along the sloping side: below 0 the first round end is nearest, past a * h the
    // second.
    const double k = -qx * b + qy * a;
    if (k < 0) return std::hypot(qx, qy) - ra;
    if (k > a * h) return std::hypot(qx, qy - h) - rb;
    return qx * a + qy * b - ra;
  };
}

Shape Poly(std::vector<std::pair<double, double>> points, double round) {
  // Subtracting round pushes the edge outward, so the shape grows beyond its points by that much.
  return [points = std::move(points), round](double x, double y) { return Tools::Polygon(x, y, points) - round; };
}

Shape Union(Shape a, Shape b) {
  return [a = std::move(a), b = std::move(b)](double x, double y) { return std::min(a(x, y), b(x, y)); };
}

Shape Union(std::vector<Shape> shapes) {
  return [shapes = std::move(shapes)](double x, double y) {
    double d = 1e9;
    for (const Shape& s : shapes) d = std::min(d, s(x, y));
    return d;
  };
}

Shape Cut(Shape from, Shape away) {
  return [from = std::move(from), away = std::move(away)](double x, double y) {
    return std::max(from(x, y), -away(x, y));
  };
}

Shape Within(Shape shape, Shape inside) {
  return [shape = std::move(shape), inside = std::move(inside)](double x, double y) {
    return std::max(shape(x, y), inside(x, y));
  };
}

Vec Along(Vec from, double degrees, double distance) {
  const double a = degrees * 3.14159265358979323846 / 180;
  return {from.x + distance * std::cos(a), from.y + distance * std::sin(a)};
}

double Heading(Vec a, Vec b) { return std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265358979323846; }

void PlaceLimb(Rig& rig, const std::string& slot, const std::string& key, const std::string& picture, Vec from,
               Vec to) {
  // An upright picture runs downward, heading -90, so a limb hanging straight down gets a turn of
  // 0.
  rig.Region(slot, key, picture, (from.x + to.x) / 2, (from.y + to.y) / 2, Heading(from, to) + 90);
}

void LimbSlot(Rig& rig, const std::string& bone, const std::string& picture, Vec from, Vec to) {
  rig.Slot(bone, bone);
  PlaceLimb(rig, bone, picture, picture, from, to);
}

void Shadow(Rig& rig, int width) {
  const double w = width;
  rig.Paint("shadow", width, std::max(12, width / 4), [w](Pen& p) {
    p.Fill(Oval(0, 0, w * 0.47, w * 0.1), Hex(0x000000, 0.22));
    p.Fill(Oval(0, 0, w * 0.33, w * 0.065), Hex(0x000000, 0.18));
  });
  rig.Slot("shadow", "floor");
  rig.Region("shadow", "shadow", "shadow", 0, 0);
}

}  // namespace SpineGen
