/*
 * Checks how atlas text becomes pages and regions, what the texture loader is asked for, and what
 * remains after bad input. Most tests pass text through FromText to an atlas backed by a
 * FakeTextureLoader, then compare parsed fields and the loader's record of calls. The last one
 * reads from disk instead. The loader is declared before the atlas, so it outlives it and can take
 * the unload calls made on destruction.
 */
#include <fstream>

#include "SpineFixture.h"

namespace SpineTest {
namespace {

std::unique_ptr<spine::Atlas> FromText(const std::string& text, FakeTextureLoader& loader) {
  return std::make_unique<spine::Atlas>(text.data(), text.size(), "data/Spine", &loader);
}

TEST(Atlas, ReadsPagesRegionsAndUVs) {
  FakeTextureLoader loader;
  auto atlas = FromText(kAtlas, loader);
  ASSERT_EQ(atlas->getError(), "");
  ASSERT_EQ(atlas->getPages().size(), 2u);
  spine::AtlasPage& second = *atlas->getPages()[1];
  EXPECT_EQ(second.name, "hero2.png");
  EXPECT_EQ(second.texturePath, "data/Spine/hero2.png");
  EXPECT_EQ(second.minFilter, spine::TextureFilter_Nearest);
  EXPECT_EQ(second.magFilter, spine::TextureFilter_MipMapNearestNearest);
  EXPECT_EQ(loader.loaded, (std::vector<std::string>{"data/Spine/hero.png", "data/Spine/hero2.png"}));

  spine::AtlasRegion* body = atlas->findRegion("body");
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->page, atlas->getPages()[0]);
  // Body spans 16 of the page's 64 pixels across and all 32 down: 16/64 = 0.25 and 32/32 = 1.
  EXPECT_FLOAT_EQ(body->u2, 0.25f);
  EXPECT_FLOAT_EQ(body->v2, 1.0f);
  // A rotated region's footprint is its height wide and its width tall.
  spine::AtlasRegion* arm = atlas->findRegion("arm");
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->rotate);
  // Size 8, 16 at x 16 covers 16 across and 8 down: u = 16/64, u2 = (16 + 16)/64, v2 = 8/32.
  EXPECT_FLOAT_EQ(arm->u, 0.25f);
  EXPECT_FLOAT_EQ(arm->u2, 0.5f);
  EXPECT_FLOAT_EQ(arm->v2, 0.25f);
  EXPECT_EQ(atlas->findRegion("nothing"), nullptr);
}

TEST(Atlas, UnloadsOnlyPagesThatGotATexture) {
  FakeTextureLoader loader;
  {
    auto atlas = FromText(
        "missing.png\nsize: 4,4\na\n  xy: 0,0\n  size: 4,4\n\nok.png\nsize: 4,4\nb\n  xy: 0,0\n  size: 2,2\n", loader);
    EXPECT_EQ(atlas->getError(), "");
    EXPECT_EQ(atlas->getPages()[0]->getRendererObject(), nullptr);
    EXPECT_NE(atlas->findRegion("a"), nullptr);  // regions of a page without texture still exist
  }
  // Leaving the scope destroyed the atlas. Both pages were offered to the loader but only ok.png
  // got a texture, so one unload is expected.
  ASSERT_EQ(loader.unloaded.size(), 1u);
  EXPECT_EQ(loader.unloaded[0], loader.textures[0].get());
}

TEST(Atlas, ToleratesCrlfIndentationAndMissingOrig) {
  FakeTextureLoader loader;
  auto atlas = FromText("\r\n\r\npage.png\r\n  size: 8, 8\r\nr\r\n    xy: 4, 4\r\n    size: 4, 2\r\n\r\n", loader);
  ASSERT_EQ(atlas->getError(), "");
  spine::AtlasRegion* r = atlas->findRegion("r");
  ASSERT_NE(r, nullptr);
  // With no orig line, the original size falls back to size.
  EXPECT_EQ(r->originalWidth, 4);
  EXPECT_EQ(r->originalHeight, 2);
  // On the 8 by 8 page, u = 4/8 and v2 = (4 + 2)/8.
  EXPECT_FLOAT_EQ(r->u, 0.5f);
  EXPECT_FLOAT_EQ(r->v2, 0.75f);
}

TEST(Atlas, MalformedTextLeavesNothingAndSaysWhy) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "no pages"},
      {"size: 4,4\n", "outside any page"},
      {"p.png\nsize: 4,x\n", "bad value for \"size\""},
      {"p.png\nr\n  xy: 1\n  size: 2,2\n", "bad value for \"xy\""},
      {"p.png\nr\n  size: 2,2\n", "lacks xy or size"},
      {"p.png\nr\n  bounds: 0,0,2,2\n", "newer format"},
      {"p.png\nfilter: Linear,Blurry\n", "bad value for \"filter\""},
  };
  for (auto [text, message] : cases) {
    FakeTextureLoader loader;
    auto atlas = FromText(text, loader);
    EXPECT_NE(atlas->getError().find(message), std::string::npos) << text << " -> " << atlas->getError();
    // Most cases fail after p.png has been read, so a page already parsed must be dropped too.
    EXPECT_TRUE(atlas->getPages().empty()) << text;
    EXPECT_TRUE(atlas->getRegions().empty()) << text;
    EXPECT_TRUE(loader.loaded.empty()) << text;  // no texture loaded for a bad file
  }
}

TEST(Atlas, ReadsFilesWithBackslashPaths) {
  { std::ofstream("spine_test.atlas") << kAtlas; }
  FakeTextureLoader loader;
  spine::Atlas atlas(".\\spine_test.atlas", &loader);
  EXPECT_EQ(atlas.getError(), "");
  // The folder comes from the atlas path, with its backslash turned into a slash.
  EXPECT_EQ(atlas.getPages()[0]->texturePath, "./hero.png");

  spine::Atlas missing("no/such.atlas", &loader);
  EXPECT_EQ(missing.getError(), "Unable to read atlas file: no/such.atlas");
  EXPECT_TRUE(missing.getPages().empty());
}

}  // namespace
}  // namespace SpineTest
