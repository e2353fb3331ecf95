#pragma once
// Signed distances for the canvas (negative inside), in shape units, and the
// combinations the generators use. Small and inline: they run per pixel.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Tools {

constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2 * kPi;

inline double Circle(double x, double y, double cx, double cy, double r) { return std::hypot(x - cx, y - cy) - r; }

inline double Ring(double x, double y, double cx, double cy, double r, double half) {
  return std::fabs(Circle(x, y, cx, cy, r)) - half;
}

// Approximate for unequal radii; exact enough for painting.
inline double Ellipse(double x, double y, double cx, double cy, double rx, double ry) {
  const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
  return (k - 1.0) * std::min(rx, ry);
}

inline double Box(double x, double y, double cx, double cy, double hw, double hh) {
  const double dx = std::fabs(x - cx) - hw, dy = std::fabs(y - cy) - hh;
  return std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0);
}

inline double RoundBox(double x, double y, double cx, double cy, double hw, double hh, double radius) {
  return Box(x, y, cx, cy, hw - radius, hh - radius) - radius;
}

inline double Diamond(double x, double y, double cx, double cy, double r) {
  return (std::fabs(x - cx) + std::fabs(y - cy) - r) / std::sqrt(2.0);
}

// A segment from a to b with round ends of radius r (limbs, blades, straps).
inline double Capsule(double x, double y, double ax, double ay, double bx, double by, double r) {
  const double px = x - ax, py = y - ay, ex = bx - ax, ey = by - ay;
  const double len2 = ex * ex + ey * ey;
  const double t = len2 > 0 ? std::clamp((px * ex + py * ey) / len2, 0.0, 1.0) : 0.0;
  return std::hypot(px - ex * t, py - ey * t) - r;
}

inline double Triangle(double x, double y, double ax, double ay, double bx, double by, double cx, double cy) {
  auto edge = [&](double px, double py, double qx, double qy) {
    const double ex = qx - px, ey = qy - py, len = std::hypot(ex, ey);
    return ((x - px) * ey - (y - py) * ex) / len;  // positive to the right of p->q
  };
  const double orient = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0 : -1.0;
  return std::max({edge(ax, ay, bx, by) * orient, edge(bx, by, cx, cy) * orient, edge(cx, cy, ax, ay) * orient});
}

inline double Union(double a, double b) { return std::min(a, b); }
inline double Cut(double a, double b) { return std::max(a, -b); }
inline double Intersect(double a, double b) { return std::max(a, b); }

// A repeatable hash of a lattice point: the generators' only source of variation.
inline std::uint32_t HashBits(int x, int y, int seed) {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                    static_cast<std::uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return h ^ (h >> 16);
}

// The hash as 0..1.
inline double Hash(int x, int y, int seed) { return (HashBits(x, y, seed) & 0xffffffu) / double(0xffffff); }

// The low byte of the hash, 0..255: pixel grain.
inline int Grain(int x, int y, int seed) { return static_cast<int>(HashBits(x, y, seed) & 0xFFu); }

// Smooth value noise over the lattice, 0..1.
inline double ValueNoise(double x, double y, int seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const double a = Hash(ix, iy, seed), b = Hash(ix + 1, iy, seed);
  const double c = Hash(ix, iy + 1, seed), d = Hash(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Value noise summed over octaves (each half as strong, twice as fine), 0..1.
inline double Fractal(double x, double y, int seed, int octaves) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += ValueNoise(x, y, seed + i * 101) * weight;
    total += weight;
    weight *= 0.5;
    x *= 2;
    y *= 2;
  }
  return sum / total;
}

// Value noise that repeats every period lattice cells: seamless tiles.
inline double TiledNoise(double x, double y, int period, int seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const double fx = x - ix, fy = y - iy;
  const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  auto at = [&](int i, int j) {
    return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed);
  };
  const double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
  return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

}  // namespace Tools
