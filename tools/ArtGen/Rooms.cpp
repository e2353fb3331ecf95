// Room pieces for the forge and the three level palettes (Gen2 slate, Gen3 mossy
// ruins, Boss basalt with lava): a seamless floor tile, a wall face that repeats
// sideways, a wall top that repeats along its length (turned for the side walls)
// and a corner pillar; and the doors, closed and open, for the four sides.
#include <vector>

#include "Art.h"
#include "Common/Look.h"
#include "Common/Shapes.h"

namespace ArtGen {

namespace {

using namespace Tools;

struct Stone {
  const char* name;
  Colour base, joint, accent;
  double moss, lava;
  int seed;
};

const Stone kStones[] = {
    {"Forge", Palette::kSandstone, Hex(0x6E5232), Palette::kEmberLight, 0.0, 0.0, 1},
    {"Gen2", Palette::kSlate, Hex(0x2C333E), Hex(0x8A97A8), 0.0, 0.0, 2},
    {"Gen3", Hex(0x7E8272), Hex(0x3A3F33), Palette::kMoss, 1.0, 0.0, 3},
    {"Boss", Palette::kBasalt, Hex(0x121114), Palette::kLava, 0.0, 1.0, 4},
};

// Slabs in offset rows on a 256 tile: every slab's tone, grain, moss and cracks repeat with the tile.
Colour FloorPixel(const Stone& s, int px, int py, int size, int slab) {
  const int row = py / slab, shift = (row % 2) * slab / 2;
  const int sx = ((px + shift) % size) / slab, u = (px + shift) % slab, v = py % slab;
  const int edge = std::min({u, v, slab - 1 - u, slab - 1 - v});
  const double fx = px / 32.0, fy = py / 32.0;
  const double n = TiledNoise(fx, fy, size / 32, s.seed) * 0.6 + TiledNoise(fx * 4, fy * 4, size / 8, s.seed + 9) * 0.4;
  Colour c = Shade(s.base, (Hash(sx, row, s.seed) - 0.5) * 0.18 + (n - 0.5) * 0.16);
  if (edge < 2) return s.joint;
  if (edge < 5) c = Shade(c, u < 5 || v < 5 ? 0.1 : -0.18);  // bevel: lit top left, shaded bottom right
  if (s.moss > 0 && TiledNoise(fx * 1.5, fy * 1.5, size / 32 * 3 / 2, s.seed + 20) > 0.62)
    c = Mix(c, Palette::kMoss, 0.7);
  if (s.lava > 0) {
    const double crack = std::fabs(TiledNoise(fx * 0.75, fy * 0.75, size / 32 * 3 / 4, s.seed + 30) - 0.5);
    if (crack < 0.025) c = Mix(Palette::kLava, Hex(0xFFB347), 1 - crack / 0.025);
  }
  return c;
}

bool Floor(const std::string& folder, const Stone& s) {
  const int size = 256;
  return Save(folder, std::string("Floor_") + s.name + ".png",
              Canvas::FromPixels(size, size, [&](int x, int y) { return FloorPixel(s, x, y, size, 64); }));
}

// A wall face of courses of blocks, darker toward the floor, 256 wide so it repeats sideways.
bool Wall(const std::string& folder, const Stone& s) {
  const int w = 256, h = 192;
  const Canvas face = Canvas::FromPixels(w, h, [&](int x, int y) {
    const int course = y / 48, shift = (course % 2) * 32;
    const int block = ((x + shift) % w) / 64, u = (x + shift) % 64, v = y % 48;
    const int edge = std::min({u, v, 63 - u, 47 - v});
    if (edge < 2) return s.joint;
    Colour c = Shade(s.base, (Hash(block, course, s.seed + 5) - 0.5) * 0.16 - 0.12 - y / double(h) * 0.25);
    if (edge < 5) c = Shade(c, u < 5 || v < 5 ? 0.12 : -0.2);
    if (s.moss > 0 && TiledNoise(x / 24.0, y / 24.0, w / 24 + 1, s.seed + 40) > 0.66) c = Mix(c, Palette::kMoss, 0.6);
    if (s.lava > 0 && v > 44 && Hash(block, course, 77) > 0.6) c = Mix(c, Palette::kLava, 0.6);
    return c;
  });
  bool ok = Save(folder, std::string("Wall_") + s.name + ".png", face);
  const Canvas top = Canvas::FromPixels(w, 48, [&](int x, int y) {
    if (y < 3 || y > 44) return OutlineOf(s.base);
    const double n = TiledNoise(x / 16.0, y / 16.0, w / 16, s.seed + 50);
    return Shade(s.base, 0.12 + (n - 0.5) * 0.12 - (y > 36 ? 0.2 : 0.0) + (y < 8 ? 0.1 : 0.0));
  });
  ok = Save(folder, std::string("WallTop_") + s.name + ".png", top) && ok;
  Canvas pillar(96, 224, Colour{0, 0, 0, 0});
  PaintCel(
      pillar, [](double x, double y) { return Box(x, y, 0, -0.05, 0.16, 0.4); }, Shade(s.base, -0.05));
  PaintCel(
      pillar, [](double x, double y) { return Box(x, y, 0, 0.4, 0.2, 0.05); }, Shade(s.base, 0.08));
  PaintCel(
      pillar, [](double x, double y) { return Box(x, y, 0, -0.45, 0.2, 0.04); }, Shade(s.base, -0.1));
  for (int i = -1; i <= 1; ++i)
    pillar.Paint([i](double x, double y) { return Box(x, y, i * 0.09, -0.05, 0.008, 0.36); }, Shade(s.base, -0.3));
  return Save(folder, std::string("Pillar_") + s.name + ".png", pillar) && ok;
}

const Colour kWood = Hex(0x6B4423), kBronzeBand = Palette::kBronze;

// The top door seen face on: an arch in the wall with a gate, or the dark way through.
Canvas TopDoor(bool open) {
  Canvas c(240, 220, Colour{0, 0, 0, 0});
  auto arch = [](double x, double y) { return std::min(Box(x, y, 0, -0.16, 0.36, 0.3), Circle(x, y, 0, 0.08, 0.36)); };
  PaintCel(
      c, [&](double x, double y) { return arch(x, y) - 0.05; }, Hex(0x8C7F6E));
  auto inner = [&](double x, double y) { return arch(x, y) + 0.03; };
  c.PaintWith(inner, [](double, double y) { return Mix(Hex(0x050403), Hex(0x2A1E14), std::clamp(-y, 0.0, 1.0)); });
  if (!open) {
    c.PaintWith(inner,
                [](double x, double) { return Shade(kWood, std::fmod(std::fabs(x) * 12, 1.0) < 0.12 ? -0.35 : 0.0); });
    for (double y : {-0.3, 0.05})
      c.Paint([&, y](double px, double py) { return std::max(inner(px, py), std::fabs(py - y) - 0.035); }, kBronzeBand);
    c.Paint([](double x, double y) { return Ring(x, y, 0.1, -0.1, 0.04, 0.012); }, Palette::kGold);
  }
  return c;
}

// A door in a floor-level wall seen from above: a threshold, barred by a bronze portcullis when closed.
Canvas FlatDoor(bool open, bool vertical) {
  const int w = vertical ? 80 : 240, h = vertical ? 240 : 80;
  Canvas c(w, h, Colour{0, 0, 0, 0});
  const double hw = w / 2.0 / h, hh = 0.5;
  PaintCel(
      c, [=](double x, double y) { return Box(x, y, 0, 0, hw - 0.02, hh - 0.02); }, Hex(0x4A4038));
  c.Paint([=](double x, double y) { return Box(x, y, 0, 0, hw - 0.06, hh - 0.06); }, Hex(0x15100C));
  if (!open) {
    const int bars = 7;
    for (int i = 0; i < bars; ++i) {
      const double t = (i + 0.5) / bars * 2 - 1;
      PaintCel(
          c,
          [=](double x, double y) {
            return vertical ? Box(x, y, 0, t * (hh - 0.06), hw - 0.05, 0.012)
                            : Box(x, y, t * (hw - 0.06), 0, 0.012 * 3, hh - 0.05);
          },
          kBronzeBand, CelStyle{0.2, 0.3, 0.01, 2, true});
    }
    PaintCel(
        c,
        [=](double x, double y) {
          return vertical ? Box(x, y, 0, 0, 0.03, hh - 0.05) : Box(x, y, 0, 0, hw - 0.05, 0.09);
        },
        Shade(kBronzeBand, -0.1), CelStyle{0.2, 0.3, 0.02, 2, true});
  }
  return c;
}

bool Doors(const std::string& folder) {
  bool ok = true;
  for (bool open : {false, true}) {
    const std::string state = open ? "_Open.png" : "_Closed.png";
    ok = Save(folder, "Door_Top" + state, TopDoor(open)) && ok;
    ok = Save(folder, "Door_Bottom" + state, FlatDoor(open, false)) && ok;
    ok = Save(folder, "Door_Left" + state, FlatDoor(open, true)) && ok;
    ok = Save(folder, "Door_Right" + state, FlatDoor(open, true)) && ok;
  }
  return ok;
}

}  // namespace

bool WriteRooms(const std::string& folder) {
  bool ok = true;
  for (const Stone& s : kStones) {
    ok = Floor(folder, s) && ok;
    ok = Wall(folder, s) && ok;
  }
  return Doors(folder) && ok;
}

}  // namespace ArtGen
