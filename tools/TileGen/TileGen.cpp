// Writes the tile images and particle sprites into data/Images: four ground
// tiles (TileStone, TileGrass, TileDirt, TileWater), one tile whose grass
// border shows its orientation (TileEdge), and two white particle sprites
// (ParticleSpark, ParticleSmoke) that take their colour from the tint.
// Deterministic: the same bytes on every run. Usage: TileGen [output folder],
// default "data/Images".
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Common/Canvas.h"
#include "Common/Files.h"
#include "Common/Shapes.h"

namespace {

constexpr int kTile = 64;
constexpr int kSprite = 32;

using Tools::Grain;

struct Rgba {
  int r, g, b, a;
};

Rgba Shade(Rgba base, int amount) { return {base.r + amount, base.g + amount, base.b + amount, base.a}; }

bool Write(const std::string& path, int size, const std::function<Rgba(int, int)>& pixel) {
  const Tools::Canvas canvas = Tools::Canvas::FromPixels(size, size, [&](int x, int y) {
    const Rgba c = pixel(x, y);
    return Tools::Rgba8(c.r, c.g, c.b, c.a);
  });
  return Tools::WriteFile(path, canvas.EncodePng());
}

// Offset rows of rounded cobbles with dark mortar between them.
Rgba Stone(int x, int y) {
  const int row = y / 16;
  const int shifted = x + (row % 2) * 8;
  const int u = shifted % 16, v = y % 16;
  const bool mortar = u < 1 || v < 1 || (u == 15 && v == 15);
  if (mortar) return {58, 56, 60, 255};
  const int stone = shifted / 16 + row * 7;
  const int tone = (Grain(stone, row, 3) % 30) - 15;
  return Shade({128, 126, 130, 255}, tone + Grain(x, y, 4) % 12 - 6 - (u > 12 || v > 12 ? 14 : 0));
}

Rgba Grass(int x, int y) {
  const int blade = Grain(x, y / 3, 5) > 200 ? 28 : 0;
  return Shade({62, 132, 48, 255}, Grain(x, y, 6) % 24 - 12 + blade);
}

Rgba Dirt(int x, int y) {
  const bool pebble = Grain(x / 3, y / 3, 7) > 236;
  if (pebble) return Shade({150, 138, 120, 255}, Grain(x, y, 8) % 16);
  return Shade({118, 82, 52, 255}, Grain(x, y, 9) % 26 - 13);
}

Rgba Water(int x, int y) {
  const double wave = std::sin((x + 2.0 * std::sin(y * 0.39)) * 0.294) * std::sin(y * 0.196);
  const int light = static_cast<int>(std::lround(wave * 28.0));
  return Shade({38, 92, 168, 255}, light + Grain(x, y, 10) % 8);
}

// Stone with a grass border along its top: turning it shows the tile's orientation.
Rgba Edge(int x, int y) {
  const int border = 12 + Grain(x, 0, 11) % 5;
  return y >= kTile - border ? Grass(x, y) : Stone(x, y);
}

// White, fading from the centre; the particle's colour comes from the tint.
Rgba Spark(int x, int y) {
  const double centre = (kSprite - 1) / 2.0;
  const double d = std::hypot(x - centre, y - centre) / (kSprite / 2.0);
  const double glow = std::clamp(1.0 - d, 0.0, 1.0);
  return {255, 255, 255, static_cast<int>(std::lround(255.0 * glow * glow * glow))};
}

Rgba Smoke(int x, int y) {
  const double centre = (kSprite - 1) / 2.0;
  const double d = std::hypot(x - centre, y - centre) / (kSprite / 2.0);
  const double puff = std::clamp(1.0 - d, 0.0, 1.0);
  const double grain = 0.7 + 0.3 * (Grain(x / 2, y / 2, 12) / 255.0);
  return {255, 255, 255, static_cast<int>(std::lround(200.0 * puff * grain))};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/Images";
  bool ok = Write(folder + "/TileStone.png", kTile, Stone);
  ok = Write(folder + "/TileGrass.png", kTile, Grass) && ok;
  ok = Write(folder + "/TileDirt.png", kTile, Dirt) && ok;
  ok = Write(folder + "/TileWater.png", kTile, Water) && ok;
  ok = Write(folder + "/TileEdge.png", kTile, Edge) && ok;
  ok = Write(folder + "/ParticleSpark.png", kSprite, Spark) && ok;
  ok = Write(folder + "/ParticleSmoke.png", kSprite, Smoke) && ok;
  return ok ? 0 : 1;
}
