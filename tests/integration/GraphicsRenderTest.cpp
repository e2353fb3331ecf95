// Drawing through cameras on a real context, read back pixel by pixel.
#include <gmock/gmock.h>

#include <cstdlib>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/RenderTexture.h"
#include "GraphicsScene.h"

namespace ZEKTest {
namespace {

using ZEK::Graphics;

// Compares red, green and blue only, so alpha never matters. The tolerance is inclusive: 126
// passes against 128 with a tolerance of 2, 125 does not.
MATCHER_P2(NearRgb, expected, tolerance, "") {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(arg[i] - expected[i]) > tolerance) return false;
  }
  return true;
}

std::array<int, 4> Rgb(int r, int g, int b) { return {r, g, b, 255}; }

class GraphicsRender : public GraphicsSceneTest {};

TEST_F(GraphicsRender, TintedSpriteColoursItsPixelsOnly) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float orange[4] = {1, 0.5f, 0, 1};
  AddSprite(main, {100, 50, 0}, {200, 100}, kWhite, orange);
  ZEK::Camera* camera = AddCamera(main, "camera1");
  camera->ClearColor[2] = 1;  // blue background

  Graphics::Get()->RenderSpace(main);
  // The world origin lands on the window centre, 640, 360. A sprite centred on 100, 50 and 200 by
  // 100 in size covers world x 0 to 200 and y 0 to 100, so its lower left corner is the window
  // centre. Half green is 127.5 of 255, hence the tolerance.
  EXPECT_THAT(ReadPixel(640 + 100, 360 + 50), NearRgb(Rgb(255, 128, 0), 2));
  EXPECT_THAT(ReadPixel(640 + 1, 360 + 1), NearRgb(Rgb(255, 128, 0), 2));  // inside, near its corner
  EXPECT_THAT(ReadPixel(640 - 2, 360 - 2), NearRgb(Rgb(0, 0, 255), 0));    // just outside
  EXPECT_THAT(ReadPixel(10, 10), NearRgb(Rgb(0, 0, 255), 0));
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

TEST_F(GraphicsRender, InvertedAndHiddenSprites) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float red[4] = {1, 0, 0, 1};
  ZEK::Renderable* inverted = AddSprite(main, {-300, 0, 0}, {100, 100}, kWhite, red);
  inverted->IsInverted = true;
  ZEK::Renderable* hidden = AddSprite(main, {300, 0, 0}, {100, 100}, kWhite, red);
  hidden->Visible = false;
  AddCamera(main, "camera1");
  Graphics::Get()->RenderSpace(main);
  // Inverting turns red 255, 0, 0 into its complement 0, 255, 255. The hidden sprite's place must
  // still show the black background.
  EXPECT_THAT(ReadPixel(640 - 300, 360), NearRgb(Rgb(0, 255, 255), 2));
  EXPECT_THAT(ReadPixel(640 + 300, 360), NearRgb(Rgb(0, 0, 0), 0));
}

TEST_F(GraphicsRender, SpriteWithoutTextureOrProgramDrawsSafely) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float white[4] = {1, 1, 1, 1};
  ZEK::Renderable* untextured = AddSprite(main, {0, 0, 0}, {100, 100}, ".\\data\\Images\\NotLoaded.png", white);
  ZEK::Renderable* noProgram = AddSprite(main, {200, 0, 0}, {100, 100}, kWhite, white);
  noProgram->shaderProgram =
      ZEK::ResourceManager::Get()->GetResource<ZEK::ShaderProgram>(".\\data\\Shaders\\None.shader");
  ZEK::Renderable* noModel = AddSprite(main, {-200, 0, 0}, {100, 100}, kWhite, white);
  noModel->model = ZEK::ResourceManager::Get()->GetResource<ZEK::Model>(".\\data\\Models\\None.model");
  // A path that was not loaded still gives a resource object, only an empty one, so the sprite
  // holds a valid pointer with no texture behind it.
  ASSERT_TRUE(untextured->texture->IsEmpty());
  AddCamera(main, "camera1");
  Graphics::Get()->RenderSpace(main);
  // Only the sprite without a model has a known result, the background. The other two just have to
  // get through the pass.
  EXPECT_THAT(ReadPixel(640 - 200, 360), NearRgb(Rgb(0, 0, 0), 0));
}

// "Main" white, "Lights" cleared to half grey into a target, "ScreenQuad" shows the target.
class GraphicsLightMap : public GraphicsSceneTest {
 protected:
  void SetUp() override {
    GraphicsSceneTest::SetUp();
    const float white[4] = {1, 1, 1, 1};
    main = ZEK::Scene::Get()->spaces.front();
    AddSprite(main, {0, 0, 0}, {float(kWidth), float(kHeight)}, kWhite, white);
    AddCamera(main, "camera1");

    lights = SpaceNamed("Lights");
    AddSprite(lights, {-400, 0, 0}, {100, 100}, kWhite, white);  // one full light on the left
    lightCam = AddCamera(lights, "LightCam");
    // The target's texture is published as a resource under the camera's name, which is how the
    // screen quad below finds it by "LightCam". The sprite holds the resource rather than the
    // texture, so it follows when the target is rebuilt.
    lightCam->SetRenderTarget(kWidth, kHeight);
    for (int i = 0; i < 3; ++i) lightCam->ClearColor[i] = 0.5f;

    quad = SpaceNamed("ScreenQuad");
    AddSprite(quad, {0, 0, 0}, {float(kWidth), float(kHeight)}, "LightCam", white);
    ZEK::Camera* screen = AddCamera(quad, "ScreenQuad Camera");
    // Clearing here would wipe the white picture from "Main" before the light map could be
    // multiplied onto it.
    screen->ShouldClearBg = false;
  }

  // Draws each space in Scene order. The light pass has to come directly before the screen quad,
  // because the camera that follows a target camera is the one that multiplies. The flag is reset
  // first so that no chain carries over from an earlier frame.
  void Frame() {
    Graphics* graphics = Graphics::Get();
    graphics->previousCameraHadTarget = false;
    for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces()) graphics->RenderSpace(space);
  }

  ZEK::Space* main = nullptr;
  ZEK::Space* lights = nullptr;
  ZEK::Space* quad = nullptr;
  ZEK::Camera* lightCam = nullptr;
};

TEST_F(GraphicsLightMap, HalfLightMapHalvesWhite) {
  Frame();
  // White times the half grey light map is 255 * 0.5 = 127.5, read back as about 128. At x 240 the
  // light sprite made the map full white, so 255 stays 255.
  EXPECT_THAT(ReadPixel(640, 360), NearRgb(Rgb(128, 128, 128), 2));
  EXPECT_THAT(ReadPixel(640 - 400, 360), NearRgb(Rgb(255, 255, 255), 1));
  // The camera after the target camera multiplied; normal blending is back afterwards.
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  glGetIntegerv(GL_BLEND_DST_RGB, &destination);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_FALSE(Graphics::Get()->previousCameraHadTarget);
  GLint bound = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  // ReadPixel reads the bound framebuffer, so the window must be bound again after the light pass.
  EXPECT_EQ(bound, 0);
}

TEST_F(GraphicsLightMap, ResizeRebuildsTheTargetBeforeTheLightPass) {
  Frame();
  // Raising the flags by hand plays the part of a window resize; the next Frame has to rebuild the
  // target and lower the target flag.
  ZEK::ViewportResizePending = true;
  ZEK::RenderTargetResizePending = true;
  // Drops the first frame's picture, so the pixels checked below come from the second Frame.
  glClear(GL_COLOR_BUFFER_BIT);
  Frame();
  EXPECT_NE(lightCam->GetRenderTarget(), nullptr);
  EXPECT_FALSE(ZEK::RenderTargetResizePending);
  // The light pass went into the new target, not onto the window.
  EXPECT_THAT(ReadPixel(640, 360), NearRgb(Rgb(128, 128, 128), 2));
  EXPECT_THAT(ReadPixel(640 - 400, 360), NearRgb(Rgb(255, 255, 255), 1));
  EXPECT_EQ(ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>("LightCam")->Peek(),
            lightCam->GetRenderTarget()->GetTexture());
}

TEST_F(GraphicsLightMap, ThirdCameraDrawsNormally) {
  // A second ScreenQuad camera would multiply again if the chain did not stop after one camera.
  ZEK::Camera* again = AddCamera(quad, "again");
  again->ShouldClearBg = false;
  Frame();
  // Multiplying a second time would give 128 * 0.5, about 64. Normal blending with an opaque quad
  // just writes 128 again.
  EXPECT_THAT(ReadPixel(640, 360), NearRgb(Rgb(128, 128, 128), 2)) << "grey drawn over grey stays grey";
}

TEST_F(GraphicsLightMap, HiddenPassAfterTheTargetDrawsNothingAndEndsTheChain) {
  // The screen quad hidden: its pass is left out, and the camera after it must not multiply.
  Graphics::Get()->GetRenderList(quad).front()->Visible = false;
  ZEK::Space* hud = SpaceNamed("HUD");
  const float shade[4] = {0, 0, 0, 0.5f};
  AddSprite(hud, {0, 0, 0}, {100, 100}, kWhite, shade);
  AddCamera(hud, "HUD")->ShouldClearBg = false;
  Frame();
  // Normal blending leaves 255 * (1 - 0.5), about 128, while multiplying by the sprite's black
  // would give 0.
  EXPECT_THAT(ReadPixel(640, 360), NearRgb(Rgb(128, 128, 128), 2)) << "half black blended over white";
  // This pixel lies outside the 100 by 100 HUD sprite, so it shows "Main" alone: 255, where the
  // light map would have made it 128.
  EXPECT_THAT(ReadPixel(640 + 300, 360), NearRgb(Rgb(255, 255, 255), 1)) << "no light map multiplied";
}

TEST_F(GraphicsRender, MiniMapRectanglesFollowPlayAndTheMapKey) {
  ZEK::Space* map = SpaceNamed("MiniMap");
  ZEK::Camera* camera = AddCamera(map, "MapCam");
  Graphics* graphics = Graphics::Get();
  bool playing = true, expanded = false;
  // Both lambdas refer to locals of this test, so the loop can switch the state by assigning them.
  // They must not be called once the test returns, which is why TearDown sets both callbacks to
  // null.
  graphics->isPlaying = [&] { return playing; };
  graphics->isMapExpanded = [&] { return expanded; };
  struct Case {
    bool playing, expanded;
    std::array<GLint, 4> rect;
  };
  // Rectangles are x, y, width, height from the bottom left. The small map is a fifth of the
  // window each way, 1280 / 5 = 256 and 720 / 5 = 144, starting at three quarters of the width.
  // The expanded one takes three fifths, 768 by 432, centred across. When not playing, the map key
  // is ignored and the camera gets the whole window.
  for (const Case& c : {Case{true, false, {960, 0, 256, 144}}, Case{true, true, {256, 72, 768, 432}},
                        Case{false, true, {0, 0, 1280, 720}}}) {
    playing = c.playing;
    expanded = c.expanded;
    graphics->RenderCamera(camera, map);
    std::array<GLint, 4> viewport{}, scissor{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    EXPECT_EQ(viewport, c.rect) << "playing " << c.playing << " expanded " << c.expanded;
    EXPECT_EQ(scissor, c.rect) << "playing " << c.playing << " expanded " << c.expanded;
  }
}

TEST_F(GraphicsRender, TwoTargetsOfOneNameShareTheResource) {
  auto* first = new ZEK::RenderTexture(64, 64, "Shared");
  auto* second = new ZEK::RenderTexture(32, 32, "Shared");
  auto* resource = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>("Shared");
  // The later target takes over the shared name, so the resource now points at the 32 by 32
  // texture.
  EXPECT_EQ(resource->Peek(), second->GetTexture());
  delete first;  // must not free the second target's texture
  EXPECT_EQ(resource->Peek(), second->GetTexture());
  EXPECT_EQ(resource->Peek()->width, 32u);
  delete second;
  // Only the target whose texture the resource still holds empties it when deleted.
  EXPECT_TRUE(resource->IsEmpty());
}

}  // namespace
}  // namespace ZEKTest
