// The batched path against the one-draw-per-drawable path: each scene is drawn
// both ways in the same test and read back whole; the images must be equal byte
// for byte, and the batched frame must make one draw call per state change.
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/DebugLines.h"
#include "Engine/Graphics/DrawStats.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Graphics/TileMapSystem.h"
#include "GraphicsScene.h"
#include "Scratch.h"

namespace ZEKTest {
namespace {

using ZEK::Graphics;

const char* const kCrate = ".\\data\\Images\\crate.png";
const char* const kSpark = ".\\data\\Images\\ParticleSpark.png";
const char* const kSmoke = ".\\data\\Images\\ParticleSmoke.png";
const char* const kTiles[] = {".\\data\\Images\\TileStone.png", ".\\data\\Images\\TileGrass.png",
                              ".\\data\\Images\\TileDirt.png", ".\\data\\Images\\TileEdge.png"};

struct Frame {
  std::vector<std::uint8_t> pixels;
  std::uint64_t drawCalls = 0;
};

// The first difference between two read-backs, or an empty text when they are equal.
std::string Difference(const Frame& a, const Frame& b, int width) {
  if (a.pixels.size() != b.pixels.size()) return "different sizes";
  std::size_t differing = 0, first = 0;
  int largest = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    const int step = std::abs(int(a.pixels[i]) - int(b.pixels[i]));
    if (step == 0) continue;
    if (differing++ == 0) first = i;
    largest = std::max(largest, step);
  }
  if (differing == 0) return "";
  std::ostringstream text;
  const std::size_t pixel = first / 4;
  text << differing << " channel values differ, by up to " << largest << "; first at pixel (" << pixel % width << ", "
       << pixel / width << ") channel " << first % 4 << ": " << int(a.pixels[first]) << " against "
       << int(b.pixels[first]);
  return text.str();
}

class GraphicsBatch : public GraphicsSceneTest {
 protected:
  void SetUp() override {
    GraphicsSceneTest::SetUp();
    ASSERT_NE(Graphics::Get()->GetQuadBatch(), nullptr) << "the batch programs did not build";
    ZEK::ResourceManager* manager = ZEK::ResourceManager::Get();
    for (const char* image : {kCrate, kSpark, kSmoke}) manager->Load(image, true);
    for (const char* image : kTiles) manager->Load(image, true);
    ZEK::ParticleList().clear();
  }
  void TearDown() override {
    Graphics::Get()->batching = true;
    if (ZEK::GameEditor* editor = ZEK::GameEditor::Peek()) {
      editor->selection = nullptr;
      editor->playing = false;
    }
    ZEK::ParticleList().clear();
    GraphicsSceneTest::TearDown();
    if (fontInUse) ZEK::TextRenderable::SetGameFont(nullptr);
    // The font program exists only after a level load (the text scene's, the showcase's
    // resource list): leave none behind for later tests.
    ZEK::ResourceManager::Get()->Unload(".\\data\\Shaders\\Font.shader");
    ZEK::ResourceManager::Get()->Unload(".\\data\\Shaders\\Font.frag");
  }

  // Every space through its cameras, as a played frame draws them.
  static void DrawSpaces() {
    Graphics* graphics = Graphics::Get();
    graphics->previousCameraHadTarget = false;
    for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces()) graphics->RenderSpace(space);
  }

  static Frame Draw(bool batched, const std::function<void()>& frame = DrawSpaces) {
    Graphics::Get()->batching = batched;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glScissor(0, 0, kWidth, kHeight);
    glClearColor(0.2f, 0.1f, 0.3f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ZEK::GetDrawStats() = {};
    frame();
    Frame result;
    result.drawCalls = ZEK::GetDrawStats().drawCalls;
    result.pixels.resize(std::size_t(kWidth) * kHeight * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, result.pixels.data());
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    Graphics::Get()->batching = true;
    return result;
  }

  // Draws the scene both ways; returns the batched frame's draw calls after comparing the images.
  static std::uint64_t ExpectSamePixels(std::uint64_t oneByOneCalls, const std::function<void()>& frame = DrawSpaces) {
    const Frame reference = Draw(false, frame);
    const Frame batched = Draw(true, frame);
    EXPECT_EQ(Difference(reference, batched, kWidth), "");
    EXPECT_EQ(reference.drawCalls, oneByOneCalls);
    return batched.drawCalls;
  }

  // The game font and the Font program, for scenes with text.
  void UseGameFont() {
    ASSERT_TRUE(ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, nullptr));
    Graphics::Get()->BuildDefaultPrograms(true);
    ZEK::ResourceManager::Get()->Load(kAtlas, true);
    ZEK::TextRenderable::SetGameFont(&font);
    fontInUse = true;
  }
  ZEK::TextRenderable* AddText(ZEK::Space* space, const char* text, ZEK::Vector3 at, float scale) {
    ZEK::GameObject* object = MakeObject(space, "text", at, {scale, scale});
    auto* renderable = object->AddComponent<ZEK::TextRenderable>();
    renderable->FromJson({{"Name", "TextRenderable"}, {"Texture Name", kAtlas}, {"Text", text}});
    renderable->Start();
    return renderable;
  }
  static constexpr const char* kAtlas = ".\\data\\Fonts\\OpenSans-Regular.png";
  ZEK::ZKGfxFont font;
  bool fontInUse = false;

  static ZEK::Renderable* Sprite(ZEK::Space* space, ZEK::Vector3 at, ZEK::Vector2 scale, const char* texture,
                                 const float tint[4], float rotation = 0) {
    ZEK::Renderable* sprite = AddSprite(space, at, scale, texture, tint);
    sprite->owner->GetComponent<ZEK::TransformComp>()->SetRotation(rotation);
    return sprite;
  }
};

// ---------------------------------------------------------------------------
// Sprites
// ---------------------------------------------------------------------------

// 2,000 sprites in 50 runs of 40 that share an image (four images in turn, some runs with a
// wrapped, scrolled texture), every sprite with its own tint, size, turn and depth, some
// inverted, some transparent, some off the screen, overlapping across runs.
TEST_F(GraphicsBatch, TwoThousandMixedSpritesMatchTheOneByOnePath) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const char* const images[] = {kWhite, kCrate, kTiles[0], kSpark};
  for (int i = 0; i < 2000; ++i) {
    const int run = i / 40;
    const float x = float((i * 37) % 1500 - 750), y = float((i * 53) % 860 - 430);
    const float z = float((i * 7) % 13);
    const float size = float(24 + (i * 11) % 40);
    const float tint[4] = {float(i % 5) / 4, float(i % 3) / 2, float(i % 7) / 6,
                           i % 17 == 0 ? 0.0f : 0.35f + float(i % 6) * 0.15f};
    ZEK::Renderable* sprite = Sprite(main, {x, y, z}, {size, size * 0.75f}, images[run % 4], tint, float(i % 8) * 0.4f);
    sprite->IsInverted = i % 11 == 0;
    if (run % 5 == 3) {
      sprite->texLoop = true;
      sprite->texScale = {2.5f, 1.5f};
      sprite->texTranslate = {0.25f, -0.1f};
    }
  }
  // A camera off the origin, turned and seeing a little more than the window.
  ZEK::Camera* camera = AddCamera(main, "camera1", 13.5f, -7.25f);
  camera->GetTransform()->SetRotation(0.2f);
  camera->viewrectX = 1400;
  camera->viewrectY = 800;
  camera->UpdateMatrices();
  EXPECT_EQ(ExpectSamePixels(2000), 50u) << "one draw per run of one image";
}

TEST_F(GraphicsBatch, RunsLongerThanOneDrawCanReadAreDrawnInPieces) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  for (int i = 0; i < 700; ++i) {
    const float tint[4] = {1, float(i % 7) / 6, 0.5f, 0.6f};
    Sprite(main, {float((i * 37) % 1200 - 600), float((i * 53) % 700 - 350), float(i % 5)}, {40, 40},
           i < 500 ? kCrate : kWhite, tint);
  }
  AddCamera(main, "camera1");
  ZEK::QuadBatch* batch = Graphics::Get()->GetQuadBatch();
  batch->LimitQuadsPerDraw(128);
  // 500 crates in four pieces, 200 white ones in two.
  EXPECT_EQ(ExpectSamePixels(700), 4u + 2u);
  batch->LimitQuadsPerDraw(SIZE_MAX);
  EXPECT_EQ(ExpectSamePixels(700), 2u);
}

TEST_F(GraphicsBatch, TransparentSpriteIsSkippedWhateverLiesBehindIt) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float clear[4] = {1, 1, 1, 0}, faint[4] = {1, 1, 1, 0.003f}, red[4] = {1, 0, 0, 1};
  // Nearer and transparent, drawn first: the shader discards all of it, depth included.
  Sprite(main, {-200, 0, 5}, {100, 100}, kWhite, clear);
  Sprite(main, {-200, 0, 1}, {300, 300}, kCrate, red);
  // Farther and below the shader's threshold.
  Sprite(main, {200, 0, 1}, {100, 100}, kWhite, faint);
  Sprite(main, {200, 0, 5}, {300, 300}, kCrate, red);
  AddCamera(main, "camera1")->ClearColor[2] = 1;
  // Runs: [both crates, next to each other].
  EXPECT_EQ(ExpectSamePixels(4), 1u);
  // Clear texels write no depth: the near transparent sprite leaves no hole in the far crate.
  Draw(true);
  EXPECT_NE(ReadPixel(640 - 200, 360), (std::array<int, 4>{0, 0, 255, 255}));
  EXPECT_GT(ReadPixel(640 - 200, 360)[0], 60);
  EXPECT_NE(ReadPixel(640 - 200 + 100, 360), (std::array<int, 4>{0, 0, 255, 255}));
}

TEST_F(GraphicsBatch, StateChangesEndRuns) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float white[4] = {1, 1, 1, 1}, half[4] = {1, 1, 1, 0.5f};
  // One texture throughout: a wrap change, a drawable that draws itself and a missing image
  // each end the run; tint, inversion and texture scale do not.
  Sprite(main, {-300, 0, 0}, {80, 80}, kCrate, white);
  Sprite(main, {-200, 0, 0}, {80, 80}, kCrate, half)->IsInverted = true;
  Sprite(main, {-100, 0, 0}, {80, 80}, kCrate, white)->texScale = {3, 3};
  Sprite(main, {0, 0, 0}, {80, 80}, kCrate, white)->texLoop = true;
  ZEK::Renderable* alone = Sprite(main, {100, 0, 0}, {80, 80}, kCrate, white);
  alone->texture = nullptr;  // samples what is bound: only its own draw knows
  Sprite(main, {200, 0, 0}, {80, 80}, kCrate, white);
  Sprite(main, {300, 0, 0}, {80, 80}, ".\\data\\Images\\NotLoaded.png", white);
  Sprite(main, {400, 0, 0}, {80, 80}, ".\\data\\Images\\AlsoNotLoaded.png", white);
  Sprite(main, {-2000, 0, 0}, {80, 80}, kSpark, white);  // off the screen: no run of its own
  Sprite(main, {500, 0, 0}, {80, 80}, kCrate, white);
  AddCamera(main, "camera1");
  // Runs: [clamped x3] [repeat] [alone] [clamped] [black x2] [clamped].
  EXPECT_EQ(ExpectSamePixels(10), 6u);
}

TEST_F(GraphicsBatch, DepthTestIsLeftOutOnlyWhereItCannotChangeAPixel) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  const float white[4] = {1, 1, 1, 1}, half[4] = {1, 0.5f, 0.5f, 0.5f};
  // Crates at z 2 that must write their depth: the spark behind them comes later.
  Sprite(main, {-300, 0, 2}, {200, 200}, kCrate, white);
  Sprite(main, {-150, 50, 2}, {200, 200}, kCrate, white);
  // The spark at z 1 must be tested: the crates drawn before it lie in front.
  Sprite(main, {-100, 0, 1}, {300, 300}, kSpark, white);
  // Stones at z 3 over everything before them, then grass at z 4 over them: neither needs the test.
  Sprite(main, {50, 0, 3}, {250, 250}, kTiles[0], half);
  Sprite(main, {150, 80, 3}, {250, 250}, kTiles[0], white);
  Sprite(main, {200, 0, 4}, {250, 250}, kTiles[1], half);
  AddCamera(main, "camera1");
  EXPECT_EQ(ExpectSamePixels(6), 4u);
  EXPECT_EQ(ZEK::GetDrawStats().quadsWithoutDepthTest, 3u);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
}

// ---------------------------------------------------------------------------
// Light map, minimap, render targets and text
// ---------------------------------------------------------------------------

TEST_F(GraphicsBatch, LitFrameWithMiniMapTextAndTargetsMatches) {
  UseGameFont();
  const float white[4] = {1, 1, 1, 1}, warm[4] = {1, 0.8f, 0.5f, 1}, dim[4] = {0.6f, 0.6f, 1, 0.7f};
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  for (int i = 0; i < 60; ++i)
    Sprite(main, {float(i * 23 % 1200 - 600), float(i * 41 % 640 - 320), float(i % 4)}, {90, 70},
           i % 3 ? kCrate : kTiles[1], i % 2 ? white : dim, float(i) * 0.1f);
  AddText(main, "Karvos", {-300, 200, 2}, 1.5f);
  for (int i = 0; i < 20; ++i) Sprite(main, {float(i * 61 % 1000 - 500), -250, 3}, {50, 50}, kCrate, warm);
  AddCamera(main, "camera1", -20, 10);

  ZEK::Space* lights = SpaceNamed("Lights");
  for (int i = 0; i < 8; ++i)
    Sprite(lights, {float(i * 150 - 520), float(i % 3 * 120 - 120), 0}, {260, 260}, kSpark, warm);
  ZEK::Camera* lightCam = AddCamera(lights, "LightCam", -20, 10);
  lightCam->SetRenderTarget(kWidth, kHeight);
  for (int i = 0; i < 3; ++i) lightCam->ClearColor[i] = 0.35f;

  ZEK::Space* quad = SpaceNamed("ScreenQuad");
  Sprite(quad, {0, 0, 0}, {float(kWidth), float(kHeight)}, "LightCam", white);
  AddCamera(quad, "ScreenQuad Camera")->ShouldClearBg = false;

  ZEK::Space* map = SpaceNamed("MiniMap");
  for (int i = 0; i < 30; ++i)
    Sprite(map, {float(i % 6 * 100 - 250), float(i / 6 * 100 - 200), 0}, {90, 90}, kTiles[i % 2], white);
  AddCamera(map, "MapCam")->ClearColor[1] = 0.3f;
  bool expanded = false;
  Graphics::Get()->isPlaying = [] { return true; };
  Graphics::Get()->isMapExpanded = [&] { return expanded; };

  // Main: crate and grass interleave (41 runs of sprites, then the text, then 1 run); one run
  // for the lights, one for the screen quad, 30 alternating tiles on the minimap.
  int mainRuns = 1;
  for (int i = 1; i < 60; ++i) mainRuns += (i % 3 != 0) != ((i - 1) % 3 != 0);
  const std::uint64_t expected = std::uint64_t(mainRuns) + 1 + 1 + 1 + 1 + 30;
  const std::uint64_t textCalls = 1;
  EXPECT_EQ(ExpectSamePixels(60 + textCalls + 20 + 8 + 1 + 30), expected);
  expanded = true;
  EXPECT_EQ(ExpectSamePixels(60 + textCalls + 20 + 8 + 1 + 30), expected);
}

// ---------------------------------------------------------------------------
// Particles
// ---------------------------------------------------------------------------

ZEK::ParticleSystem* Fountain(ZEK::GameObject* object, int count, const char* texture, bool additive) {
  auto* system = object->AddComponent<ZEK::ParticleSystem>();
  system->ParticleNumb = count;
  system->LifeTime = 0.5f;
  system->LifeTimeVar = 1.0f;
  system->VelocityY = 220;
  system->VelocityVarX = system->VelocityVarY = 160;
  system->AccY = -150;
  system->PositionVarX = 60;
  system->SizeBegin = 40;
  system->SizeVariation = 20;
  system->RotationSpeed = 2;
  const float begin[4] = {1, 0.7f, 0.2f, 1}, end[4] = {0.3f, 0.1f, 0.6f, 0.2f};
  std::copy(begin, begin + 4, system->BeginColors);
  std::copy(end, end + 4, system->EndColors);
  system->UseBlending = additive;
  if (texture) {
    system->UsesTextures = true;
    system->TextureName = texture;
    system->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(texture);
  }
  system->LoadResources();
  system->Start();
  return system;
}

std::uint64_t LiveParticles() {
  std::uint64_t live = 0;
  for (const ZEK::ParticleSystem* system : ZEK::ParticleList())
    live += std::count_if(system->pool.begin(), system->pool.end(), [](const ZEK::Particle& p) { return p.active; });
  return live;
}

TEST_F(GraphicsBatch, ParticlesMatchOneDrawPerBlendingRun) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  ZEK::GameObject* sparks = MakeObject(main, "sparks", {-250, -150, 2}, {1, 1});
  sparks->GetComponent<ZEK::TransformComp>()->SetRotation(0.3f);
  ZEK::ParticleSystem* mixed = Fountain(sparks, 600, kSpark, true);
  Fountain(MakeObject(main, "flat", {250, -100, 1}, {1, 1}), 300, nullptr, false);
  Fountain(MakeObject(main, "smoke", {0, -200, 3}, {1, 1}), 200, kSmoke, false);
  for (int frame = 0; frame < 60; ++frame) {
    ZEK::EmitParticles(ZEK::ParticleList());
    ZEK::UpdateParticleSystems(ZEK::ParticleList(), 1.0 / 60.0);
  }
  // Blending changes every 150 particles of the first pool: four runs there.
  for (std::size_t i = 0; i < mixed->pool.size(); ++i) mixed->pool[i].additive = (i / 150) % 2 == 0;
  AddCamera(main, "camera1");
  ASSERT_GT(LiveParticles(), 1000u) << "looping pools refill every frame";
  EXPECT_EQ(ExpectSamePixels(LiveParticles()), 4u + 1u + 1u);
  // The blending the particles set does not outlive them.
  EXPECT_EQ(ZEK::BlendState::Current(), ZEK::BlendState::Normal(ZEK::BlendState::Current()));
}

// ---------------------------------------------------------------------------
// Tile maps
// ---------------------------------------------------------------------------

// A 40 by 40 map of 32-unit cells over (-640, -640) to (640, 640): five images (one never
// loaded, so black) with turned cells and gaps, seen by a camera that shows only part of it.
class GraphicsBatchTiles : public GraphicsBatch {
 protected:
  void SetUp() override {
    GraphicsBatch::SetUp();
    ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
    object = MakeObject(main, "map", {0, 0, 1}, {1280, 1280});
    map = object->AddComponent<ZEK::TileMap>();
    map->Start();
    ASSERT_TRUE(map->SetGrid(40, 40, 1280, 1280));
    const float tint[4] = {0.9f, 1, 0.8f, 1};
    std::copy(tint, tint + 4, map->tint);
    for (int row = 0; row < 40; ++row)
      for (int column = 0; column < 40; ++column) {
        ZEK::Tile* tile = map->At(row, column);
        tile->ID = (row * column) % 9 == 0 ? 0 : row + column + 1;
        const int image = (row * 7 + column * 3) % 5;
        tile->TextureName = image < 4 ? ZEK::ResourceFileName(kTiles[image]) : "Missing.png";
        tile->texture =
            ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(ZEK::TileMap::kImageFolder + tile->TextureName);
        tile->Orientation = 90 * ((row + column) % 4);
      }
    camera = AddCamera(main, "camera1", 200, 100);
  }
  void TearDown() override {
    ZEK::Input::Get()->cursorX = ZEK::Input::Get()->cursorY = 0;
    ZEK::GameEditor::Destroy();
    ZEK::TileMapSystem::Get()->Clear();
    GraphicsBatch::TearDown();
  }

  // The images of the painted cells in rows and columns [first, end).
  std::set<std::string> ImagesIn(int firstRow, int endRow, int firstColumn, int endColumn) const {
    std::set<std::string> images;
    for (int row = firstRow; row < endRow; ++row)
      for (int column = firstColumn; column < endColumn; ++column)
        if (map->At(row, column)->ID != 0) images.insert(map->At(row, column)->TextureName);
    return images;
  }
  std::uint64_t PaintedIn(int firstRow, int endRow, int firstColumn, int endColumn) const {
    std::uint64_t painted = 0;
    for (int row = firstRow; row < endRow; ++row)
      for (int column = firstColumn; column < endColumn; ++column) painted += map->At(row, column)->ID != 0;
    return painted;
  }

  ZEK::GameObject* object = nullptr;
  ZEK::TileMap* map = nullptr;
  ZEK::Camera* camera = nullptr;
};

// The camera at (200, 100) sees x from -440 to 840 and y from -260 to 460: columns 6 to 39
// and rows 11 to 34.
constexpr int kFirstRow = 11, kEndRow = 35, kFirstColumn = 6, kEndColumn = 40;

TEST_F(GraphicsBatchTiles, PlayedMapDrawsOneCallPerImageInView) {
  ZEK::GameEditor::Get()->playing = true;
  const std::uint64_t images = ImagesIn(kFirstRow, kEndRow, kFirstColumn, kEndColumn).size();
  ASSERT_EQ(images, 5u);
  EXPECT_EQ(ExpectSamePixels(PaintedIn(kFirstRow, kEndRow, kFirstColumn, kEndColumn)), images);
}

TEST_F(GraphicsBatchTiles, EditedMapWithGridAndBrushPreviewMatches) {
  ZEK::GameEditor* editor = ZEK::GameEditor::Get();
  editor->playing = false;
  editor->selection = object;
  map->ShowGrid = true;
  ZEK::Input::Get()->cursorX = 100;  // world (300, 150): row 24, column 29
  ZEK::Input::Get()->cursorY = 50;
  // As the editor's frame draws them: the lines over a cleared depth.
  const auto frame = [&] {
    DrawSpaces();
    glClear(GL_DEPTH_BUFFER_BIT);
    ZEK::FlushDebugLines(camera);
  };
  // Every painted cell, the preview and the grid lines one by one; batched, the cells in view
  // by image, the preview of the brush's own image and the lines.
  const std::uint64_t images = ImagesIn(kFirstRow, kEndRow, kFirstColumn, kEndColumn).size();
  EXPECT_EQ(ExpectSamePixels(PaintedIn(0, 40, 0, 40) + 1 + 1, frame), images + 1 + 1);
}

TEST_F(GraphicsBatchTiles, EditedMapThroughATurnedZoomedCameraMatches) {
  ZEK::GameEditor::Get()->playing = false;
  camera->GetTransform()->SetRotation(-0.35f);
  camera->viewrectX = 800;
  camera->viewrectY = 450;
  camera->UpdateMatrices();
  // Every painted cell one by one; batched, one draw per image among the cells in view.
  const std::uint64_t batched = ExpectSamePixels(PaintedIn(0, 40, 0, 40));
  EXPECT_GE(batched, 1u);
  EXPECT_LE(batched, 5u);
}

TEST_F(GraphicsBatchTiles, TransparentMapDrawsNothing) {
  map->tint[3] = 0;
  ZEK::GameEditor::Get()->playing = true;
  EXPECT_EQ(ExpectSamePixels(PaintedIn(kFirstRow, kEndRow, kFirstColumn, kEndColumn)), 0u);
}

// ---------------------------------------------------------------------------
// The showcase level
// ---------------------------------------------------------------------------

TEST_F(GraphicsBatch, ShowcaseLevelMatches) {
  ZEK::RegisterCreators();
  ASSERT_TRUE(ZEK::ResourceManager::Get()->LoadLevelResources("Showcase"));
  ZEK::Scene* scene = ZEK::Scene::Get();
  ASSERT_TRUE(scene->ReadLevelFile("data/Levels/Showcase.json"));
  for (ZEK::Space* space : scene->GetSpaces())
    for (ZEK::GameObject* object : space->children)
      if (auto* camera = object->GetComponent<ZEK::Camera>()) {
        camera->SetTransform(object->GetComponent<ZEK::TransformComp>());
        camera->UpdateMatrices();
        Graphics::Get()->AddCamera(camera, space);
      }
  for (ZEK::Space* space : scene->GetSpaces()) space->Start();
  for (int frame = 0; frame < 90; ++frame) {
    ZEK::EmitParticles(ZEK::ParticleList());
    ZEK::UpdateParticleSystems(ZEK::ParticleList(), 1.0 / 60.0);
  }
  ZEK::TileMap* floor = nullptr;
  for (ZEK::GameObject* object : scene->spaces.front()->children)
    if (std::string(object->GetName()) == "Floor") floor = object->GetComponent<ZEK::TileMap>();
  ASSERT_NE(floor, nullptr);
  std::set<unsigned> images;
  std::uint64_t painted = 0;
  for (int row = 0; row < floor->Rows; ++row)
    for (int column = 0; column < floor->Columns; ++column)
      if (floor->At(row, column)->ID != 0) {
        ++painted;
        images.insert(floor->At(row, column)->texture->Peek()->glTexture);
      }
  std::uint64_t liveSystems = 0;
  for (const ZEK::ParticleSystem* system : ZEK::ParticleList())
    liveSystems += std::any_of(system->pool.begin(), system->pool.end(), [](const auto& p) { return p.active; });
  ASSERT_EQ(images.size(), 5u);
  EXPECT_EQ(ExpectSamePixels(painted + LiveParticles()), images.size() + liveSystems);
  ZEK::TileMapSystem::Get()->Clear();
}

}  // namespace
}  // namespace ZEKTest
