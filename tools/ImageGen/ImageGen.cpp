// Writes the engine's built-in images into data/Images: Default.png (plain
// white, so a tint shows as it is), PointLight.png (a soft round light for the
// light map) and crate.png (a wooden crate). Deterministic: the same bytes on
// every run. Usage: ImageGen [output folder], default "data/Images".
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "Common/Canvas.h"
#include "Common/Files.h"
#include "Common/Shapes.h"

namespace {

using Tools::Canvas;
using Tools::Colour;

using Tools::Rgba8;

Canvas Pixels(int size, const std::function<Colour(int, int)>& pixel) { return Canvas::FromPixels(size, size, pixel); }

Canvas MakeDefault() { return Canvas(64, 64, Colour{1, 1, 1, 1}); }

Canvas MakePointLight() {
  const int size = 128;
  const double centre = (size - 1) / 2.0;
  return Pixels(size, [&](int x, int y) {
    const double d = std::hypot(x - centre, y - centre) / (size / 2.0);
    const double falloff = std::clamp(1.0 - d, 0.0, 1.0);
    return Rgba8(255, 244, 214, static_cast<int>(std::lround(255.0 * falloff * falloff)));
  });
}

Colour CratePixel(int x, int y) {
  const int size = 64;
  const bool frame = x < 6 || y < 6 || x >= size - 6 || y >= size - 6;
  const bool brace = std::abs(x - y) < 4 || std::abs(x + y - (size - 1)) < 4;
  const bool seam = !frame && (y % 13 == 0);
  const int grain = Tools::Grain(x / 3, y, 7) / 12 + ((x * 7 + y / 5) % 11);
  int r = 150 + grain, g = 101 + grain * 3 / 4, b = 52 + grain / 2;
  if (frame || brace) r -= 35, g -= 28, b -= 18;
  if (seam) r -= 50, g -= 40, b -= 25;
  const bool nail = frame && ((x % 58 == 2 || x % 58 == 3) && (y % 58 == 2 || y % 58 == 3));
  if (nail) r = 70, g = 70, b = 76;
  if (x == 0 || y == 0 || x == size - 1 || y == size - 1) r = 60, g = 38, b = 20;
  return Rgba8(r, g, b, 255);
}

bool Write(const std::string& folder, const char* name, const Canvas& canvas) {
  return Tools::WriteFileNoted(folder + "/" + name, canvas.EncodePng());
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/Images";
  bool ok = Write(folder, "Default.png", MakeDefault());
  ok = Write(folder, "PointLight.png", MakePointLight()) && ok;
  ok = Write(folder, "crate.png", Pixels(64, CratePixel)) && ok;
  return ok ? 0 : 1;
}
