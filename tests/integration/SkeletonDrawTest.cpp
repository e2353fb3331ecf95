// Skeletons drawn on a real context and read back: batches per atlas page in
// draw order, and visibility against activity.
#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "GraphicsScene.h"
#include "Platform/Files.h"
#include "Scratch.h"

namespace ZEKTest {
namespace {

using Rgb = std::array<int, 4>;

// Compares red, green and blue, each within 3 steps, and ignores the fourth value, so alpha never
// decides a match.
MATCHER_P(NearRgb, expected, "") {
  for (int i = 0; i < 3; ++i)
    if (std::abs(arg[i] - expected[i]) > 3) return false;
  return true;
}

// Black is also what a pixel reads when nothing was drawn over the cleared screen, so the tests
// use it to mean "not drawn".
const Rgb kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
const std::string kFolder = "data/Spine/SkeletonDrawTest/";

// A solid 16 by 16 PNG of one colour.
std::string SolidPng(int r, int g, int b, int width = 16) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * 16 * 4);
  for (std::size_t i = 0; i < pixels.size(); i += 4) {
    // i / 4 is the pixel's index and the remainder its column: at width 32, byte 80 is pixel 20 in
    // column 20, so it is blue. At width 16 no column reaches 16 and the image keeps one colour.
    const bool right = (i / 4) % width >= 16;  // a wider image holds blue on its right half
    pixels[i] = static_cast<unsigned char>(right ? 0 : r);
    pixels[i + 1] = static_cast<unsigned char>(right ? 0 : g);
    pixels[i + 2] = static_cast<unsigned char>(right ? 255 : b);
    pixels[i + 3] = 255;
  }
  std::string png;
  // The encoder hands its bytes to the callback, which appends them to the string, so the PNG is
  // built in memory. The last argument is the length of a row in bytes.
  stbi_write_png_to_func(
      [](void* out, void* data, int size) { static_cast<std::string*>(out)->append(static_cast<char*>(data), size); },
      &png, width, 16, 4, pixels.data(), width * 4);
  return png;
}

// Two squares 280 px wide at object scale 500, red one left, blue one right, overlapping in
// the middle 140 px; on two pages (one red, one blue) or on one page holding both colours.
void WriteSkeleton(const std::string& name, bool twoPages) {
  // ASSERT_TRUE returns from the function it stands in, so this one must stay void.
  std::filesystem::create_directories(kFolder);
  ASSERT_TRUE(ZEK::WriteFileAtomic(kFolder + "red.png", SolidPng(255, 0, 0)));
  ASSERT_TRUE(ZEK::WriteFileAtomic(kFolder + "blue.png", SolidPng(0, 0, 255)));
  ASSERT_TRUE(ZEK::WriteFileAtomic(kFolder + "both.png", SolidPng(255, 0, 0, 32)));
  // Writes one atlas entry for a 16 by 16 region starting at column x of its page. The name has to
  // equal the attachment's name in the skeleton below, as that is how the two are joined.
  auto region = [](const char* n, int x) {
    return std::string(n) + "\n  xy: " + std::to_string(x) +
           ", 0\n  size: 16, 16\n  orig: 16, 16\n  offset: 0, 0\n  index: -1\n";
  };
  // Nearest filtering reads a single texel, so red and blue do not blend where they meet in the
  // middle of both.png.
  const std::string header = "format: RGBA8888\nfilter: Nearest,Nearest\nrepeat: none\n";
  // All three images are written either way; only this text decides which are used. On the shared
  // page, region b starts at column 16, the blue half, so both variants should look the same on
  // screen.
  const std::string atlas = twoPages ? "\nred.png\nsize: 16,16\n" + header + region("a", 0) +
                                           "\nblue.png\nsize: 16,16\n" + header + region("b", 0)
                                     : "\nboth.png\nsize: 32,16\n" + header + region("a", 0) + region("b", 16);
  // y 180 lifts the squares' centres from the skeleton's -0.5 placement to the object's origin.
  nlohmann::ordered_json skeleton = {
      {"skeleton", {{"spine", "3.8.99"}}},
      {"bones", {{{"name", "root"}}}},
      {"slots",
       {{{"name", "a"}, {"bone", "root"}, {"attachment", "a"}, {"color", "ff0000ff"}},
        {{"name", "b"}, {"bone", "root"}, {"attachment", "b"}, {"color", "0000ffff"}}}},
      {"skins",
       {{{"name", "default"},
         {"attachments",
          {{"a", {{"a", {{"x", -50}, {"y", 180}, {"width", 200}, {"height", 200}}}}},
           {"b", {{"b", {{"x", 50}, {"y", 180}, {"width", 200}, {"height", 200}}}}}}}}}}};
  ASSERT_TRUE(ZEK::WriteFileAtomic(kFolder + name + ".atlas", atlas));
  ASSERT_TRUE(ZEK::WriteFileAtomic(kFolder + name + ".json", skeleton.dump()));
  // The descriptor lies one folder above the files it names: the atlas on its first line, the
  // skeleton on its second, both with their subfolder.
  ASSERT_TRUE(ZEK::WriteFileAtomic("data/Spine/" + name + ".anim",
                                   "SkeletonDrawTest/" + name + ".atlas\nSkeletonDrawTest/" + name + ".json\n"));
}

class SkeletonDraw : public GraphicsSceneTest {
 protected:
  // The Spine assets are released after the base teardown has run; cleanup that still needs a
  // skeleton's data belongs before the release.
  void TearDown() override {
    GraphicsSceneTest::TearDown();
    ZEK::ReleaseSpineAssets();
  }

  // Writes the files before loading the descriptor and names the animation before the components
  // are initialised. It adds no camera, so each test does that itself before drawing.
  ZEK::GameObject* MakeSkeleton(const std::string& name, bool twoPages) {
    WriteSkeleton(name, twoPages);
    ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + name + ".anim").c_str(), true);
    ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
    ZEK::GameObject* object = MakeObject(main, "skeleton", {0, 0, 0}, {500, 500});
    object->AddComponent<ZEK::SkeletonAnimComp>()->SkelAnimName = name + ".anim";
    object->AddComponent<ZEK::SkeletonRenderable>();
    // Two passes, so that every component has been initialised before the first one starts.
    for (ZEK::IComp* component : object->components) component->Initialize();
    for (ZEK::IComp* component : object->components) component->Start();
    return object;
  }

  static void Draw() {
    ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
    // Without the clear, a second draw in the same test would still show the pixels of the first,
    // and a skeleton that is no longer drawn would go unnoticed.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ZEK::Graphics::Get()->RenderSpace(main);
  }

  // Around the centre at 640 the red square covers 430 to 710 and the blue one 570 to 850. So 490
  // lies on red alone, 640 on both and 790 on blue alone; changing the squares' size or place
  // means moving these points.
  static Rgb LeftOnly() { return ReadPixel(640 - 150, 362); }
  static Rgb Overlap() { return ReadPixel(640, 362); }
  static Rgb RightOnly() { return ReadPixel(640 + 150, 362); }
};

// Both skeletons give the same picture and differ only in their atlas, so the expected 2 and 1
// batches come from the number of pages alone.
TEST_F(SkeletonDraw, AtlasPagesGiveBatchesInDrawOrder) {
  struct Case {
    const char* name;
    bool twoPages;
    int batches;
  };
  for (const Case& c : {Case{"DrawTwoPages", true, 2}, Case{"DrawOnePage", false, 1}}) {
    // Removes the previous case's skeleton and camera, which would otherwise be drawn along with
    // the new ones.
    ZEK::Scene::Get()->Reset();
    ZEK::Graphics::Get()->ClearRenderLists();
    ZEK::GameObject* object = MakeSkeleton(c.name, c.twoPages);
    AddCamera(ZEK::Scene::Get()->spaces.front(), "camera1");
    auto* drawer = object->GetComponent<ZEK::SkeletonRenderable>();
    // Stops here when loading failed, because the draw order is taken through this pointer below.
    ASSERT_NE(object->GetComponent<ZEK::SkeletonAnimComp>()->skeleton, nullptr) << c.name;

    Draw();
    EXPECT_EQ(drawer->lastBatchCount, c.batches) << c.name;
    EXPECT_THAT(LeftOnly(), NearRgb(kRed)) << c.name;
    EXPECT_THAT(RightOnly(), NearRgb(kBlue)) << c.name;
    EXPECT_THAT(Overlap(), NearRgb(kBlue)) << c.name;  // drawn last

    // Taken by reference, so reversing it changes the skeleton itself: a, b becomes b, a. Red is
    // then drawn last and wins the overlap, while the page still changes once and the batch count
    // stays the same.
    std::vector<spine::Slot*>& order = object->GetComponent<ZEK::SkeletonAnimComp>()->skeleton->getDrawOrder();
    std::reverse(order.begin(), order.end());
    Draw();
    EXPECT_EQ(drawer->lastBatchCount, c.batches) << c.name;
    EXPECT_THAT(Overlap(), NearRgb(kRed)) << c.name;
    EXPECT_THAT(RightOnly(), NearRgb(kBlue)) << c.name;
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << c.name;
  }
}

// Visibility and activity are tested apart: the object is made visible again before it is
// deactivated, so the second picture depends on activity alone.
TEST_F(SkeletonDraw, HiddenSkeletonIsNotDrawnButADeactivatedOneIs) {
  ZEK::GameObject* object = MakeSkeleton("DrawVisibility", true);
  AddCamera(ZEK::Scene::Get()->spaces.front(), "camera1");
  object->SetVisible(false);
  Draw();
  EXPECT_THAT(LeftOnly(), NearRgb(kBlack));
  EXPECT_THAT(RightOnly(), NearRgb(kBlack));
  object->SetVisible(true);
  object->SetActive(false);
  Draw();
  EXPECT_THAT(LeftOnly(), NearRgb(kRed));
  EXPECT_THAT(RightOnly(), NearRgb(kBlue));
}

TEST_F(SkeletonDraw, TintAndShutdown) {
  ZEK::GameObject* object = MakeSkeleton("DrawTint", true);
  AddCamera(ZEK::Scene::Get()->spaces.front(), "camera1");
  auto* drawer = object->GetComponent<ZEK::SkeletonRenderable>();
  // Blue is the only channel the right square has, so without it the square reads as black. Red
  // has nothing in that channel and keeps its colour.
  drawer->tint[2] = 0;  // blue is tinted away, red stays
  Draw();
  EXPECT_THAT(LeftOnly(), NearRgb(kRed));
  EXPECT_THAT(RightOnly(), NearRgb(kBlack));
  drawer->Shutdown();  // leaves the render list: nothing draws, no assertion box
  // Emptied after the shutdown and just before drawing, so the check below counts only boxes
  // raised by that draw.
  RecordedBoxes().clear();
  Draw();
  EXPECT_THAT(LeftOnly(), NearRgb(kBlack));
  EXPECT_TRUE(RecordedBoxes().empty());
}

// The shipped content draws something on screen at a usual size, each skeleton in one batch.
TEST_F(SkeletonDraw, ShippedSkeletonsDraw) {
  for (const char* name :
       {"Sample_char", "Evrin_flame", "Backdrop", "Main_char", "Skeleton", "Satyr", "Cyclops", "Fury", "Minotaur"}) {
    // Each skeleton gets an empty scene, so the batch count and the lit pixels belong to it and
    // not to the one before.
    ZEK::Scene::Get()->Reset();
    ZEK::Graphics::Get()->ClearRenderLists();
    ZEK::ResourceManager::Get()->Load((ZEK::SkeletonAnimComp::kDescriptorFolder + std::string(name) + ".anim").c_str(),
                                      true);
    ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
    ZEK::GameObject* object = MakeObject(main, name, {0, 0, 0}, {400, 400});
    object->AddComponent<ZEK::SkeletonAnimComp>()->SkelAnimName = std::string(name) + ".anim";
    object->AddComponent<ZEK::SkeletonRenderable>();
    for (ZEK::IComp* component : object->components) component->Initialize();
    for (ZEK::IComp* component : object->components) component->Start();
    AddCamera(main, "camera1");
    Draw();
    auto* drawer = object->GetComponent<ZEK::SkeletonRenderable>();
    // One batch means the skeleton was drawn from a single atlas page, as the two-page case above
    // gives two.
    EXPECT_EQ(drawer->lastBatchCount, 1) << name;
    // Samples every eighth pixel both ways, 160 by 90 or 14400 points. More than 20 of them must
    // differ from black, roughly an area of 1300 pixels, so a few stray pixels do not pass.
    int lit = 0;
    for (int y = 0; y < 720; y += 8)
      for (int x = 0; x < 1280; x += 8) lit += ReadPixel(x, y) != kBlack ? 1 : 0;
    EXPECT_GT(lit, 20) << name;
  }
}

}  // namespace
}  // namespace ZEKTest
