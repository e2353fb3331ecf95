/*
 * Draws four pictures and writes them as PNG files, whose names the level files and resource lists
 * refer to. Each drawing function starts a canvas, lays shapes on it from back to front and
 * returns whether its file was written. Shapes are functions of a point, in coordinates with the
 * origin at the centre and y upwards, and a later shape covers an earlier one, so the paint order
 * matters.
 */
#include "Images.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Common/Canvas.h"
#include "Common/Shapes.h"

namespace LevelGen {

namespace {

using Tools::Box;
using Tools::Canvas;
using Tools::Circle;
using Tools::Colour;
using Tools::Diamond;
using Tools::Mix;
using Tools::Ring;
using Tools::Triangle;

// Both the logos' background and the paint for holes and fades, so those blend in only while they
// share this colour.
const Colour kNight{0.02, 0.02, 0.03, 1.0};

// The studio mark: a golden diamond crest with a ring and a keystone bar.
bool StudioMark(const std::string& path) {
  Canvas c(480, 270, kNight);
  const Colour gold{0.93, 0.72, 0.28, 1.0}, deep{0.55, 0.33, 0.10, 1.0};
  c.Paint([](double x, double y) { return Ring(x, y, 0, 0.02, 0.30, 0.012); }, gold);
  // The blend weight follows height: 0 at y = -0.25, 0.5 at the centre line, 1 at y = 0.25; the
  // clamp holds it there beyond.
  c.PaintWith([](double x, double y) { return Diamond(x, y, 0, 0.02, 0.22); },
              [&](double, double y) { return Mix(deep, gold, std::clamp(0.5 + y * 2.0, 0.0, 1.0)); });
  // Background colour over the gradient makes the diamond look hollow; the keystone bar must come
  // after it.
  c.Paint([](double x, double y) { return Diamond(x, y, 0, 0.02, 0.11); }, kNight);
  c.Paint([](double x, double y) { return Box(x, y, 0, 0.02, 0.018, 0.09); }, gold);
  c.Paint([](double x, double y) { return Box(x, y, 0, -0.36, 0.22, 0.008); }, deep);
  return c.WritePng(path);
}

// The mark of our audio layer: three nested sound waves beside a speaker cone.
bool AudioMark(const std::string& path) {
  Canvas c(480, 270, kNight);
  const Colour teal{0.20, 0.85, 0.78, 1.0}, pale{0.75, 0.98, 0.95, 1.0};
  c.Paint([](double x, double y) { return Box(x, y, -0.30, 0.0, 0.05, 0.07); }, pale);
  c.Paint([](double x, double y) { return Triangle(x, y, -0.26, 0.0, -0.14, 0.18, -0.14, -0.18); }, pale);
  for (int i = 0; i < 3; ++i) {
    const double r = 0.12 + 0.1 * i;
    c.Paint(
        [r](double x, double y) {
          const double ring = Ring(x, y, -0.14, 0.0, r, 0.016);
          // Negative within 0.75 radians (about 43 degrees) of the rightward direction, seen from
          // the waves' shared centre at x = -0.14.
          const double arc = std::fabs(std::atan2(y, x + 0.14)) - 0.75;  // the right-hand part only
          // The larger value keeps only points inside both ring and wedge. Multiplying by r turns
          // the angle into a length, comparable with the ring's distance.
          return std::max(ring, arc * r);
        },
        Mix(teal, pale, i / 3.0));
  }
  // The weight reaches 1 at |x| = 0.5, the bar's ends, so it fades into the background.
  c.PaintWith([](double x, double y) { return Box(x, y, 0.0, -0.38, 0.5, 0.006); },
              [&](double x, double) { return Mix(teal, kNight, std::fabs(x) * 2.0); });
  return c.WritePng(path);
}

// The team mark: three stars in a row under a mountain peak.
bool TeamMark(const std::string& path) {
  Canvas c(480, 270, kNight);
  const Colour rose{0.86, 0.33, 0.42, 1.0}, snow{0.95, 0.94, 0.98, 1.0}, slate{0.32, 0.36, 0.52, 1.0};
  c.Paint([](double x, double y) { return Triangle(x, y, -0.28, -0.05, 0.28, -0.05, 0.0, 0.30); }, slate);
  // At y = 0.19 the mountain is 0.28 * 0.11 / 0.35 = 0.088 wide each side, so the cap's 0.09
  // follows its slopes.
  c.Paint([](double x, double y) { return Triangle(x, y, -0.09, 0.19, 0.09, 0.19, 0.0, 0.30); }, snow);
  for (int i = 0; i < 3; ++i) {
    const double cx = (i - 1) * 0.15;
    c.Paint([cx](double x, double y) { return Diamond(x, y, cx, -0.17, 0.05); }, i == 1 ? snow : rose);
  }
  return c.WritePng(path);
}

// The window icon: the crest of the studio mark on a round shield.
bool WindowIcon(const std::string& path) {
  // Zero alpha leaves the corners outside the disc transparent.
  Canvas c(64, 64, Colour{0, 0, 0, 0});
  const Colour gold{0.93, 0.72, 0.28, 1.0}, deep{0.45, 0.12, 0.10, 1.0};
  c.Paint([](double x, double y) { return Circle(x, y, 0, 0, 0.47); }, deep);
  c.Paint([](double x, double y) { return Ring(x, y, 0, 0, 0.42, 0.035); }, gold);
  c.Paint([](double x, double y) { return Diamond(x, y, 0, 0, 0.28); }, gold);
  c.Paint([](double x, double y) { return Diamond(x, y, 0, 0, 0.13); }, deep);
  return c.WritePng(path);
}

}  // namespace

bool WriteImages(const std::string& folder) {
  bool ok = StudioMark(folder + "/KQLogo.png");
  // The call stands before "&& ok", so a failed picture doesn't stop the later ones from being
  // written.
  ok = AudioMark(folder + "/FmodLogo.png") && ok;
  ok = TeamMark(folder + "/morlLogo.png") && ok;
  ok = WindowIcon(folder + "/WindowIcon.png") && ok;
  return ok;
}

}  // namespace LevelGen
