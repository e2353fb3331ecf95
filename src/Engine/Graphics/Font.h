#pragma once
// The game font: "data/Fonts/Xtra.ttf" rasterised once per run into a 512 by
// 256 one-channel atlas (codes 32..196, one pixel of padding, no
// oversampling) with its glyph boxes, atlas coordinates, advances and full
// kerning table. ComputeTextMesh turns a byte string into two triangles per
// glyph, in pixels of the baked size, y up, first baseline at 0.
// A font file that is missing or unreadable shows one box and leaves the font
// empty (no glyphs): text built from it has no vertices, and nothing is
// written to the atlas file. Baking is deterministic, so the atlas PNG comes
// out byte-identical on every run; WriteFontAtlas rewrites the file only when
// its bytes differ, atomically.
#include <cstdint>
#include <string>
#include <vector>

namespace ZEK {

class Model;

struct ZKGlyph {
  int code = 0;
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // box from the pen, pixels, y up
  float uLeft = 0, vBottom = 0, uRight = 0, vTop = 0;
  float advance = 0;
};

struct ZKGfxFont {
  float pixelSize = 0;
  float lineHeight = 0;
  int firstChar = 32;
  int endChar = 197;            // one past the last baked code
  int glyphCount = 0;           // 0 for an empty font
  std::vector<ZKGlyph> glyphs;  // indexed by code - firstChar
  std::vector<float> kerning;   // glyphCount rows of glyphCount: kerning[a * glyphCount + b]

  bool HasGlyph(unsigned code) const {
    return glyphCount > 0 && code >= static_cast<unsigned>(firstChar) && code < static_cast<unsigned>(endChar);
  }
  const ZKGlyph& Glyph(unsigned code) const { return glyphs[code - firstChar]; }
  // Extra advance when code a is followed by code b; 0 unless both are baked.
  float Kerning(unsigned a, unsigned b) const {
    if (!HasGlyph(a) || !HasGlyph(b)) return 0.0f;
    const std::size_t at = (a - firstChar) * static_cast<std::size_t>(glyphCount) + (b - firstChar);
    return at < kerning.size() ? kerning[at] : 0.0f;
  }
};

constexpr int kFontAtlasWidth = 512;
constexpr int kFontAtlasHeight = 256;
constexpr int kFontFirstChar = 32;
constexpr int kFontGlyphCount = 165;
constexpr float kGameFontPixelSize = 48.0f;
inline constexpr const char* kGameFontPath = "data/Fonts/Xtra.ttf";
inline constexpr const char* kFontAtlasPath = "data/Fonts/OpenSans-Regular.png";

// Bakes the TrueType file at path into font and, when atlas is given, a 512 * 256 coverage
// atlas (rows top first). False, with a box, when the font is null or the file cannot be
// read or parsed: font is then empty and atlas left empty.
bool LoadFont(float pixelSize, ZKGfxFont* font, std::vector<std::uint8_t>* atlas, const char* path = kGameFontPath);

// Appends 6 vertices per baked character of text to model's vertices; '\n' starts a new
// line; bytes with no glyph are skipped.
void ComputeTextMesh(const char* text, const ZKGfxFont* font, Model* model);

// The atlas as a one-channel 512-wide PNG; empty when the atlas has the wrong size.
std::string EncodeFontAtlasPng(const std::vector<std::uint8_t>& atlas);

// Writes the atlas PNG to path unless the file already holds exactly those bytes.
// False when the atlas could not be encoded or written.
bool WriteFontAtlas(const std::vector<std::uint8_t>& atlas, const char* path = kFontAtlasPath);

// The editor's start-up step: bake the game font at 48 pixels into font and bring the atlas
// file up to date. False when the font could not be baked (the file is left alone).
bool BakeGameFont(ZKGfxFont* font);

}  // namespace ZEK
