// World objects: the four statues whole and broken, the vessel whole and broken,
// the heart and bolt pickups, the characters' ground shadow, the enemies' alert
// mark, the cyclops's beam and its end, the invisible hitbox picture and the
// minimap's pictures.
#include <vector>

#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

const Colour kMarble = Hex(0xD9D3C7), kPlinth = Hex(0xA89C86);

// Unites shapes by taking the smallest distance, so the parts merge into one silhouette and later
// shading and outlines follow the outer edge, not each part. The result owns the parts, so it may
// outlive the caller's list.
Distance Join(std::vector<Distance> parts) {
  return [parts = std::move(parts)](double x, double y) {
    // Starts far outside everything, so an empty list gives a shape that paints nothing.
    double d = 1e9;
    for (const Distance& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

// Statues: figures in marble on a plinth; the plinth stays whole when the figure breaks.
Distance Spartan() {
  // All four figures stand with their feet at y = -0.27, where the plinth's top is, and must fit a
  // canvas of 160 by 300, about 0.267 either side of the middle. The leg capsules reach a little
  // below that height, so no gap shows above the plinth.
  return Join({[](double x, double y) { return Capsule(x, y, -0.05, -0.27, -0.04, -0.05, 0.032); },
               [](double x, double y) { return Capsule(x, y, 0.05, -0.27, 0.04, -0.05, 0.032); },
               [](double x, double y) { return RoundBox(x, y, 0, 0.07, 0.085, 0.13, 0.04); },
               [](double x, double y) { return Circle(x, y, 0, 0.27, 0.06); },
               [](double x, double y) { return Ellipse(x, y, -0.01, 0.35, 0.09, 0.035); },  // crest
               [](double x, double y) { return Circle(x, y, -0.1, 0.06, 0.115); },          // shield
               [](double x, double y) { return Capsule(x, y, 0.14, -0.27, 0.14, 0.44, 0.014); },
               [](double x, double y) { return Triangle(x, y, 0.115, 0.42, 0.165, 0.42, 0.14, 0.49); },
               [](double x, double y) { return Capsule(x, y, 0.07, 0.14, 0.14, 0.06, 0.025); }});
}

Distance Archer() {
  return Join({[](double x, double y) { return Capsule(x, y, -0.06, -0.27, -0.02, -0.04, 0.03); },
               [](double x, double y) { return Capsule(x, y, 0.07, -0.27, 0.03, -0.04, 0.03); },
               [](double x, double y) { return RoundBox(x, y, 0, 0.07, 0.075, 0.13, 0.04); },
               [](double x, double y) { return Circle(x, y, 0.01, 0.27, 0.055); },
               [](double x, double y) { return Capsule(x, y, -0.05, 0.15, -0.15, 0.15, 0.022); },
               [](double x, double y) { return Capsule(x, y, 0.05, 0.15, 0.02, 0.15, 0.022); },
               [](double x, double y) {  // the bow: the left part of a ring
                 // The second term keeps what lies left of x = -0.13, so the full ring becomes an
                 // arc. The string that follows is a capsule of radius 0.004, a line of about 2
                 // pixels.
                 return std::max(Ring(x, y, -0.05, 0.15, 0.17, 0.014), x + 0.13);
               },
               [](double x, double y) { return Capsule(x, y, -0.15, 0.31, -0.15, -0.01, 0.004); }});
}

Distance Zeus() {
  return Join({[](double x, double y) { return Triangle(x, y, -0.14, -0.27, 0.14, -0.27, 0, 0.2); },
               [](double x, double y) { return RoundBox(x, y, 0, 0.09, 0.09, 0.12, 0.05); },
               [](double x, double y) { return Circle(x, y, 0, 0.28, 0.06); },
               [](double x, double y) { return Ellipse(x, y, 0, 0.22, 0.05, 0.06); },  // beard
               [](double x, double y) { return Capsule(x, y, 0.07, 0.17, 0.15, 0.36, 0.025); },
               [](double x, double y) {  // the raised bolt
                 // Each stroke starts at the point where the previous one ends, and the equal
                 // round ends close the corners of the zigzag.
                 return std::min({Capsule(x, y, 0.15, 0.36, 0.2, 0.43, 0.014),
                                  Capsule(x, y, 0.2, 0.43, 0.14, 0.46, 0.014),
                                  Capsule(x, y, 0.14, 0.46, 0.2, 0.5, 0.014)});
               },
               [](double x, double y) { return Capsule(x, y, -0.07, 0.17, -0.12, 0.0, 0.025); }});
}

Distance Minotaur() {
  // Limbs and horns come in pairs with x mirrored, so a change on one side needs its twin. A horn
  // is two capsules that share the bend at (0.16, 0.32), the outer one thinner.
  return Join({[](double x, double y) { return Capsule(x, y, -0.06, -0.27, -0.05, -0.05, 0.038); },
               [](double x, double y) { return Capsule(x, y, 0.06, -0.27, 0.05, -0.05, 0.038); },
               [](double x, double y) { return RoundBox(x, y, 0, 0.08, 0.11, 0.14, 0.05); },
               [](double x, double y) { return Ellipse(x, y, 0, 0.27, 0.07, 0.065); },
               [](double x, double y) { return Ellipse(x, y, 0, 0.23, 0.045, 0.04); },  // muzzle
               [](double x, double y) { return Capsule(x, y, -0.06, 0.3, -0.16, 0.32, 0.02); },
               [](double x, double y) { return Capsule(x, y, -0.16, 0.32, -0.12, 0.4, 0.013); },
               [](double x, double y) { return Capsule(x, y, 0.06, 0.3, 0.16, 0.32, 0.02); },
               [](double x, double y) { return Capsule(x, y, 0.16, 0.32, 0.12, 0.4, 0.013); },
               [](double x, double y) { return Capsule(x, y, -0.11, 0.18, -0.16, -0.02, 0.03); },
               [](double x, double y) { return Capsule(x, y, 0.11, 0.18, 0.16, -0.02, 0.03); }});
}

// The part of a figure below a jagged break line at height cut.
Distance Broken(const Distance& figure, double cut, int seed) {
  // Copies the figure into the result, so the broken shape can be stored and used after the
  // original is gone.
  return [=](double x, double y) {
    // The height of the break depends on x and seed alone: random steps 0.025 wide, about 7 pixels
    // on a statue, plus a sine wave that tilts them. Floor gives columns on both sides of x = 0
    // separate steps, where plain truncation would merge the two next to it.
    const double jag =
        0.035 * (Hash(static_cast<int>(std::floor(x * 40)), 0, seed) - 0.5) + 0.02 * std::sin(x * 55 + seed);
    // Intersects the figure with everything below the line, so a point must be both inside the
    // figure and under the break to be painted.
    return std::max(figure(x, y), y - (cut + jag));
  };
}

void Plinth(Canvas& c) {
  // The block spans y from -0.475 to -0.325 and the wider slab continues to -0.275. Figures and
  // rubble are placed by that upper edge, so moving it means moving them too.
  PaintCel(
      c, [](double x, double y) { return Box(x, y, 0, -0.4, 0.21, 0.075); }, kPlinth);
  PaintCel(
      c, [](double x, double y) { return Box(x, y, 0, -0.3, 0.235, 0.025); }, Shade(kPlinth, 0.12));
}

// Fallen pieces on the plinth; more of them the more is broken.
void Rubble(Canvas& c, int count, int seed) {
  for (int i = 0; i < count; ++i) {
    // Different second arguments to Hash give position and size separate values, so large pieces
    // do not gather on one side.
    const double x = -0.17 + 0.34 * Hash(i, 1, seed), r = 0.022 + 0.02 * Hash(i, 2, seed);
    PaintCel(
        c, [=](double px, double py) { return Diamond(px, py, x, -0.255 + r * 0.5, r); },
        Shade(kMarble, -0.05 * (i % 3)), CelStyle{0.15, 0.3, 0.015, 2, true});
  }
}

// Writes the whole statue and then one picture for each entry of breaks, a file name with its
// extension and the height of the cut. All share one canvas size, plinth and shadow, so swapping
// one picture for another does not shift the statue.
bool Statue(const std::string& folder, const std::string& name, const Distance& figure,
            const std::vector<std::pair<std::string, double>>& breaks) {
  // The order is back to front: shadow, plinth, figure, then rubble lying before the feet.
  auto draw = [&](const Distance& shape, int rubble, int seed) {
    Canvas c(160, 300, Colour{0, 0, 0, 0});
    PaintGroundShadow(c, 0, -0.47, 0.26, 0.03, 0.5);
    Plinth(c);
    PaintCel(c, shape, kMarble, CelStyle{0.12, 0.25, 0.03, 2, true});
    Rubble(c, rubble, seed);
    return c;
  };
  bool ok = Save(folder, name + ".png", draw(figure, 0, 0));
  int n = 0;
  for (const auto& [file, cut] : breaks) {
    ++n;
    // The first break gets 4 pieces and the second 6. The seed mixes the break's number with the
    // length of the name, so "Statue_Spartan", 14 letters long, uses 21 and 28. A name of another
    // length changes the jagged edge.
    ok = Save(folder, file, draw(Broken(figure, cut, n * 7 + static_cast<int>(name.size())), 2 + 2 * n, n)) && ok;
  }
  return ok;
}

const Colour kClay = Hex(0xB5562B), kGlaze = Hex(0x22150F);

Distance Amphora() {
  // The handles are rings cut at x = -0.13 and x = 0.13, so just their outer arcs stand out from
  // the neck; the two cuts are mirrored and must stay so.
  return Join({[](double x, double y) { return Ellipse(x, y, 0, -0.08, 0.27, 0.3); },
               [](double x, double y) { return Box(x, y, 0, 0.26, 0.085, 0.12); },
               [](double x, double y) { return RoundBox(x, y, 0, 0.38, 0.13, 0.03, 0.015); },
               [](double x, double y) { return Box(x, y, 0, -0.39, 0.1, 0.03); },
               [](double x, double y) { return std::max(Ring(x, y, -0.14, 0.2, 0.08, 0.018), x + 0.13); },
               [](double x, double y) { return std::max(Ring(x, y, 0.14, 0.2, 0.08, 0.018), 0.13 - x); }});
}

void VesselBand(Canvas& c, const Distance& body) {
  // A black-glaze band with a row of diamonds, as on painted pottery.
  c.Paint([&](double x, double y) { return std::max(body(x, y) + 0.02, std::fabs(y + 0.06) - 0.07); }, kGlaze);
  // Seven diamonds stand 0.075 apart from -0.225 to 0.225. They are cut against the body as well,
  // shrunk by 0.03, so none spills over the glaze at the sides.
  for (int i = -3; i <= 3; ++i)
    c.Paint([&, i](double x, double y) { return std::max(body(x, y) + 0.03, Diamond(x, y, i * 0.075, -0.06, 0.03)); },
            kClay);
}

bool Vessels(const std::string& folder) {
  const Distance whole = Amphora();
  Canvas c(100, 130, Colour{0, 0, 0, 0});
  PaintGroundShadow(c, 0, -0.43, 0.3, 0.05, 0.5);
  PaintCel(c, whole, kClay);
  VesselBand(c, whole);
  bool ok = Save(folder, "Vessel.png", c);

  Canvas b(100, 130, Colour{0, 0, 0, 0});
  PaintGroundShadow(b, 0, -0.43, 0.34, 0.05, 0.5);
  // The cut at -0.12 is close to the band's lower edge. Because the band is then drawn against the
  // broken shape and not the whole one, it stops at the break as well.
  const Distance base = Broken(whole, -0.12, 5);
  PaintCel(b, base, kClay);
  VesselBand(b, base);
  for (int i = 0; i < 6; ++i) {
    // Shards spread over 0.66 of the width near the ground. They are drawn after the base, so some
    // lie in front of it.
    const double x = -0.33 + 0.66 * Hash(i, 3, 9), y = -0.4 + 0.06 * Hash(i, 4, 9), r = 0.03 + 0.025 * Hash(i, 5, 9);
    // The three corners are uneven on purpose of shape: left at the base height, right slightly
    // lower, and the top one off centre, so a shard does not look like a regular triangle.
    PaintCel(
        b, [=](double px, double py) { return Triangle(px, py, x - r, y, x + r, y - r * 0.3, x + r * 0.2, y + r); },
        i % 2 ? kClay : Shade(kClay, -0.2), CelStyle{0.15, 0.3, 0.015, 2, true});
  }
  return Save(folder, "brokenVessel.png", b) && ok;
}

Distance Heart(double cx, double cy, double s) {
  // Everything scales with s. The lobes have a radius of 0.55 s but sit 0.5 s from the middle, so
  // they overlap there and leave no slit above the triangle. At s = 0.36 the heart is about 0.76
  // of the canvas height wide.
  return [=](double x, double y) {
    const double lobes = std::min(Circle(x, y, cx - 0.5 * s, cy + 0.25 * s, 0.55 * s),
                                  Circle(x, y, cx + 0.5 * s, cy + 0.25 * s, 0.55 * s));
    return std::min(lobes, Triangle(x, y, cx - 1.02 * s, cy + 0.1 * s, cx + 1.02 * s, cy + 0.1 * s, cx, cy - 1.0 * s));
  };
}

bool Pickups(const std::string& folder) {
  Canvas heart(48, 48, Colour{0, 0, 0, 0});
  PaintCel(heart, Heart(0, 0.02, 0.36), Hex(0xD12C3C), CelStyle{0.3, 0.3, 0.07, 2, true});
  heart.Paint([](double x, double y) { return Ellipse(x, y, -0.2, 0.16, 0.07, 0.045); }, Colour{1, 1, 1, 0.8});
  bool ok = Save(folder, "DropHeart.png", heart);

  // On a canvas of 64 by 24 one unit is 24 pixels, so x runs to about 1.33 either side and
  // coordinates beyond 1 are still visible.
  Canvas bolt(64, 24, Colour{0, 0, 0, 0});
  PaintCel(
      bolt, [](double x, double y) { return Capsule(x, y, -1.05, 0, 0.8, 0, 0.06); }, Hex(0x8A5A32),
      CelStyle{0.2, 0.3, 0.04, 2, true});
  // Head and feathers follow the shaft so that they cover its round ends, which reach 0.86 in
  // front and -1.11 behind.
  PaintCel(
      bolt, [](double x, double y) { return Triangle(x, y, 0.7, 0.2, 0.7, -0.2, 1.22, 0); }, Palette::kSteel,
      CelStyle{0.25, 0.3, 0.06, 2, true});
  PaintCel(
      bolt, [](double x, double y) { return Triangle(x, y, -1.2, 0.28, -0.75, 0.0, -1.2, -0.28); }, Palette::kCrest,
      CelStyle{0.2, 0.3, 0.05, 2, true});
  return Save(folder, "DropArrow.png", bolt) && ok;
}

bool Marks(const std::string& folder) {
  Canvas shadow(128, 48, Colour{0, 0, 0, 0});
  PaintGroundShadow(shadow, 0, 0, 1.3, 0.46, 0.55);
  bool ok = Save(folder, "SimpleShadow.png", shadow);

  Canvas alert(50, 50, Colour{0, 0, 0, 0});
  const Colour yellow = Hex(0xFFC93A);
  // The bar's round end reaches y = -0.125 and the dot starts at -0.21, a gap of about 4 pixels at
  // this size. Thicker shapes would close it.
  PaintCel(
      alert, [](double x, double y) { return Capsule(x, y, 0, 0.34, 0, -0.04, 0.085); }, yellow,
      CelStyle{0.25, 0.3, 0.06, 3, true});
  PaintCel(
      alert, [](double x, double y) { return Circle(x, y, 0, -0.3, 0.09); }, yellow,
      CelStyle{0.25, 0.3, 0.06, 3, true});
  ok = Save(folder, "exclamation.png", alert) && ok;

  // The beam repeats along x: a white core in magenta light, the same in every column.
  const Colour beam = Palette::kBeam;
  auto beamColour = [&](double y, double reach) {
    // Distance from the beam's axis as a share of reach. The white core is gone at about 0.31, and
    // the opacity is full up to about 0.21 and zero at 1; halfway, at 0.5, it is 0.25 * 1.6 = 0.4.
    const double d = std::fabs(y) / reach;
    const double core = std::clamp(1.0 - d * 3.2, 0.0, 1.0), glow = std::clamp(1.0 - d, 0.0, 1.0);
    // Takes red, green and blue from the mix but sets the opacity separately, so the core and the
    // fading are independent.
    return Colour{Mix(beam, Colour{1, 1, 1, 1}, core).r, Mix(beam, Colour{1, 1, 1, 1}, core).g,
                  Mix(beam, Colour{1, 1, 1, 1}, core).b, std::min(1.0, glow * glow * 1.6)};
  };
  const Canvas laser =
      Canvas::FromPixels(64, 45, [&](int, int py) { return beamColour((py + 0.5 - 22.5) / 45.0, 0.5); });
  ok = Save(folder, "laser.png", laser) && ok;
  const Canvas end = Canvas::FromPixels(20, 45, [&](int px, int py) {
    // Uses the beam's own profile as a round glow, so its middle columns nearly match the beam.
    // The factor 2.2 squeezes it sideways: it fades out about 10 pixels from the centre, just in
    // time for a width of 20.
    const double x = (px + 0.5 - 10) / 45.0, y = (py + 0.5 - 22.5) / 45.0;
    return beamColour(std::hypot(x * 2.2, y), 0.5);
  });
  ok = Save(folder, "laserEnd.png", end) && ok;
  return Save(folder, "Void.png", Canvas(16, 16, Colour{0, 0, 0, 0})) && ok;
}

bool MiniMap(const std::string& folder) {
  bool ok = true;
  const std::pair<const char*, Colour> rooms[] = {{"MiniMapRoom.png", Hex(0x6E6459)},
                                                  {"MiniMapRoomCurrent.png", Palette::kGold}};
  // Both rooms share one shape and size and differ in colour alone, so marking the current room
  // does not move its outline.
  for (const auto& [file, colour] : rooms) {
    Canvas c(64, 64, Colour{0, 0, 0, 0});
    PaintCel(
        c, [](double x, double y) { return RoundBox(x, y, 0, 0, 0.42, 0.42, 0.08); }, colour,
        CelStyle{0.15, 0.25, 0.06, 3, true});
    ok = Save(folder, file, c) && ok;
  }
  Canvas player(24, 24, Colour{0, 0, 0, 0});
  PaintCel(
      player, [](double x, double y) { return Circle(x, y, 0, 0, 0.36); }, Palette::kTunicBlue,
      CelStyle{0.35, 0.2, 0.1, 2, true});
  player.Paint([](double x, double y) { return Circle(x, y, 0, 0, 0.14); }, Palette::kBronze);
  ok = Save(folder, "MiniMapPlayer.png", player) && ok;
  Canvas exit(32, 32, Colour{0, 0, 0, 0});
  // The circle's centre is at the box's top edge and its radius equals the box's half width, so
  // the sides run into the arch without a step. The smaller opening follows the same rule and ends
  // at the same base, y = -0.4.
  PaintCel(
      exit, [](double x, double y) { return std::min(Box(x, y, 0, -0.1, 0.28, 0.3), Circle(x, y, 0, 0.2, 0.28)); },
      Hex(0x3A2A1C));
  exit.Paint([](double x, double y) { return std::min(Box(x, y, 0, -0.14, 0.16, 0.26), Circle(x, y, 0, 0.12, 0.16)); },
             Palette::kEmberLight);
  ok = Save(folder, "MiniMapExit.png", exit) && ok;
  Canvas boss(32, 32, Colour{0, 0, 0, 0});
  PaintCel(
      boss,
      [](double x, double y) {
        // The horns start inside the circle, about 0.22 from its centre against a radius of 0.24,
        // so they join the head without a gap.
        return std::min({Circle(x, y, 0, -0.05, 0.24), Capsule(x, y, -0.18, 0.08, -0.38, 0.34, 0.06),
                         Capsule(x, y, 0.18, 0.08, 0.38, 0.34, 0.06)});
      },
      Palette::kBossHide);
  ok = Save(folder, "MiniMapBoss.png", boss) && ok;
  return ok;
}

}  // namespace

bool WriteWorld(const std::string& folder) {
  // A cut at 0.16 takes the head and leaves most of the torso; one at -0.06 leaves little but the
  // legs. The two statues with a single broken picture are cut at 0.04, through the torso.
  bool ok = Statue(folder, "Statue_Spartan", Spartan(),
                   {{"Statue_Spartan broken 1.png", 0.16}, {"Statue_Spartan broken 2.png", -0.06}});
  ok = Statue(folder, "Statue_Mino", Minotaur(),
              {{"Statue_Mino broken 1.png", 0.16}, {"Statue_Mino broken 2.png", -0.06}}) &&
       ok;
  ok = Statue(folder, "Statue_Archer", Archer(), {{"Statue_Archer broken.png", 0.04}}) && ok;
  ok = Statue(folder, "Statue_Zeus", Zeus(), {{"Statue_Zeus broken.png", 0.04}}) && ok;
  ok = Vessels(folder) && ok;
  ok = Pickups(folder) && ok;
  ok = Marks(folder) && ok;
  return MiniMap(folder) && ok;
}

}  // namespace ArtGen
