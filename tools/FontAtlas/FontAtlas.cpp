// Bakes the game font (data/Fonts/Xtra.ttf, copied there by scripts/deps.sh)
// exactly as the editor's start-up does and writes the atlas it draws text
// with, data/Fonts/OpenSans-Regular.png, when its bytes changed. Run from the
// repository root after the font or the baking changes, and commit the PNG.
// Exit code 1 when the font cannot be baked or the atlas cannot be written.
#include <cstdio>
#include <vector>

#include "Engine/Graphics/Font.h"

int main() {
  ZEK::ZKGfxFont font;
  std::vector<std::uint8_t> atlas;
  if (!ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, &atlas)) {
    std::fprintf(stderr, "FontAtlas: %s could not be baked\n", ZEK::kGameFontPath);
    return 1;
  }
  if (!ZEK::WriteFontAtlas(atlas)) {
    std::fprintf(stderr, "FontAtlas: %s could not be written\n", ZEK::kFontAtlasPath);
    return 1;
  }
  std::printf("FontAtlas: %s is up to date\n", ZEK::kFontAtlasPath);
  return 0;
}
