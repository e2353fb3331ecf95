#pragma once
// Text in the game font for labels and titles: stb_truetype (from libstb)
// rasterises a line into a coverage mask at a pixel height, which a picture then
// stamps, grows into an outline or blurs into a glow. A font that cannot be read
// prints one line and gives empty masks, so callers go on and report failure.
#include <cmath>
#include <string>
#include <vector>

#include "Canvas.h"

namespace Tools {

// The game font, copied into data/Fonts by the set-up.
constexpr const char* kGameFont = "data/Fonts/Xtra.ttf";

class Font {
 public:
  explicit Font(const std::string& path);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool Ok() const { return info != nullptr; }
  // One line of text whose capitals are capHeight pixels tall, with room around
  // for an outline or glow and the capitals at the mask's vertical middle;
  // letterSpacing adds pixels between letters.
  Mask Line(const std::string& text, double capHeight, double letterSpacing = 0.0) const;

 private:
  std::vector<unsigned char> bytes;
  struct Info;
  Info* info = nullptr;
};

// Where a mask goes so that it sits centred on the pixel (cx, cy).
inline int CentredLeft(const Mask& mask, double cx) { return static_cast<int>(std::lround(cx - mask.width / 2.0)); }
inline int CentredTop(const Mask& mask, double cy) { return static_cast<int>(std::lround(cy - mask.height / 2.0)); }

}  // namespace Tools
