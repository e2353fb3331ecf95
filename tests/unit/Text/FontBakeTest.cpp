// Baking the game font: the glyph table, the atlas file and what a missing or broken font does.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Model.h"
#include "Platform/Files.h"
#include "Scratch.h"

namespace fs = std::filesystem;
using namespace ZEK;

namespace {

// The recorded boxes are shared by all tests, so they are cleared before each one to let the
// counts start from zero.
class FontBake : public testing::Test {
 protected:
  void SetUp() override { ZEKTest::RecordedBoxes().clear(); }
};

// One bake of the real font, shared by the tests that only read it.
struct Baked {
  ZKGfxFont font;
  std::vector<std::uint8_t> atlas;
  bool ok = false;
};
// The bake runs once, on the first call. Callers check ok before relying on the contents, because
// a failed bake leaves no glyphs to index.
const Baked& GameFont() {
  static Baked baked = [] {
    Baked b;
    b.ok = LoadFont(kGameFontPixelSize, &b.font, &b.atlas);
    return b;
  }();
  return baked;
}

}  // namespace

TEST_F(FontBake, GameFontFillsEveryGlyphInsideTheAtlas) {
  const Baked& b = GameFont();
  ASSERT_TRUE(b.ok);
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());
  EXPECT_EQ(b.font.pixelSize, 48.0f);
  EXPECT_EQ(b.font.firstChar, 32);
  // The end is exclusive: codes 32 to 196 give 197 - 32 = 165 glyphs.
  EXPECT_EQ(b.font.endChar, 197);
  EXPECT_EQ(b.font.glyphCount, 165);
  ASSERT_EQ(b.font.glyphs.size(), 165u);
  // One entry for each ordered pair of glyphs, since AV and VA can kern differently.
  ASSERT_EQ(b.font.kerning.size(), 165u * 165u);
  EXPECT_GT(b.font.lineHeight, 48.0f * 0.9f);
  ASSERT_EQ(b.atlas.size(), 512u * 256u);

  for (int i = 0; i < 165; ++i) {
    const ZKGlyph& g = b.font.glyphs[i];
    SCOPED_TRACE(i + 32);
    EXPECT_EQ(g.code, i + 32);
    EXPECT_GE(g.uLeft, 0.0f);
    EXPECT_LE(g.uRight, 1.0f);
    EXPECT_LE(g.uLeft, g.uRight);
    EXPECT_GE(g.vBottom, 0.0f);
    EXPECT_LE(g.vTop, 1.0f);
    EXPECT_LE(g.vBottom, g.vTop);  // rows counted from the top, v from the bottom
  }
  // Glyph boxes are in pixels relative to the pen on the baseline, with y growing upwards.
  const ZKGlyph& a = b.font.Glyph('A');
  EXPECT_GT(a.advance, 20.0f);
  EXPECT_GT(a.y1, 20.0f);                  // cap height above the baseline
  EXPECT_NEAR(a.y0, 0.0f, 1.0f);           // sits on the baseline
  EXPECT_LT(b.font.Glyph('g').y0, -3.0f);  // descender below it
  // The space has no outline: its box is widened, and its advance is positive.
  EXPECT_GT(b.font.Glyph(' ').x1, 0.0f);
  EXPECT_GT(b.font.Glyph(' ').advance, 0.0f);
}

// Passing no atlas drops only the pixel output; the glyphs must still be packed the same way, or
// their coordinates would not fit the atlas image.
TEST_F(FontBake, GlyphTableIsTheSameWithoutTheAtlas) {
  ZKGfxFont bare;
  ASSERT_TRUE(LoadFont(kGameFontPixelSize, &bare, nullptr));
  const ZKGlyph& a = bare.Glyph('A');
  const ZKGlyph& b = GameFont().font.Glyph('A');
  EXPECT_GT(a.uRight, a.uLeft);
  EXPECT_EQ(a.uLeft, b.uLeft);
  EXPECT_EQ(a.vTop, b.vTop);
}

TEST_F(FontBake, KerningTableHoldsTheFontsPairs) {
  ASSERT_TRUE(GameFont().ok) << "the game font did not bake";
  const ZKGfxFont& font = GameFont().font;
  EXPECT_LT(font.Kerning('A', 'V'), 0.0f);
  int nonZero = 0;
  for (float k : font.kerning) nonZero += k != 0.0f;
  // One known pair could pass by luck; a minimum count shows that the table as a whole was filled.
  EXPECT_GT(nonZero, 50);
}

TEST_F(FontBake, AtlasHasCoverageOnlyInsideGlyphRectangles) {
  const Baked& b = GameFont();
  ASSERT_TRUE(b.ok) << "the game font did not bake";
  const ZKGlyph& a = b.font.Glyph('A');
  // Adding 0.5 rounds to the nearest pixel, as a product such as 9.9999 would otherwise be cut to
  // 9. Rows count from the top while v counts from the bottom, hence 1 - v: a vTop of 0.75 is row
  // 64 of 256.
  const int left = static_cast<int>(a.uLeft * 512 + 0.5f), right = static_cast<int>(a.uRight * 512 + 0.5f);
  const int top = static_cast<int>((1 - a.vTop) * 256 + 0.5f), bottom = static_cast<int>((1 - a.vBottom) * 256 + 0.5f);
  int inside = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) inside += b.atlas[y * 512 + x] > 128;
  EXPECT_GT(inside, 50);
  int total = 0;
  for (std::uint8_t p : b.atlas) total += p != 0;
  // The thresholds differ: more than 128 inside the rectangle of A, anything above zero over the
  // whole atlas.
  EXPECT_GT(total, inside);
}

TEST_F(FontBake, BakingIsDeterministicAndMatchesTheCommittedAtlas) {
  ZKGfxFont again;
  std::vector<std::uint8_t> atlas;
  ASSERT_TRUE(LoadFont(kGameFontPixelSize, &again, &atlas));
  EXPECT_EQ(atlas, GameFont().atlas);
  const std::string png = EncodeFontAtlasPng(atlas);
  ASSERT_FALSE(png.empty());
  // A PNG file starts with a non-text byte, so the letters begin at index 1.
  EXPECT_EQ(png.substr(1, 3), "PNG");
  std::string committed;
  ASSERT_TRUE(ReadTextFile(kFontAtlasPath, committed)) << "the baked atlas must be committed";
  // Compared with == inside EXPECT_TRUE so that a failure does not print two binary files.
  EXPECT_TRUE(committed == png) << "data/Fonts/OpenSans-Regular.png differs from what the game bakes";
}

TEST_F(FontBake, WriteFontAtlasRewritesOnlyWhenTheBytesDiffer) {
  ASSERT_TRUE(GameFont().ok) << "the game font did not bake";
  const std::string path = "data/Fonts/AtlasWriteTest.png";
  const auto& atlas = GameFont().atlas;
  ASSERT_TRUE(WriteFontAtlas(atlas, path.c_str()));
  std::string first;
  ASSERT_TRUE(ReadTextFile(path, first));
  EXPECT_EQ(first, EncodeFontAtlasPng(atlas));

  // Dating the file back a whole day makes a rewrite visible however coarse the file system's
  // timestamps are.
  const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(path, old);
  ASSERT_TRUE(WriteFontAtlas(atlas, path.c_str()));
  EXPECT_EQ(fs::last_write_time(path), old) << "identical bytes must not be written again";

  std::vector<std::uint8_t> changed = atlas;
  // Flipping all bits changes the byte whatever it held, for example 0 to 255.
  changed[0] ^= 0xFF;
  ASSERT_TRUE(WriteFontAtlas(changed, path.c_str()));
  EXPECT_NE(fs::last_write_time(path), old);
  std::string second;
  ASSERT_TRUE(ReadTextFile(path, second));
  EXPECT_EQ(second, EncodeFontAtlasPng(changed));

  // A full atlas is 512 * 256 = 131072 bytes.
  EXPECT_FALSE(WriteFontAtlas({1, 2, 3}, path.c_str())) << "an atlas of the wrong size is refused";
  fs::remove(path);
}

// Covers two ways to fail: a file that cannot be read, and one that is read but is no font. Both
// must give one box and clear both outputs.
TEST_F(FontBake, MissingOrBrokenFontGivesABoxAndAnEmptyFont) {
  ASSERT_TRUE(WriteFileAtomic("data/Fonts/NotAFont.ttf", "this is not a TrueType file at all, just text"));
  for (const char* path : {"data/Fonts/Missing.ttf", "data/Fonts/NotAFont.ttf"}) {
    SCOPED_TRACE(path);
    ZEKTest::RecordedBoxes().clear();
    ZKGfxFont font = GameFont().font;  // a filled font must come back emptied
    std::vector<std::uint8_t> atlas = {7, 7, 7};
    EXPECT_FALSE(LoadFont(48.0f, &font, &atlas, path));
    EXPECT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
    EXPECT_EQ(font.glyphCount, 0);
    EXPECT_TRUE(font.glyphs.empty());
    EXPECT_TRUE(atlas.empty());
    Model model;
    // Text laid out with the emptied font must skip each character instead of indexing the empty
    // glyph table.
    ComputeTextMesh("Hello\nworld", &font, &model);
    EXPECT_TRUE(model.vertices.empty());
  }
  fs::remove("data/Fonts/NotAFont.ttf");
}

TEST_F(FontBake, NullFontIsReportedAndNothingHappens) {
  std::vector<std::uint8_t> atlas;
  EXPECT_FALSE(LoadFont(48.0f, nullptr, &atlas));
  // An ASSERT, because the next line reads element 0.
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_NE(ZEKTest::RecordedBoxes()[0].text.find("No Font Info provided when loading the font file"),
            std::string::npos);
}

TEST_F(FontBake, BakeGameFontLeavesTheAtlasFileAloneWithoutTheFontFile) {
  std::string before;
  ASSERT_TRUE(ReadTextFile(kFontAtlasPath, before));
  // Only an EXPECT stands between the two renames. An ASSERT failing there would return early and
  // leave the font under its other name for the tests that follow.
  fs::rename(kGameFontPath, "data/Fonts/Xtra.ttf.away");
  ZKGfxFont font;
  EXPECT_FALSE(BakeGameFont(&font));
  fs::rename("data/Fonts/Xtra.ttf.away", kGameFontPath);
  std::string after;
  ASSERT_TRUE(ReadTextFile(kFontAtlasPath, after));
  EXPECT_TRUE(before == after);
  EXPECT_EQ(font.glyphCount, 0);

  // The same font object is used again, so a failed bake must not spoil a later one.
  EXPECT_TRUE(BakeGameFont(&font));
  EXPECT_EQ(font.glyphCount, 165);
  ASSERT_TRUE(ReadTextFile(kFontAtlasPath, after));
  EXPECT_TRUE(before == after) << "a normal start must leave the committed atlas as it is";
}
