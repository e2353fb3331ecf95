#pragma once
// The game's look in code, so every generator paints to one art direction
// (tools/README.md writes it down): the faction and world palettes, light from
// the top left, one highlight and one shade step, and a dark outline of about
// two texture pixels. One texture pixel is one world unit at the intended size.
#include "Canvas.h"

namespace Tools {

// "#RRGGBB" as a colour, alpha 1.
Colour Hex(unsigned rgb, double alpha = 1.0);

namespace Palette {
// Player
inline const Colour kBronze = Hex(0xC8893A), kTunicBlue = Hex(0x1F3A73), kCrest = Hex(0xB3262E);
// Enemies
inline const Colour kBone = Hex(0xE8DFC8), kBoneShade = Hex(0x8E8399);
inline const Colour kSatyrFur = Hex(0x7A4A2A), kSatyrSkin = Hex(0x8C8A4B), kIvory = Hex(0xEFE6CF);
inline const Colour kCyclopsSkin = Hex(0x6B5B8C), kCyclopsEye = Hex(0xF2D13A), kBeam = Hex(0xFF3B8D);
inline const Colour kFury = Hex(0x5A0F1E), kAsh = Hex(0xB9B2AA), kEmber = Hex(0xFF8A2A);
inline const Colour kBossHide = Hex(0x5C1F14), kSteel = Hex(0xA9B1BC);
// World
inline const Colour kSandstone = Hex(0xC9A06A), kEmberLight = Hex(0xF08A2C);
inline const Colour kSlate = Hex(0x5E6B7D), kMoss = Hex(0x6E7F5C), kBasalt = Hex(0x2B2A2E), kLava = Hex(0xE0401C);
// Menus and HUD
inline const Colour kGold = Hex(0xD9A441), kGoldBright = Hex(0xFFD36E), kUmber = Hex(0x1E140C);
}  // namespace Palette

// The outline colour of a shape: near black, tinted toward its darkest colour.
Colour OutlineOf(const Colour& darkest);

// Light falls from the top left: a unit vector pointing toward the light.
constexpr double kLightX = -0.7071067811865476, kLightY = 0.7071067811865476;

struct CelStyle {
  double highlight = 0.18;  // how much the lit step lightens
  double shade = 0.28;      // how much the shade step darkens
  double band = 0.06;       // depth of each step, in shape units
  double outlinePixels = 2.0;
  bool outline = true;
};

// Paints one flat shape the game's way: its outline, the base colour, a
// highlight along the edges facing the light and a shade along the far ones.
void PaintCel(Canvas& canvas, const Distance& shape, const Colour& base, const CelStyle& style = {});
void PaintCel(Canvas& canvas, const Distance& shape, const Colour& base, const CelStyle& style, const Region& region);

// The soft dark ellipse characters stand on.
void PaintGroundShadow(Canvas& canvas, double cx, double cy, double rx, double ry, double alpha);

}  // namespace Tools
