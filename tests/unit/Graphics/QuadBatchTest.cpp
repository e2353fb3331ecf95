// What the batch may leave out without changing a pixel, decided without GL:
// quads outside the view and colours the blending discards.
#include <GL/glew.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/QuadBatch.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {
namespace {

// The view-projection of a camera at (x, y, 20) turned by rotation, seeing width by height units.
Matrix4 ViewOf(float x, float y, float rotation, float width = 1280, float height = 720) {
  Window::Get()->clientWidth = 1280;
  Window::Get()->clientHeight = 720;
  GameObject object;
  auto* transform = object.AddComponent<TransformComp>();
  auto* camera = object.AddComponent<Camera>();
  camera->Start();
  transform->SetPosition({x, y, 20});
  transform->SetRotation(rotation);
  camera->viewrectX = width;
  camera->viewrectY = height;
  camera->UpdateMatrices();
  return camera->viewProj;
}

// A width by height quad centred on (x, y, z), turned by rotation, as a sprite's transform makes it.
Quad QuadAt(float x, float y, float z, float width, float height, float rotation = 0) {
  GameObject object;
  auto* transform = object.AddComponent<TransformComp>();
  transform->SetPosition({x, y, z});
  transform->SetScale({width, height});
  transform->SetRotation(rotation);
  const float white[4] = {1, 1, 1, 1};
  return Quad(transform->GetModelMatrix(), white);
}

TEST(QuadInView, OnlyQuadsWhollyPastAnEdgeOrADepthLimitAreLeftOut) {
  const Matrix4 view = ViewOf(0, 0, 0);
  const struct {
    const char* what;
    Quad quad;
    bool inView;
  } cases[] = {
      {"in the middle", QuadAt(0, 0, 0, 32, 32), true},
      {"overlapping the right edge by a pixel", QuadAt(640 + 15, 0, 0, 32, 32), true},
      {"touching the right edge", QuadAt(640 + 16, 0, 0, 32, 32), true},
      {"a pixel past the right edge", QuadAt(640 + 17, 0, 0, 32, 32), false},
      {"past the left edge", QuadAt(-700, 0, 0, 32, 32), false},
      {"past the top", QuadAt(0, 400, 0, 32, 32), false},
      {"past the bottom", QuadAt(0, -400, 0, 32, 32), false},
      {"behind the camera", QuadAt(0, 0, 25, 32, 32), false},
      {"beyond the far plane", QuadAt(0, 0, -990, 32, 32), false},
      {"turned so a corner reaches in", QuadAt(640 + 20, 0, 0, 32, 32, 0.785398f), true},
      {"turned wholly past the corner", QuadAt(640 + 30, 360 + 30, 0, 40, 40, 0.785398f), false},
      // A thin slant from above the top edge to right of the right edge, passing outside the corner:
      // no edge has all its corners beyond, so it is kept, as one that might cross.
      {"slanting round the corner", QuadAt(660, 370, 0, 100, 2, -0.6435f), true},
      {"larger than the view", QuadAt(0, 0, 0, 5000, 5000), true},
  };
  // The same view with every clip coordinate doubled (w 2) sees the same quads.
  Matrix4 doubled = view;
  for (float& value : doubled.m) value *= 2;
  for (const auto& c : cases) {
    EXPECT_EQ(QuadInView(view, c.quad), c.inView) << c.what;
    EXPECT_EQ(QuadInView(doubled, c.quad), c.inView) << c.what << ", w 2";
  }
}

TEST(QuadInView, FollowsTheCamerasPlaceAndTurn) {
  EXPECT_TRUE(QuadInView(ViewOf(1000, 0, 0), QuadAt(1000 + 600, 0, 0, 32, 32)));
  EXPECT_FALSE(QuadInView(ViewOf(1000, 0, 0), QuadAt(0, 0, 0, 32, 32)));
  // Turned a quarter, the view is 720 wide and 1280 high.
  EXPECT_TRUE(QuadInView(ViewOf(0, 0, 1.5707964f), QuadAt(0, 600, 0, 32, 32)));
  EXPECT_FALSE(QuadInView(ViewOf(0, 0, 1.5707964f), QuadAt(600, 0, 0, 32, 32)));
}

TEST(ViewBounds, IsTheWorldRectangleTheViewShows) {
  float b[4];
  ASSERT_TRUE(ViewBounds(ViewOf(100, 50, 0), b));
  EXPECT_NEAR(b[0], -540, 1e-2);
  EXPECT_NEAR(b[1], -310, 1e-2);
  EXPECT_NEAR(b[2], 740, 1e-2);
  EXPECT_NEAR(b[3], 410, 1e-2);
  ASSERT_TRUE(ViewBounds(ViewOf(0, 0, 1.5707964f), b));
  EXPECT_NEAR(b[2] - b[0], 720, 1e-2);
  EXPECT_NEAR(b[3] - b[1], 1280, 1e-2);
  Matrix4 perspective = ViewOf(0, 0, 0);
  perspective(3, 2) = -1;
  EXPECT_FALSE(ViewBounds(perspective, b)) << "only flat views have bounds";
}

TEST(LeavesColour, OnlyWhenTheBlendingDiscardsTheQuadsColour) {
  BlendState add;
  add.equationRgb = add.equationAlpha = GL_FUNC_ADD;
  const BlendState normal = BlendState::Normal(add), additive = BlendState::Additive(add);
  BlendState multiply = add;
  multiply.sourceRgb = multiply.sourceAlpha = GL_ZERO;
  multiply.destinationRgb = multiply.destinationAlpha = GL_SRC_COLOR;
  BlendState off = normal;
  off.enabled = false;
  BlendState subtract = normal;
  subtract.equationRgb = GL_FUNC_REVERSE_SUBTRACT;

  const struct {
    const char* what;
    BlendState blend;
    float tint[4];
    bool inverse;
    bool leaves;
  } cases[] = {
      {"alpha 0 over the frame", normal, {1, 1, 1, 0}, false, true},
      {"alpha below 0", normal, {1, 0, 0, -0.5f}, false, true},
      {"inverted, alpha 0", normal, {1, 1, 1, 0}, true, true},
      {"faint", normal, {1, 1, 1, 0.01f}, false, false},
      {"added black, alpha 0", additive, {0, 0, 0, 0}, false, true},
      // Added in the measure of its alpha: without alpha nothing is added, whatever the colour.
      {"added colour, alpha 0", additive, {0.1f, 0, 0, 0}, false, true},
      {"added black, inverted, alpha 0", additive, {0, 0, 0, 0}, true, true},
      {"added colour, alpha", additive, {0.1f, 0, 0, 0.5f}, false, false},
      {"multiplied, alpha 0", multiply, {1, 1, 1, 0}, false, false},
      {"no blending", off, {1, 1, 1, 0}, false, false},
      {"subtracted", subtract, {1, 1, 1, 0}, false, false},
  };
  for (const auto& c : cases) {
    QuadState state;
    state.blend = c.blend;
    Quad quad;
    std::copy(c.tint, c.tint + 4, quad.tint);
    quad.inverse = c.inverse ? 1.0f : 0.0f;
    EXPECT_EQ(LeavesColour(state, quad), c.leaves) << c.what;
  }
}

}  // namespace
}  // namespace ZEK
