// Writes the game's pictures into data/Images: menu buttons and page titles,
// screens (menus, loading, controls, credits), world objects (statues, vessels,
// pickups, enemy marks), room tiles, walls and doors for each level, the forge's
// props and backdrops, the HUD and the minimap. Every picture follows the look of
// tools/README.md. Needs the game font (data/Fonts/Xtra.ttf, from scripts/deps.sh).
// Deterministic. Usage: ArtGen [images folder] [font], defaults "data/Images" and
// the game font.
#include <cmath>
#include <cstdio>

#include "Art.h"
#include "Common/Files.h"

namespace ArtGen {

bool Save(const std::string& folder, const std::string& name, const Tools::Canvas& canvas) {
  return Tools::WriteFileNoted(folder + "/" + name, canvas.EncodePng());
}

void Label(Tools::Canvas& canvas, const Tools::Font& font, const std::string& text, double cx, double cy,
           double capHeight, double maxWidth, const Tools::Colour& colour, double glow) {
  Tools::Mask mask = font.Line(text, capHeight, capHeight * 0.06);
  const int pad = static_cast<int>(capHeight * 0.25) + 2;
  while (mask.width - 2 * pad > maxWidth && capHeight > 8) {
    capHeight *= 0.94;
    mask = font.Line(text, capHeight, capHeight * 0.06);
  }
  const int outline = std::max(2, static_cast<int>(std::lround(capHeight / 16)));
  const Tools::Mask framed = Tools::Pad(mask, outline * 6);
  const int left = Tools::CentredLeft(framed, cx), top = Tools::CentredTop(framed, cy);
  if (glow > 0) {
    const Tools::Mask halo = Tools::Blur(Tools::Grow(framed, outline * 2), outline * 3);
    canvas.Stamp(halo, left, top, [&](double, double) { return Tools::Colour{colour.r, colour.g, colour.b, glow}; });
  }
  const Tools::Colour dark = Tools::Mix(Tools::Colour{0.05, 0.03, 0.02, 1}, colour, 0.08);
  canvas.Stamp(Tools::Grow(framed, outline), left, top, [&](double, double) { return dark; });
  // Lit from above: the upper half of the letters a step brighter.
  const double centre = canvas.ShapeY(cy);
  canvas.Stamp(framed, left, top,
               [&](double, double y) { return y > centre ? Tools::Shade(colour, 0.18) : Tools::Shade(colour, -0.08); });
}

}  // namespace ArtGen

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/Images";
  const Tools::Font font(argc > 2 ? argv[2] : Tools::kGameFont);
  if (!font.Ok()) return 1;
  bool ok = ArtGen::WriteMenus(folder, font);
  ok = ArtGen::WriteScreens(folder, font) && ok;
  ok = ArtGen::WriteWorld(folder) && ok;
  ok = ArtGen::WriteRooms(folder) && ok;
  ok = ArtGen::WriteForge(folder, font) && ok;
  ok = ArtGen::WriteHud(folder) && ok;
  if (!ok) std::fprintf(stderr, "ArtGen: some pictures were not written\n");
  return ok ? 0 : 1;
}
