/*
 * Bakes a TrueType file into an atlas plus a table of glyph metrics, and lays text out from that
 * table. LoadFont reads the file, has stb pack and render the glyphs, then fills boxes, texture
 * coordinates, advances and kerning at one common scale. ComputeTextMesh needs only the finished
 * ZKGfxFont and walks a pen over the text, adding a quad per glyph. The atlas takes a separate
 * path: it is encoded as PNG in memory and compared with the file before anything is written.
 * BakeGameFont runs both halves.
 */
#include "Engine/Graphics/Font.h"

// Debian's libstb holds the implementations; rect_pack before truetype so both agree on stbrp_rect.
#include <stb/stb_image_write.h>
#include <stb/stb_rect_pack.h>
#include <stb/stb_truetype.h>

#include <cstdio>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Model.h"
#include "Platform/Files.h"

namespace ZEK {
namespace {

// Packs every code of the range into a 512 * 256 atlas (the rectangles land in the range's
// character records) and, when out is given, renders the glyphs there.
bool BakeFontAtlas(const stbtt_fontinfo& info, stbtt_pack_range& range, std::vector<std::uint8_t>* out) {
  // The packing context keeps a pointer to these pixels, so they must live until rendering is
  // done.
  std::vector<std::uint8_t> pixels(kFontAtlasWidth * kFontAtlasHeight, 0);
  stbtt_pack_context context;
  // Padding 1: stb's packer then covers 511 * 255 with 511 nodes.
  if (!stbtt_PackBegin(&context, pixels.data(), kFontAtlasWidth, kFontAtlasHeight, kFontAtlasWidth, 1, nullptr)) {
    ZEK_ASSERT(false, "ERROR WHILE LOADING FONT");
    return false;
  }
  stbtt_PackSetOversampling(&context, 1, 1);
  // The three stb calls depend on each other through this array: gathering sets the sizes, packing
  // the positions, and rendering reads both.
  std::vector<stbrp_rect> rects(range.num_chars);
  const int count = stbtt_PackFontRangesGatherRects(&context, &info, &range, 1, rects.data());
  stbtt_PackFontRangesPackRects(&context, rects.data(), count);
  // Rendering also fills the character records, so it runs even when nobody wants the pixels.
  const bool ok = stbtt_PackFontRangesRenderIntoRects(&context, &info, &range, 1, rects.data()) != 0;
  // Rendering reports failure when a glyph found no place in the atlas. The pixels are still
  // handed out then, and LoadFont clears them.
  ZEK_ASSERT(ok, "problem when packing font");
  if (out) *out = std::move(pixels);
  stbtt_PackEnd(&context);
  return ok;
}

void FillGlyph(const stbtt_fontinfo& info, const stbtt_packedchar& packed, int code, float scale, ZKGlyph& g) {
  const int glyph = stbtt_FindGlyphIndex(&info, code);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  // A glyph without an outline has no box; zeros give it an empty quad while its advance still
  // counts.
  if (!stbtt_GetGlyphBox(&info, glyph, &x0, &y0, &x1, &y1)) x0 = y0 = x1 = y1 = 0;
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
  g.code = code;
  g.advance = advance * scale;
  // The space has no outline; give its box a width so it still covers its advance.
  if (code == 32 && x0 == 0 && x1 == 0) x1 = static_cast<int>(2 * advance * scale);
  g.x0 = x0 * scale;
  g.y0 = y0 * scale;
  g.x1 = x1 * scale;
  g.y1 = y1 * scale;
  g.uLeft = packed.x0 / static_cast<float>(kFontAtlasWidth);
  g.uRight = packed.x1 / static_cast<float>(kFontAtlasWidth);
  // Atlas rows run from the top down but v runs up, hence the flip: rows 32 to 64 of 256 give vTop
  // 0.875 and vBottom 0.75.
  g.vBottom = 1.0f - packed.y1 / static_cast<float>(kFontAtlasHeight);
  g.vTop = 1.0f - packed.y0 / static_cast<float>(kFontAtlasHeight);
}

void FillKerning(const stbtt_fontinfo& info, float scale, ZKGfxFont& font) {
  std::vector<int> glyphIndex(font.glyphCount);
  // Glyph indices are looked up once per code, since the loops below visit 165 * 165 = 27225
  // pairs. The pair 'A' (65), 'V' (86) lands at 33 * 165 + 54 = 5499, the place ZKGfxFont::Kerning
  // reads.
  for (int i = 0; i < font.glyphCount; ++i) glyphIndex[i] = stbtt_FindGlyphIndex(&info, font.firstChar + i);
  for (int a = 0; a < font.glyphCount; ++a)
    for (int b = 0; b < font.glyphCount; ++b)
      font.kerning[a * font.glyphCount + b] = stbtt_GetGlyphKernAdvance(&info, glyphIndex[a], glyphIndex[b]) * scale;
}

// Returns false so that LoadFont can pass the result straight on. The reset font has no glyphs, so
// HasGlyph refuses every code.
bool FontUnreadable(ZKGfxFont& font, const char* path) {
  LogLine("Font file %s is missing or not a TrueType font; text is not drawn", path);
  ZEK_ASSERT(false, "Font file %s could not be loaded", path);
  font = ZKGfxFont();
  return false;
}

void AppendVertex(Model& model, float x, float y, float u, float v) {
  Vertex vertex;
  vertex.x = x;
  vertex.y = y;
  vertex.u = u;
  vertex.v = v;
  vertex.r = vertex.g = vertex.b = vertex.a = 1.0f;
  model.vertices.push_back(vertex);
}

// Two triangles share the diagonal from A to C, and its ends are repeated because the quad is
// written without indices. With the pen at 100, a box from 2 to 20 covers x 102 to 120.
void AppendGlyphQuad(Model& model, const ZKGlyph& g, float penX, float penY) {
  const float left = penX + g.x0, right = penX + g.x1;
  const float bottom = penY + g.y0, top = penY + g.y1;
  AppendVertex(model, left, top, g.uLeft, g.vTop);          // A
  AppendVertex(model, left, bottom, g.uLeft, g.vBottom);    // B
  AppendVertex(model, right, bottom, g.uRight, g.vBottom);  // C
  AppendVertex(model, left, top, g.uLeft, g.vTop);          // A
  AppendVertex(model, right, bottom, g.uRight, g.vBottom);  // C
  AppendVertex(model, right, top, g.uRight, g.vTop);        // D
}

// stb hands back the context given to stbi_write_png_to_func, here the string that collects the
// PNG.
void StringWriter(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
}

}  // namespace

bool LoadFont(float pixelSize, ZKGfxFont* font, std::vector<std::uint8_t>* atlas, const char* path) {
  ZEK_ASSERT(font != nullptr, "No Font Info provided when loading the font file");
  if (!font) return false;
  if (atlas) atlas->clear();
  // stbtt_fontinfo points into these bytes instead of copying them, so data has to outlive each
  // use of info below.
  std::string data;
  if (!path || !ReadTextFile(path, data) || data.empty()) return FontUnreadable(*font, path ? path : "");
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  stbtt_fontinfo info;
  const int offset = stbtt_GetFontOffsetForIndex(bytes, 0);
  if (offset < 0 || !stbtt_InitFont(&info, bytes, offset)) return FontUnreadable(*font, path);

  std::vector<stbtt_packedchar> packed(kFontGlyphCount);
  // Baking writes each glyph's atlas rectangle into packed through this range; FillGlyph reads
  // them afterwards.
  stbtt_pack_range range{};
  range.chardata_for_range = packed.data();
  range.font_size = pixelSize;
  range.first_unicode_codepoint_in_range = kFontFirstChar;
  range.num_chars = kFontGlyphCount;
  // On failure both outputs are emptied, so no half-filled atlas or font from an earlier load
  // remains.
  if (!BakeFontAtlas(info, range, atlas)) {
    if (atlas) atlas->clear();
    *font = ZKGfxFont();
    return false;
  }

  *font = ZKGfxFont();
  font->pixelSize = pixelSize;
  font->firstChar = kFontFirstChar;
  font->endChar = kFontFirstChar + kFontGlyphCount;
  font->glyphCount = kFontGlyphCount;
  font->glyphs.assign(kFontGlyphCount, ZKGlyph());
  font->kerning.assign(kFontGlyphCount * kFontGlyphCount, 0.0f);

  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
  // Descent is normally negative, so the difference is the full height. Ascent 1900, descent -500
  // and 48 pixels give 48 / 2400 = 0.02; a line gap of 100 then makes lineHeight 38 + 10 + 2 = 50.
  // stb renders the atlas at this same scale, so boxes and pixels agree.
  const float scale = ascent != descent ? pixelSize / static_cast<float>(ascent - descent) : 0.0f;
  font->lineHeight = ascent * scale - descent * scale + lineGap * scale;
  for (int i = 0; i < kFontGlyphCount; ++i) FillGlyph(info, packed[i], kFontFirstChar + i, scale, font->glyphs[i]);
  // Must follow the sizing of kerning and the setting of firstChar and glyphCount, which it relies
  // on.
  FillKerning(info, scale, *font);
  return true;
}

void ComputeTextMesh(const char* text, const ZKGfxFont* font, Model* model) {
  ZEK_ASSERT(font != nullptr, "ComputeTextMesh: Invalid ZKGfxFont structure");
  ZEK_ASSERT(text != nullptr, "ComputeTextMesh: You must provide a valid text");
  ZEK_ASSERT(model != nullptr, "ComputeTextMesh: You must provide a valid Model class");
  if (!font || !text || !model) return;
  float penX = 0, penY = 0;
  // Bytes are read unsigned so that codes above 127 do not turn negative. Each byte is one code,
  // so a multi-byte UTF-8 character is treated as several.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
    const unsigned k = *p;
    if (k == '\n') {
      penX = 0;
      penY -= font->lineHeight;
      continue;
    }
    // Bytes without a baked glyph would index outside the table.
    if (!font->HasGlyph(k)) continue;
    const ZKGlyph& g = font->Glyph(k);
    AppendGlyphQuad(*model, g, penX, penY);
    penX += g.advance;
    // Looking one byte ahead stays inside the string: at the end it meets the terminating zero,
    // which has no glyph. An advance of 24 with kerning -1.5 moves the pen 22.5.
    if (font->HasGlyph(p[1])) penX += font->Kerning(k, p[1]);
  }
}

std::string EncodeFontAtlasPng(const std::vector<std::uint8_t>& atlas) {
  std::string png;
  // One byte per pixel, so exactly 512 * 256 = 131072 bytes are needed for stb to read full rows.
  if (atlas.size() != static_cast<std::size_t>(kFontAtlasWidth) * kFontAtlasHeight) return png;
  if (!stbi_write_png_to_func(StringWriter, &png, kFontAtlasWidth, kFontAtlasHeight, 1, atlas.data(), kFontAtlasWidth))
    png.clear();
  return png;
}

bool WriteFontAtlas(const std::vector<std::uint8_t>& atlas, const char* path) {
  const std::string png = EncodeFontAtlasPng(atlas);
  if (png.empty()) {
    LogLine("Font atlas could not be encoded; %s left as it is", path);
    return false;
  }
  std::string current;
  if (ReadTextFile(path, current) && current == png) return true;
  if (WriteFileAtomic(path, png)) return true;
  LogLine("Font atlas could not be written to %s", path);
  return false;
}

bool BakeGameFont(ZKGfxFont* font) {
  std::vector<std::uint8_t> atlas;
  if (!LoadFont(kGameFontPixelSize, font, &atlas)) return false;
  // The result is ignored on purpose of the return value: a failed write is logged, but the font
  // in memory is complete and usable.
  WriteFontAtlas(atlas);
  return true;
}

}  // namespace ZEK
