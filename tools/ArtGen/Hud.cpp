// The head-up display: the health bar's frame and fill, the boss's bar and
// head, the low-life vignette and the counter icons (hearts, bolts, the flame
// currency).
#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

Canvas Blank(int w, int h) { return Canvas(w, h, Colour{0, 0, 0, 0}); }

// A bar frame: a bronze-gold rim on a dark umber trough, the fill drawn inside it.
Canvas BarFrame(int w, int h) {
  Canvas c = Blank(w, h);
  // Shapes are measured from the centre with y upwards and the canvas height as one unit, so half
  // the width is w / 2.0 / h. At 440 by 56 that is 3.93, and taking off 0.06 leaves a margin of
  // about 3 pixels, the same as 0.44 leaves above and below.
  const double hw = w / 2.0 / h - 0.06, hh = 0.44;
  PaintCel(
      c, [=](double x, double y) { return RoundBox(x, y, 0, 0, hw, hh, 0.2); }, Palette::kGold,
      CelStyle{0.25, 0.3, 0.08, 2, true});
  // Insetting by 0.16 leaves a rim of about 9 pixels. The trough is then roughly 415 by 31 pixels,
  // which is why the 400 by 28 fill fits; change the frame and fill sizes together.
  c.Paint([=](double x, double y) { return RoundBox(x, y, 0, 0, hw - 0.16, hh - 0.16, 0.1); }, Palette::kUmber);
  return c;
}

// A fill that the game scales sideways: colour from top to bottom only.
Canvas BarFill(int w, int h, const Colour& colour) {
  return Canvas::FromPixels(w, h, [&](int, int py) {
    // Runs from 0 on the top row to 1 on the bottom one, so h must be greater than 1. The shade
    // goes from +0.3 at the top through 0 at t = 0.3 to -0.35 at the bottom.
    const double t = py / double(h - 1);
    return t < 0.3 ? Shade(colour, 0.3 - t) : Shade(colour, -(t - 0.3) * 0.5);
  });
}

void Flame(Canvas& c, double s) {
  auto outer = [=](double x, double y) {
    // The smaller of two signed distances joins the shapes: a round base and a tip leaning
    // slightly right. Every length is multiplied by s, so the flame scales about the canvas
    // centre.
    return std::min(Circle(x, y, 0, -0.12 * s, 0.26 * s),
                    Triangle(x, y, -0.25 * s, -0.05 * s, 0.25 * s, -0.05 * s, 0.04 * s, 0.44 * s));
  };
  PaintCel(c, outer, Palette::kEmberLight, CelStyle{0.3, 0.3, 0.06, 2, true});
  c.Paint(
      [=](double x, double y) {
        return std::min(Circle(x, y, 0, -0.16 * s, 0.13 * s),
                        Triangle(x, y, -0.12 * s, -0.12 * s, 0.12 * s, -0.12 * s, 0.02 * s, 0.14 * s));
      },
      Hex(0xFFE8A0));
}

}  // namespace

bool WriteHud(const std::string& folder) {
  bool ok = Save(folder, "HealthBarFrame.png", BarFrame(440, 56));
  // Save stands before "&& ok" so that an earlier failure can't short-circuit it: the remaining
  // pictures are still written and the result stays false.
  ok = Save(folder, "HealthBarFill.png", BarFill(400, 28, Hex(0xC8283A))) && ok;
  ok = Save(folder, "BossHealthFrame.png", BarFrame(960, 56)) && ok;
  ok = Save(folder, "BossHealthFill.png", BarFill(920, 28, Hex(0xB04A1A))) && ok;

  Canvas head = Blank(96, 96);
  PaintCel(
      head,
      [](double x, double y) {
        // Each horn is two capsules meeting at (±0.4, 0.2), the second thinner and turning
        // upwards.
        return std::min({Ellipse(x, y, 0, -0.02, 0.24, 0.27), Capsule(x, y, -0.18, 0.14, -0.4, 0.2, 0.06),
                         Capsule(x, y, -0.4, 0.2, -0.36, 0.38, 0.04), Capsule(x, y, 0.18, 0.14, 0.4, 0.2, 0.06),
                         Capsule(x, y, 0.4, 0.2, 0.36, 0.38, 0.04)});
      },
      Palette::kBossHide);
  head.Paint([](double x, double y) { return Ellipse(x, y, 0, -0.17, 0.14, 0.09); }, Shade(Palette::kBossHide, 0.25));
  for (double side : {-1.0, 1.0})
    head.Paint([=](double x, double y) { return Circle(x, y, side * 0.1, 0.04, 0.035); }, Palette::kEmber);
  ok = Save(folder, "BossHead.png", head) && ok;

  // Red creeping in from the edges, the centre left clear; smooth, so it packs small.
  ok = Save(folder, "LowLifeVignette.png",
            Canvas::FromPixels(1920, 1080,
                               [](int px, int py) {
                                 const double x = (px - 960) / 960.0, y = (py - 540) / 540.0;
                                 // The clamp must come before the squaring, or the negative values
                                 // near the centre would turn into visible red. The middle of the
                                 // left edge gives d = 0.6 and alpha 0.31; the corners reach the
                                 // full 0.85.
                                 const double d = std::clamp((std::hypot(x, y * 0.9) - 0.55) / 0.75, 0.0, 1.0);
                                 return Colour{0.55, 0.02, 0.03, d * d * 0.85};
                               })) &&
       ok;

  Canvas heart = Blank(48, 48);
  PaintCel(
      heart,
      [](double x, double y) {
        return std::min({Circle(x, y, -0.18, 0.1, 0.2), Circle(x, y, 0.18, 0.1, 0.2),
                         Triangle(x, y, -0.37, 0.04, 0.37, 0.04, 0, -0.36)});
      },
      Hex(0xD12C3C), CelStyle{0.3, 0.3, 0.07, 2, true});
  ok = Save(folder, "IconHeart.png", heart) && ok;
  Canvas bolt = Blank(48, 48);
  PaintCel(
      bolt, [](double x, double y) { return Capsule(x, y, -0.3, -0.3, 0.22, 0.22, 0.04); }, Hex(0x8A5A32),
      CelStyle{0.2, 0.3, 0.04, 2, true});
  // The head goes on after the shaft and covers its end: the shaft stops at (0.22, 0.22), just
  // past the middle of the head's base.
  PaintCel(
      bolt, [](double x, double y) { return Triangle(x, y, 0.12, 0.3, 0.3, 0.12, 0.4, 0.4); }, Palette::kSteel,
      CelStyle{0.25, 0.3, 0.05, 2, true});
  PaintCel(
      bolt, [](double x, double y) { return Triangle(x, y, -0.42, -0.2, -0.2, -0.42, -0.28, -0.28); }, Palette::kCrest,
      CelStyle{0.2, 0.3, 0.04, 2, true});
  ok = Save(folder, "IconArrow.png", bolt) && ok;
  Canvas flame = Blank(48, 48);
  Flame(flame, 1.0);
  return Save(folder, "IconEvrin.png", flame) && ok;
}

}  // namespace ArtGen
