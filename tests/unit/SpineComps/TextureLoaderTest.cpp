/*
 * Checks how atlas pages become textures and how those textures are released. The atlas text is
 * built in memory and only the images lie on disk, with kFolder as the base of their paths.
 * Building an Atlas calls the loader for each page, and destroying it must take the textures out
 * of Graphics again.
 */
#include <filesystem>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/SpineComponents/CustomTextureLoader.h"
#include "SpineCompsFixture.h"

namespace SpineCompsTest {
namespace {

// The cast holds only for atlases built with CustomTextureLoader; the result is null for a page
// whose image is missing.
ZEK::Texture* PageTexture(spine::Atlas& atlas, std::size_t page) {
  return static_cast<ZEK::Texture*>(atlas.getPages()[page]->getRendererObject());
}

// One page with one region, named after the length of the image path: "one/loader.png" has 14
// characters and gives "r14". The declared size of 8 by 8 differs from the 64 by 64 image, so a
// test can tell which one the page ends up with.
std::string Page(const std::string& image) {
  return "\n" + image + "\nsize: 8,8\nfilter: Linear,Linear\nr" + std::to_string(image.size()) +
         "\n  xy: 0, 0\n  size: 8, 8\n  orig: 8, 8\n";
}

// Pages come in through Graphics under their file name and take the image's size.
TEST_F(SpineCompsTest, PagesLoadThroughGraphicsAndMissingImagesGiveNoTexture) {
  std::filesystem::create_directories(kFolder + "one");
  std::string white;
  ASSERT_TRUE(ZEK::ReadTextFile("data/Images/Default.png", white));
  Write(kFolder + "one/loader.png", white);
  const std::string text = Page("one/loader.png") + Page("one/absent.png");
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  {
    spine::Atlas atlas(text.data(), text.size(), kFolder, spine::CustomTextureLoader::Instance());
    ASSERT_EQ(atlas.getPages().size(), 2u);
    ZEK::Texture* texture = PageTexture(atlas, 0);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(atlas.getPages()[0]->width, 64);
    EXPECT_EQ(atlas.getPages()[0]->height, 64);
    EXPECT_EQ(graphics->FindLoaded("Texture", "loader.png"), texture);
    EXPECT_EQ(PageTexture(atlas, 1), nullptr);
    EXPECT_EQ(graphics->FindLoaded("Texture", "absent.png"), nullptr);
  }
  // The inner scope has destroyed the atlas by now, which must also remove the table entry.
  EXPECT_EQ(graphics->FindLoaded("Texture", "loader.png"), nullptr);
}

// Two pages of one file name: the later takes the table entry, and both textures are freed
// (the leak check fails when the first one is left behind).
TEST_F(SpineCompsTest, PagesOfTheSameFileNameAreBothFreed) {
  std::string white;
  ASSERT_TRUE(ZEK::ReadTextFile("data/Images/Default.png", white));
  for (const char* folder : {"one", "two"}) {
    std::filesystem::create_directories(kFolder + folder);
    Write(kFolder + folder + "/same.png", white);
  }
  const std::string text = Page("one/same.png") + Page("two/same.png");
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  auto first =
      std::make_unique<spine::Atlas>(text.data(), text.size(), kFolder, spine::CustomTextureLoader::Instance());
  ASSERT_NE(PageTexture(*first, 0), nullptr);
  EXPECT_NE(PageTexture(*first, 0), PageTexture(*first, 1));
  // The table can reach only the second texture, so the first has to be freed through its page and
  // not by a lookup of its name.
  EXPECT_EQ(graphics->FindLoaded("Texture", "same.png"), PageTexture(*first, 1));
  first.reset();
  EXPECT_EQ(graphics->FindLoaded("Texture", "same.png"), nullptr);
}

}  // namespace
}  // namespace SpineCompsTest
