/*
 * Loads a font file and draws single lines of text into a coverage mask with stb_truetype. Line
 * works in two passes, first adding up the width to size the mask, then drawing each glyph at a
 * moving pen. Both passes must count advance, kerning and letter spacing alike, or the text no
 * longer fits its mask.
 */
#include "Text.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace Tools {

// stb_truetype keeps a pointer into the font data instead of a copy, so bytes must stay in place
// and unchanged as long as this is used.
struct Font::Info {
  stbtt_fontinfo font;
};

Font::Font(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  auto* candidate = new Info();
  // The empty test comes first because the stb calls read from the data straight away.
  if (bytes.empty() || !stbtt_InitFont(&candidate->font, bytes.data(), stbtt_GetFontOffsetForIndex(bytes.data(), 0))) {
    std::fprintf(stderr, "could not read the font %s\n", path.c_str());
    delete candidate;
    // Leaves info unset; Line answers a null info with an empty mask.
    return;
  }
  info = candidate;
}

Font::~Font() { delete info; }

Mask Font::Line(const std::string& text, double capHeight, double letterSpacing) const {
  if (!info) return {};
  const stbtt_fontinfo* font = &info->font;
  int x0, y0, x1, y1;
  // The capital H measures the cap height, so sizes mean what they say on screen.
  stbtt_GetCodepointBox(font, 'H', &x0, &y0, &x1, &y1);
  // Font units to pixels: an H 1400 units high at a cap height of 28 gives 0.02. The divisor is
  // kept at 1 or more.
  const float scale = static_cast<float>(capHeight / std::max(1, y1));
  int ascent, descent, gap;
  stbtt_GetFontVMetrics(font, &ascent, &descent, &gap);
  (void)ascent;
  (void)gap;
  // With a cap height of 28 and a descent of 8.2 pixels, pad is 9, room 18, the baseline 46 and
  // the mask 64 high; the capitals span 18 to 46, centred on 32.
  const int pad = static_cast<int>(std::ceil(capHeight * 0.25)) + 2;
  // As much room above the capitals as below the descenders: the capitals sit at the mask's middle.
  const double room = pad + std::ceil(-descent * scale);
  const double baseline = room + std::round(capHeight);

  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int advance, bearing;
    // Each byte is one code point from 0 to 255, with no UTF-8 decoding. The cast stops bytes
    // above 127 from turning negative.
    stbtt_GetCodepointHMetrics(font, static_cast<unsigned char>(text[i]), &advance, &bearing);
    width += advance * scale + (i + 1 < text.size() ? letterSpacing : 0);
    if (i + 1 < text.size())
      width += stbtt_GetCodepointKernAdvance(font, static_cast<unsigned char>(text[i]),
                                             static_cast<unsigned char>(text[i + 1])) *
               scale;
  }
  Mask mask(static_cast<int>(std::ceil(width)) + 2 * pad, static_cast<int>(baseline + room));
  double pen = pad;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int code = static_cast<unsigned char>(text[i]);
    // The pen's fraction goes into the rasteriser, so spacing is not rounded to whole pixels: at
    // 9.75 the glyph is drawn from column 9 with a shift of 0.75. The box and the bitmap need the
    // same shift to agree.
    const float shift = static_cast<float>(pen - std::floor(pen));
    int bx0, by0, bx1, by1;
    stbtt_GetCodepointBitmapBoxSubpixel(font, code, scale, scale, shift, 0, &bx0, &by0, &bx1, &by1);
    const int w = bx1 - bx0, h = by1 - by0;
    // A space has an empty box: nothing is drawn, but the pen still moves on below.
    if (w > 0 && h > 0) {
      std::vector<unsigned char> glyph(static_cast<std::size_t>(w) * h);
      stbtt_MakeCodepointBitmapSubpixel(font, glyph.data(), w, h, w, scale, scale, shift, 0, code);
      for (int gy = 0; gy < h; ++gy)
        for (int gx = 0; gx < w; ++gx) {
          const int mx = static_cast<int>(std::floor(pen)) + bx0 + gx, my = static_cast<int>(baseline) + by0 + gy;
          // Parts of a glyph that reach past the padding are dropped, which keeps the index inside
          // the mask.
          if (mx < 0 || my < 0 || mx >= mask.width || my >= mask.height) continue;
          float& c = mask.cover[static_cast<std::size_t>(my) * mask.width + mx];
          // Neighbouring glyphs can share pixels, so coverage adds up and stops at 1: 0.6 and 0.7
          // give 1.0.
          c = std::min(1.0f, c + glyph[static_cast<std::size_t>(gy) * w + gx] / 255.0f);
        }
    }
    int advance, bearing;
    stbtt_GetCodepointHMetrics(font, code, &advance, &bearing);
    pen += advance * scale + letterSpacing;
    if (i + 1 < text.size())
      pen += stbtt_GetCodepointKernAdvance(font, code, static_cast<unsigned char>(text[i + 1])) * scale;
  }
  return mask;
}

}  // namespace Tools
