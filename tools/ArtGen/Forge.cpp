// The forge: anvil, hammer, fire pit, bellows, the weapon rack and the three
// weapon displays, the upgrade pictures and their price cards, the clouds, the
// backdrop and the three layers of the scrolling set piece (start, a middle that
// repeats upwards, end). Warm sandstone in ember light.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

// Shared by the props and the weapons. kIron also colours the lift rails and the torch brackets,
// so changing it alters the backdrops too.
const Colour kIron = Hex(0x4A4E57), kWoodDark = Hex(0x5A3A1F), kLeather = Hex(0x7A4B2C);

// Alpha 0 leaves everything outside the painted shapes transparent, so the pictures can lie over
// any background.
Canvas Blank(int w, int h) { return Canvas(w, h, Colour{0, 0, 0, 0}); }

// Paints the workshop pieces, each on its own canvas. A shape is a function giving the distance
// from a point to its edge, negative inside, with the origin in the middle of the picture and y
// growing upwards. Later paint covers earlier paint, so the order of the calls is the stacking
// order.
bool Props(const std::string& folder) {
  Canvas anvil = Blank(220, 140);
  PaintGroundShadow(anvil, 0, -0.42, 0.6, 0.06, 0.5);
  PaintCel(
      anvil, [](double x, double y) { return Box(x, y, 0, -0.28, 0.2, 0.14); }, kWoodDark);
  PaintCel(
      anvil,
      [](double x, double y) {
        // The smallest distance joins the shapes into one: the block, the horn pointing left and
        // the waist. Painted in a single call, they show no edges where they overlap.
        return std::min({Box(x, y, 0.05, 0.2, 0.42, 0.09), Triangle(x, y, -0.37, 0.29, -0.37, 0.11, -0.72, 0.27),
                         Box(x, y, 0.03, 0.02, 0.12, 0.12)});
      },
      kIron);
  bool ok = Save(folder, "Anvil.png", anvil);

  Canvas hammer = Blank(120, 60);
  PaintCel(
      hammer, [](double x, double y) { return Capsule(x, y, -0.85, -0.05, 0.5, -0.05, 0.06); }, kWoodDark);
  PaintCel(
      hammer, [](double x, double y) { return RoundBox(x, y, 0.55, 0.0, 0.15, 0.3, 0.04); }, kIron);
  // Save stands before ok so that it runs even when an earlier picture failed. With the operands
  // swapped, one failure would skip all the later files. The same order is kept throughout.
  ok = Save(folder, "Hammer.png", hammer) && ok;

  Canvas pit = Blank(260, 180);
  PaintGroundShadow(pit, 0, -0.33, 0.7, 0.12, 0.5);
  PaintCel(
      pit, [](double x, double y) { return Ellipse(x, y, 0, -0.12, 0.66, 0.24); }, Hex(0x8A7A66));
  // The coals fill an ellipse inside the stone one. The region has the same centre and reaches
  // 0.01 further each way, so it has to grow along with the ellipse.
  pit.PaintWith([](double x, double y) { return Ellipse(x, y, 0, -0.1, 0.52, 0.15); },
                [](double x, double y) {
                  const double heat = Fractal(x * 12, y * 12, 8, 3);
                  // The noise decides between dark ember and bright flame, and the distance from
                  // the middle cools it. A heat of 0.5 gives 0.4 at x = 0 but only 0.1 at x = 0.5;
                  // the clamp keeps the mix within its two colours.
                  return Mix(Hex(0x3A0E05), Hex(0xFFB347), std::clamp(heat * 1.6 - 0.4 - std::fabs(x) * 0.6, 0.0, 1.0));
                },
                Region{0, -0.1, 0.53, 0.16});
  // Nine stones, 40 degrees apart on a flattened circle, painted after the coals so that they
  // overlap the edge. Their tone goes through three steps, 0, -0.08 and -0.16, so that neighbours
  // differ.
  for (int i = 0; i < 9; ++i) {
    const double a = i / 9.0 * kTau;
    PaintCel(
        pit,
        [=](double x, double y) { return Ellipse(x, y, std::cos(a) * 0.58, -0.12 + std::sin(a) * 0.2, 0.09, 0.06); },
        Shade(Hex(0x8A7A66), (i % 3) * -0.08), CelStyle{0.15, 0.3, 0.02, 2, true});
  }
  ok = Save(folder, "FirePit.png", pit) && ok;

  Canvas bellows = Blank(180, 120);
  PaintCel(
      bellows, [](double x, double y) { return Triangle(x, y, -0.6, 0.3, -0.6, -0.3, 0.45, 0); }, kLeather);
  PaintCel(
      bellows, [](double x, double y) { return Capsule(x, y, -0.68, 0.32, 0.3, 0.05, 0.035); }, kWoodDark);
  PaintCel(
      bellows, [](double x, double y) { return Capsule(x, y, -0.68, -0.32, 0.3, -0.05, 0.035); }, kWoodDark);
  PaintCel(
      bellows, [](double x, double y) { return Capsule(x, y, 0.3, 0, 0.68, 0, 0.04); }, Palette::kBronze);
  ok = Save(folder, "Bellows.png", bellows) && ok;

  Canvas rack = Blank(260, 220);
  for (double x0 : {-0.45, 0.45})
    PaintCel(
        rack, [=](double x, double y) { return Box(x, y, x0, -0.02, 0.03, 0.44); }, kWoodDark);
  for (double y0 : {0.28, -0.18})
    PaintCel(
        rack, [=](double x, double y) { return Box(x, y, 0, y0, 0.52, 0.03); }, kWoodDark);
  // Five pegs on the upper rail, from -0.36 to 0.36, painted last so that they lie on the wood.
  for (int i = -2; i <= 2; ++i)
    rack.Paint([=](double x, double y) { return Circle(x, y, i * 0.18, 0.28, 0.018); }, Palette::kBronze);
  return Save(folder, "WeaponRack.png", rack) && ok;
}

// Every length is multiplied by s, so the sword scales about the picture's middle, reaching from
// -0.46 s to 0.48 s. At 0.75 its tip is at 0.36, inside the medallion's radius of 0.45. Guard,
// grip and pommel follow the blade and cover its lower end.
void Sword(Canvas& c, double s) {
  PaintCel(
      c, [=](double x, double y) { return Triangle(x, y, -0.06 * s, -0.12 * s, 0.06 * s, -0.12 * s, 0, 0.48 * s); },
      Palette::kSteel);
  PaintCel(
      c, [=](double x, double y) { return Box(x, y, 0, -0.14 * s, 0.17 * s, 0.025 * s); }, Palette::kBronze);
  PaintCel(
      c, [=](double x, double y) { return Capsule(x, y, 0, -0.18 * s, 0, -0.36 * s, 0.035 * s); }, kLeather);
  PaintCel(
      c, [=](double x, double y) { return Circle(x, y, 0, -0.41 * s, 0.05 * s); }, Palette::kBronze);
}

// Painted from the outside inwards, since each smaller disc has to cover the one before it: bronze
// face, dark groove, blue centre, crest-coloured boss.
void Shield(Canvas& c, double s) {
  PaintCel(
      c, [=](double x, double y) { return Circle(x, y, 0, 0, 0.46 * s); }, Palette::kBronze);
  c.Paint([=](double x, double y) { return Ring(x, y, 0, 0, 0.36 * s, 0.025 * s); }, Shade(Palette::kBronze, -0.35));
  PaintCel(
      c, [=](double x, double y) { return Circle(x, y, 0, 0, 0.2 * s); }, Palette::kTunicBlue);
  c.Paint([=](double x, double y) { return Circle(x, y, 0, 0, 0.08 * s); }, Palette::kCrest);
}

// Lies along x, handle on the left, and is longer than the other weapons: at scale 1 it runs from
// -1.12 to 1.02. It therefore needs a canvas much wider than it is high.
void Flail(Canvas& c, double s) {
  PaintCel(
      c, [=](double x, double y) { return Capsule(x, y, -1.05 * s, 0, -0.35 * s, 0, 0.07 * s); }, kWoodDark);
  // The links sit at -0.25, -0.11, 0.03 and 0.17 times s, bridging the gap between the handle's
  // end and the head.
  for (int i = 0; i < 4; ++i)
    c.Paint([=](double x, double y) { return Ring(x, y, (-0.25 + i * 0.14) * s, 0, 0.06 * s, 0.018 * s); }, kIron);
  PaintCel(
      c,
      [=](double x, double y) {
        double d = Circle(x, y, 0.62 * s, 0, 0.26 * s);
        // Eight spikes evenly round the ball. Each has its base corners 0.2 from the ball's
        // centre, inside the radius of 0.26, and its tip at 0.4. Because the base is sunk into the
        // ball, the joined shape has no gap at the foot of a spike.
        for (int k = 0; k < 8; ++k) {
          const double a = k / 8.0 * kTau;
          d = std::min(d, Triangle(x, y, (0.62 + std::cos(a + 0.3) * 0.2) * s, std::sin(a + 0.3) * 0.2 * s,
                                   (0.62 + std::cos(a - 0.3) * 0.2) * s, std::sin(a - 0.3) * 0.2 * s,
                                   (0.62 + std::cos(a) * 0.4) * s, std::sin(a) * 0.4 * s));
        }
        return d;
      },
      kIron);
}

bool Weapons(const std::string& folder, const Font& font) {
  Canvas sword = Blank(50, 115);
  Sword(sword, 1.0);
  bool ok = Save(folder, "WeaponSword.png", sword);
  Canvas flail = Blank(115, 50);
  Flail(flail, 0.9);
  ok = Save(folder, "WeaponFlail.png", flail) && ok;
  Canvas shield = Blank(90, 90);
  Shield(shield, 1.0);
  ok = Save(folder, "WeaponShield.png", shield) && ok;

  // Upgrade pictures: the kind's mark on a bronze medallion with a rising arrow.
  auto medallion = [&](const std::string& file, const std::function<void(Canvas&)>& mark) {
    Canvas c = Blank(120, 120);
    PaintCel(
        c, [](double x, double y) { return Circle(x, y, 0, 0, 0.45); }, Palette::kUmber);
    c.Paint([](double x, double y) { return Ring(x, y, 0, 0, 0.43, 0.02); }, Palette::kGold);
    // The mark goes over the disc and its gold ring but under the arrow, so a large mark cannot
    // hide the sign for an upgrade. It must fit the disc, as nothing here cuts it off.
    mark(c);
    PaintCel(
        c,
        [](double x, double y) {
          // The shaft reaches up to y = 0.01 and the head begins at 0, so the two overlap slightly
          // and join as one arrow.
          return std::min(Triangle(x, y, 0.2, 0.0, 0.44, 0.0, 0.32, 0.2), Box(x, y, 0.32, -0.1, 0.05, 0.11));
        },
        Hex(0x6BD35A), CelStyle{0.25, 0.3, 0.04, 2, true});
    return Save(folder, file, c);
  };
  ok = medallion("UpgradeWeapon.png", [](Canvas& c) { Sword(c, 0.75); }) && ok;
  ok = medallion("UpgradeHeart.png",
                 [](Canvas& c) {
                   PaintCel(
                       c,
                       [](double x, double y) {
                         // Two circles side by side make the lobes and a triangle pointing down
                         // makes the tip. Its upper corners lie at the circles' outer sides.
                         return std::min({Circle(x, y, -0.1, 0.06, 0.12), Circle(x, y, 0.1, 0.06, 0.12),
                                          Triangle(x, y, -0.22, 0.02, 0.22, 0.02, 0, -0.24)});
                       },
                       Hex(0xD12C3C));
                 }) &&
       ok;
  ok = medallion("UpgradeArrow.png",
                 [](Canvas& c) {
                   PaintCel(
                       c, [](double x, double y) { return Capsule(x, y, -0.26, -0.2, 0.16, 0.2, 0.025); },
                       Hex(0x8A5A32));
                   PaintCel(
                       c, [](double x, double y) { return Triangle(x, y, 0.1, 0.24, 0.22, 0.12, 0.26, 0.28); },
                       Palette::kSteel);
                 }) &&
       ok;

  // Price cards: a parchment card with the kind's name; the price is a text drawn over it.
  for (const auto& [file, text] : std::vector<std::pair<const char*, const char*>>{
           {"PriceCard_Weapon.png", "WEAPON"}, {"PriceCard_Heart.png", "HEALTH"}, {"PriceCard_Arrow.png", "BOLTS"}}) {
    Canvas c = Blank(160, 100);
    PaintCel(
        c, [](double x, double y) { return RoundBox(x, y, 0, 0, 0.74, 0.45, 0.06); }, Hex(0xE6D3A8),
        CelStyle{0.08, 0.2, 0.05, 3, true});
    // Label counts in pixels from the top left, unlike the shapes around it: 80 is the middle of
    // the 160-pixel card and 28 lies in its upper part. The text shrinks if it would pass 140
    // pixels, and a glow of 0 leaves out the halo.
    Label(c, font, text, 80, 28, 16, 140, Hex(0x5A3A1F), 0.0);
    c.Paint([](double x, double y) { return Box(x, y, 0, 0.1, 0.6, 0.008); }, Hex(0x8A6A3F));
    ok = Save(folder, file, c) && ok;
  }
  return ok;
}

bool Clouds(const std::string& folder) {
  bool ok = true;
  for (int n = 1; n <= 3; ++n) {
    Canvas c = Blank(420, 180);
    // The number n goes into every Hash call, so the three clouds differ from each other but come
    // out the same on each run. It is captured by value, as the function is kept in an object of
    // its own.
    const Distance cloud = [n](double x, double y) {
      // Subtracting 0.08 from the distance grows the box by that much and rounds its corners,
      // which gives the cloud its long base.
      double d = Box(x, y, 0, -0.18, 0.85, 0.1) - 0.08;
      for (int i = 0; i < 5; ++i) {
        // Five puffs at -0.75, -0.38, -0.01, 0.36 and 0.73, each shifted a little by its hash. A
        // hash of 0.5 means no shift and, for the size, a radius of 0.22.
        const double cx = -0.75 + i * 0.37 + 0.08 * (Hash(i, n, 3) - 0.5);
        d = std::min(d, Circle(x, y, cx, -0.05 + 0.12 * Hash(i, n, 4), 0.16 + 0.12 * Hash(i, n, 5)));
      }
      return d;
    };
    PaintCel(c, cloud, Hex(0xF2E6D8), CelStyle{0.05, 0.14, 0.08, 2, true});
    ok = Save(folder, "Cloud" + std::to_string(n) + ".png", c) && ok;
  }
  return ok;
}

// The shaft the forge rides down, painted for its display at twice its size round the
// platform (the camera follows the player, so the shaft must fill the view wherever it
// stands): dressed sandstone in courses of 45 pixels (24 to a picture, so it repeats upwards
// without a seam), darker toward the middle the platform hides, the lift's two iron rails
// just outside the platform's sides, and a torch on alternate walls every half picture that
// warms the stone around it.
constexpr int kShaftW = 1920, kShaftH = 1080, kCourse = 45, kBlock = 80;
// Left edges and width in picture pixels. The rails cover 553 to 566 and 1354 to 1367, which is
// symmetric about the middle at 960; moving one means moving the other.
constexpr double kRailLeft = 553, kRailRight = 1354, kRailWidth = 13;
struct Torch {
  double x, y;
};
// Both stand 620 pixels from the middle, one on each wall. Their heights differ by 540, half a
// picture, so the spacing stays even when the picture repeats.
constexpr Torch kTorches[] = {{340, 270}, {1580, 810}};

// y - ty on a picture that repeats every kShaftH, in [-kShaftH / 2, kShaftH / 2).
double WrappedDy(double y, double ty) { return std::fmod(y - ty + 1.5 * kShaftH, kShaftH) - kShaftH / 2.0; }

// Colour of the bare wall at one pixel. For x = 100, y = 50 the course is 1 and v is 5; odd
// courses shift by half a block, so shifted is 140, the block is 1 and u is 60. A picture holds 24
// courses, an even number, so the shift still alternates where one copy meets the next.
Colour ShaftStone(int x, int y) {
  const int course = (y % kShaftH) / kCourse, v = y % kCourse;
  const int shifted = x + (course % 2) * (kBlock / 2), block = shifted / kBlock, u = shifted % kBlock;
  const double rough = TiledNoise(x * 0.04, (y % kShaftH) * 0.04, 43, 71) * 0.5 +
                       TiledNoise(x * 0.18, (y % kShaftH) * 0.18, 194, 72) * 0.2;
  // The hash gives each block one tone of its own and the noise varies it within the block. A hash
  // of 0.5 with a roughness of 0.35 leaves the plain darkening of -0.2.
  Colour c = Shade(Palette::kSandstone, (Hash(block, course, 73) - 0.5) * 0.16 - 0.2 + (rough - 0.35) * 0.25);
  // Returns before the edge light and the shadow below, so the mortar has one colour across the
  // whole shaft.
  if (u < 4 || v < 4) return Hex(0x3A2716);  // mortar
  if (v < 9 || u < 9) c = Shade(c, 0.12);    // lit top and left edges
  if (v > kCourse - 8 || u > kBlock - 8) c = Shade(c, -0.18);
  // The middle of the shaft, behind the platform, lies deeper in shadow than its walls.
  const double side = std::clamp((std::fabs(x - kShaftW / 2.0) - 300.0) / 500.0, 0.0, 1.0);
  // Within 300 pixels of the middle side is 0 and only 30 % of the lit stone remains; from 800
  // pixels on it is 1. At x = 1460, 500 from the middle, side is 0.4 and the share is 0.58.
  return Mix(Shade(c, -0.6), c, 0.3 + 0.7 * side);
}

// Returns the colour below unchanged beside the rail, so calls can be chained, one for each rail.
Colour RailAt(double x, double y, double left, Colour under) {
  const double u = x - left;
  if (u < 0 || u > kRailWidth) return under;
  Colour c = u < 6 ? Shade(kIron, 0.25) : u > kRailWidth - 6 ? Shade(kIron, -0.3) : kIron;
  if (u < 2 || u > kRailWidth - 2) c = Hex(0x15171C);
  // One bolt in the middle of each course. As the spacing is a course's height, the bolts keep
  // their rhythm from one copy of the picture to the next.
  const double boltY = std::fmod(y, kCourse) - kCourse / 2.0;
  if (std::hypot(u - kRailWidth / 2.0, boltY) < 5)
    c = Shade(Palette::kBronze, std::hypot(u - 11, boltY + 2) < 2 ? 0.3 : -0.1);
  return c;
}

Colour TorchAt(double x, double y, Colour under) {
  Colour c = under;
  for (const Torch& t : kTorches) {
    // The vertical distance is taken to the nearest copy of the torch, so its light carries on
    // over the picture's edge. Row 1070 and the torch at 270 give -280, the distance to the next
    // copy at 1350, and not 800.
    const double dx = x - t.x, sy = WrappedDy(y, t.y);
    const double reach = std::hypot(dx / 130.0, sy / 150.0);
    // The warmth fades faster than evenly: halfway out about a third of it is left. It ends 130
    // pixels to the side, short of the rails.
    if (reach < 1) c = Mix(c, Mix(c, Palette::kEmberLight, 0.6), std::pow(1 - reach, 1.6));
    // The bracket under the flame, then the flame: a core, an orange body and a dark rim.
    if (std::fabs(dx) < 4 && sy > 4 && sy < 30) c = std::fabs(dx) < 1 ? Shade(kIron, 0.3) : kIron;
    if (std::fabs(dx) < 11 && sy > 3 && sy < 8) c = Shade(kIron, -0.1);
    // The flame's centre is 7 pixels above the torch's point, because y grows downwards here. It
    // spans from 22 above to 8 below and, painted last, covers the top of the bracket.
    const double flame = std::hypot(dx / 8.0, (sy + 7) / 15.0);
    if (flame < 1.15 && flame >= 1) c = Hex(0x5A1E08);
    if (flame < 1) c = Mix(Hex(0xFFE9A8), Palette::kEmberLight, std::clamp(flame * 1.3, 0.0, 1.0));
  }
  return c;
}

// The order matters: the rails cover the stone, and the torches come last so that their light
// falls on whatever is already there. The three scrolling pictures all build on this function,
// which is why their walls line up.
Colour ShaftWall(int x, int y) {
  Colour c = ShaftStone(x, y);
  c = RailAt(x, y, kRailLeft, c);
  c = RailAt(x, y, kRailRight, c);
  return TorchAt(x, y, c);
}

bool Backdrops(const std::string& folder) {
  const int w = kShaftW, h = kShaftH;
  bool ok = SaveBackdrop(folder, "ScrollCentral.png", Canvas::FromPixels(w, h, ShaftWall));
  // The start: the upper landing's floor at the bottom, where the platform rests before the ride.
  ok = SaveBackdrop(folder, "ScrollStart.png",
                    Canvas::FromPixels(w, h,
                                       [&](int x, int y) {
                                         // Above row 760 this is the plain shaft wall, so the top
                                         // edge continues the repeating picture. The floor below
                                         // uses slabs of 128 by 64 pixels, odd rows shifted by
                                         // half a slab.
                                         if (y < 760) return ShaftWall(x, y);
                                         const int row = (y - 760) / 64, col = (x + (row % 2) * 64) / 128;
                                         Colour c = Shade(Palette::kSandstone, (Hash(col, row, 81) - 0.5) * 0.12 -
                                                                                   0.05 - (y - 760) / 1400.0);
                                         if ((x + (row % 2) * 64) % 128 < 3 || (y - 760) % 64 < 3) c = Hex(0x5A4028);
                                         // The first twelve rows are brightened as the floor's
                                         // front lip, joints included, because this comes after
                                         // the joints are coloured.
                                         return y < 772 ? Shade(c, 0.25) : c;
                                       })) &&
       ok;
  // The end: the lower landing, its way out glowing beyond the platform's right side.
  ok = SaveBackdrop(folder, "ScrollEnd.png",
                    Canvas::FromPixels(w, h,
                                       [&](int x, int y) {
                                         const Colour wall = ShaftWall(x, y);
                                         // The forge's exit door, at (788, -416) of the world, shows here.
                                         const double arch = std::hypot((x - 1394) / 50.0, (y - 590) / 80.0);
                                         // The fourth power keeps the doorway bright nearly to its
                                         // rim: halfway out the wall's share is only 0.0625. At
                                         // the rim it reaches 1.
                                         if (arch < 1) return Mix(Hex(0xFFE6B0), wall, std::pow(arch, 4));
                                         const double spill = std::hypot((x - 1394) / 260.0, (y - 598) / 210.0);
                                         // The spilled light starts at 45 % and fades to nothing
                                         // 210 pixels up and down, between rows 388 and 808. The
                                         // picture's top and bottom rows remain plain wall and
                                         // still meet the repeating picture.
                                         return spill < 1 ? Mix(wall, Hex(0xFFD08A), 0.45 * (1 - spill)) : wall;
                                       })) &&
       ok;
  ok = Save(folder, "ForgeBackdrop.png",
            Canvas::FromPixels(w, h,
                               [&](int x, int y) {
                                 const int course = y / 90, block = (x + (course % 2) * 80) / 160;
                                 const int u = (x + (course % 2) * 80) % 160, v = y % 90;
                                 Colour c = Shade(Palette::kSandstone, (Hash(block, course, 61) - 0.5) * 0.12 - 0.25);
                                 if (u < 3 || v < 3) c = Hex(0x5A4028);
                                 // The fire's glow is centred low, at row 1000, and reaches 700
                                 // pixels up and 1100 to each side. At the top middle the clamp
                                 // makes it 0, which leaves the darkened stone.
                                 const double glow =
                                     std::clamp(1.0 - std::hypot((x - 960) / 1100.0, (y - 1000) / 700.0), 0.0, 1.0);
                                 return Mix(Shade(c, -0.45), Mix(c, Palette::kEmberLight, 0.25), glow);
                               })) &&
       ok;
  return ok;
}

}  // namespace

// Runs all four groups even after a failure and answers false if any picture could not be written.
// Only the weapons take the font, for the names on the price cards.
bool WriteForge(const std::string& folder, const Font& font) {
  bool ok = Props(folder);
  ok = Weapons(folder, font) && ok;
  ok = Clouds(folder) && ok;
  return Backdrops(folder) && ok;
}

}  // namespace ArtGen
