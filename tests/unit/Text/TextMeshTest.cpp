// The glyph layout of ComputeTextMesh on a hand-made font, where every number is known.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Model.h"
#include "Scratch.h"

using namespace ZEK;

namespace {

// Glyph i: advance 10 + i, box (1, -2) to (5 + i % 7, 30), atlas coordinates from i.
ZKGfxFont MakeFont() {
  // Sample values: 'A' has index 33, so its advance is 43 and its x1 is 5 + 33 % 7 = 10; 'B' has
  // index 34 and an advance of 44.
  ZKGfxFont font;
  font.pixelSize = 48;
  font.lineHeight = 56;
  font.glyphCount = kFontGlyphCount;
  for (int i = 0; i < kFontGlyphCount; ++i) {
    ZKGlyph g;
    g.code = 32 + i;
    g.x0 = 1;
    g.y0 = -2;
    g.x1 = 5.0f + i % 7;
    g.y1 = 30;
    g.uLeft = i / 1000.0f;
    g.uRight = i / 1000.0f + 0.01f;
    g.vBottom = 0.5f;
    g.vTop = 0.6f;
    g.advance = 10.0f + i;
    font.glyphs.push_back(g);
  }
  font.kerning.assign(kFontGlyphCount * kFontGlyphCount, 0.0f);
  // The row is the left character and the column the right one: A before B is entry 33 * 165 + 34
  // = 5479.
  auto kern = [&](char a, char b, float k) { font.kerning[(a - 32) * kFontGlyphCount + (b - 32)] = k; };
  kern('A', 'B', -3.0f);
  kern('B', 'A', 2.0f);
  return font;
}

// Mesh builds a new Model on each call, so its vertex counts cover one text only. PenX and PenY
// undo the box offsets x0 = 1 and y1 = 30, which hold for the hand-made font but not for a real
// one.
class TextMesh : public testing::Test {
 protected:
  void SetUp() override { ZEKTest::RecordedBoxes().clear(); }
  std::vector<Vertex> Mesh(const std::string& text) {
    Model model;
    ComputeTextMesh(text.c_str(), &font, &model);
    return model.vertices;
  }
  // The pen position a quad was drawn at, from its top-left corner A.
  float PenX(const std::vector<Vertex>& v, int quad) { return v[quad * 6].x - 1.0f; }
  float PenY(const std::vector<Vertex>& v, int quad) { return v[quad * 6].y - 30.0f; }
  ZKGfxFont font = MakeFont();
};

}  // namespace

TEST_F(TextMesh, QuadCornersAreTwoTrianglesWithTheGlyphsBoxAndAtlasCoordinates) {
  const auto v = Mesh("A");
  ASSERT_EQ(v.size(), 6u);
  const ZKGlyph& g = font.Glyph('A');
  struct Corner {
    float x, y, u, v;
  };
  const Corner a{g.x0, g.y1, g.uLeft, g.vTop}, b{g.x0, g.y0, g.uLeft, g.vBottom};
  const Corner c{g.x1, g.y0, g.uRight, g.vBottom}, d{g.x1, g.y1, g.uRight, g.vTop};
  // Both triangles share the diagonal from a to c and run counter-clockwise with y pointing up.
  const Corner order[6] = {a, b, c, a, c, d};
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(v[i].x, order[i].x);
    EXPECT_FLOAT_EQ(v[i].y, order[i].y);
    EXPECT_FLOAT_EQ(v[i].u, order[i].u);
    EXPECT_FLOAT_EQ(v[i].v, order[i].v);
    EXPECT_EQ(v[i].r, 1.0f);
    EXPECT_EQ(v[i].a, 1.0f);
  }
}

TEST_F(TextMesh, PenAdvancesByAdvancePlusKerningOfTheNextByte) {
  const float advA = font.Glyph('A').advance, advB = font.Glyph('B').advance;
  const auto ab = Mesh("ABA");
  ASSERT_EQ(ab.size(), 18u);
  EXPECT_FLOAT_EQ(PenX(ab, 0), 0.0f);
  EXPECT_FLOAT_EQ(PenX(ab, 1), advA - 3.0f);
  // With the numbers put in, the second quad starts at 43 - 3 = 40 and the third at 40 + 44 + 2 =
  // 86.
  EXPECT_FLOAT_EQ(PenX(ab, 2), advA - 3.0f + advB + 2.0f);
  for (int q = 0; q < 3; ++q) EXPECT_FLOAT_EQ(PenY(ab, q), 0.0f);
  // Kerning is a pair property: "BB" has none.
  EXPECT_FLOAT_EQ(PenX(Mesh("BB"), 1), advB);
}

// Each break moves the pen down by the line height of 56 and back to x = 0. The empty line counts
// too, so the last line lies three breaks down, at -168.
TEST_F(TextMesh, LineBreakReturnsThePenAndAddsNoKerning) {
  const auto v = Mesh("A\nB\n\nAB");
  ASSERT_EQ(v.size(), 24u);  // four glyphs, line breaks make none
  EXPECT_FLOAT_EQ(PenX(v, 1), 0.0f);
  EXPECT_FLOAT_EQ(PenY(v, 1), -56.0f);
  EXPECT_FLOAT_EQ(PenX(v, 2), 0.0f);
  EXPECT_FLOAT_EQ(PenY(v, 2), -3 * 56.0f);
  // Kerning works again within the new line: 43 - 3 = 40.
  EXPECT_FLOAT_EQ(PenX(v, 3), font.Glyph('A').advance - 3.0f);
}

TEST_F(TextMesh, VertexCountIsSixPerBakedCharacter) {
  const struct {
    std::string text;
    std::size_t vertices;
  } cases[] = {
      {"", 0},
      {"\n", 0},
      {" ", 6},
      {"Hello", 30},
      {"a b\nc", 24},
      // Bytes with no glyph (controls other than '\n', 197 and above) are skipped.
      {"\x01\x1f", 0},
      {"A\x01"
       "B",
       12},
      {"\xc5\xff\xfe", 0},
      {"\t\r", 0},
      {"\xc4", 6},
      {"\x80", 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    // Codes 128 and 196 must be read as unsigned bytes; where char is signed they would be
    // negative and count as having no glyph.
    EXPECT_EQ(Mesh(c.text).size(), c.vertices);
  }
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());
}

// An index is the code minus 32, so 196 gives 164 and 128 gives 96. The literals below are split
// because a B straight after the hex digits would be read as part of the escape.
TEST_F(TextMesh, HighBytesIndexTheGlyphOfTheirCode) {
  // 196 (A with diaeresis) is the last baked glyph, 128 the glyph at index 96.
  EXPECT_FLOAT_EQ(Mesh("\xc4")[0].u, font.glyphs[164].uLeft);
  EXPECT_FLOAT_EQ(Mesh("\x80")[0].u, font.glyphs[96].uLeft);
  // A skipped byte adds no advance and stops kerning with the byte before it.
  const auto v = Mesh(
      "A\x01"
      "B");
  // B starts at 43, not at the 40 it would have directly after A.
  EXPECT_FLOAT_EQ(PenX(v, 1), font.Glyph('A').advance);
  const auto w = Mesh(
      "A\xd0"
      "B");
  EXPECT_FLOAT_EQ(PenX(w, 1), font.Glyph('A').advance);
}

TEST_F(TextMesh, AppendsToWhatTheModelHolds) {
  Model model;
  ComputeTextMesh("AB", &font, &model);
  ComputeTextMesh("A", &font, &model);
  // The first call adds 12 vertices and the second 6, so vertex 12 is the first corner of the
  // second call's quad.
  ASSERT_EQ(model.vertices.size(), 18u);
  EXPECT_FLOAT_EQ(model.vertices[12].x, font.Glyph('A').x0);  // the second call starts at pen 0 again
}

// Each call passes one null argument and must give exactly one box, so the boxes can be matched to
// the calls by position.
TEST_F(TextMesh, NullArgumentsAreReportedAndBuildNothing) {
  Model model;
  ComputeTextMesh(nullptr, &font, &model);
  ComputeTextMesh("A", nullptr, &model);
  ComputeTextMesh("A", &font, nullptr);
  EXPECT_TRUE(model.vertices.empty());
  const auto& boxes = ZEKTest::RecordedBoxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_NE(boxes[0].text.find("ComputeTextMesh: You must provide a valid text"), std::string::npos);
  EXPECT_NE(boxes[1].text.find("ComputeTextMesh: Invalid ZKGfxFont structure"), std::string::npos);
  EXPECT_NE(boxes[2].text.find("ComputeTextMesh: You must provide a valid Model class"), std::string::npos);
}

TEST_F(TextMesh, RealFontKernsAVTighterThanItsAdvance) {
  ZKGfxFont real;
  ASSERT_TRUE(LoadFont(kGameFontPixelSize, &real, nullptr));
  Model model;
  ComputeTextMesh("AV", &real, &model);
  ASSERT_EQ(model.vertices.size(), 12u);
  // Vertex 6 is the top-left corner of the second quad. It lies at the pen plus V's own x0, so
  // subtracting x0 gives the pen.
  const float penV = model.vertices[6].x - real.Glyph('V').x0;
  EXPECT_FLOAT_EQ(penV, real.Glyph('A').advance + real.Kerning('A', 'V'));
  EXPECT_LT(penV, real.Glyph('A').advance);
}
