// Camera matrices, ScreenToWorld, resize handling and the JSON form, without GL.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {
namespace {

// Writes the size straight into the shared Window object, so no real window is needed. The value
// outlives a test, which is why each test that depends on it sets it first.
void SetClient(int w, int h) {
  Window::Get()->clientWidth = w;
  Window::Get()->clientHeight = h;
}

// An object carrying a transform and a linked camera.
struct CameraObject {
  // The order of these members matters: they are initialised from top to bottom, and the transform
  // and the camera are both added to the object. The object owns them, so the two plain pointers
  // are valid only as long as this struct lives.
  std::unique_ptr<GameObject> object = std::make_unique<GameObject>();
  TransformComp* transform = object->AddComponent<TransformComp>();
  Camera* camera = object->AddComponent<Camera>();

  // The view size is written directly to the fields, which recomputes nothing, so UpdateMatrices
  // has to come last. Start comes first, as it links the camera to the transform whose position
  // and rotation the matrices use.
  CameraObject(Vector3 position, float rotation, float viewW, float viewH) {
    camera->Start();
    transform->SetPosition(position);
    transform->SetRotation(rotation);
    camera->viewrectX = viewW;
    camera->viewrectY = viewH;
    camera->UpdateMatrices();
  }
};

// Multiplies (x, y, z, 1) by the first three rows; the fourth column holds the translation. There
// is no division by w, because an orthographic projection leaves w at 1.
Vector3 ToClip(const Matrix4& m, float x, float y, float z) {
  return {m(0, 0) * x + m(0, 1) * y + m(0, 2) * z + m(0, 3), m(1, 0) * x + m(1, 1) * y + m(1, 2) * z + m(1, 3),
          m(2, 0) * x + m(2, 1) * y + m(2, 2) * z + m(2, 3)};
}

// One row of the table. The same input and expected fields serve both directions: with
// screenToWorld set, only x and y of each are used and z is ignored.
struct CameraCase {
  const char* what;
  Vector3 cameraAt;
  float rotation;
  float viewW, viewH;
  int windowW, windowH;
  bool screenToWorld;  // input is a window point (else a world point mapped to clip space)
  Vector3 input;
  Vector3 expected;
};

class CameraTable : public testing::TestWithParam<CameraCase> {};

TEST_P(CameraTable, MapsPoints) {
  const CameraCase& c = GetParam();
  SetClient(c.windowW, c.windowH);
  CameraObject cam(c.cameraAt, c.rotation, c.viewW, c.viewH);
  if (c.screenToWorld) {
    // Window points count from the centre of the window with y upwards. They are scaled by view
    // size over window size, turned with the camera and moved to its position. For "screen point",
    // 250 * 20 / 1000 = 5 and -125 * 10 / 500 = -2.5, which added to (10, 5) gives (15, 2.5).
    const Vector2 world = cam.camera->ScreenToWorld({c.input.x, c.input.y});
    EXPECT_NEAR(world.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(world.y, c.expected.y, 1e-4f);
  } else {
    // For "corner", x is (13 - 3) / (20 / 2) = 1 and y is (9 - 4) / (10 / 2) = 1. Depth depends
    // only on the distance along z: 20 units away gives 0.04 - 1.00002 = -0.96002, and 1 unit away
    // gives -0.99802.
    const Vector3 clip = ToClip(cam.camera->viewProj, c.input.x, c.input.y, c.input.z);
    EXPECT_NEAR(clip.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(clip.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(clip.z, c.expected.z, 1e-5f);
  }
}

constexpr float kHalfPi = 1.5707964f;

// The turned rows fix the sense of rotation: in "turned screen" the offset (10, 0) becomes (0, 10)
// under a quarter turn counter-clockwise, and the camera at (1, 2) makes it (1, 12). The row "no
// window size" would divide by zero, so the camera's own position is expected instead.
INSTANTIATE_TEST_SUITE_P(
    Points, CameraTable,
    testing::Values(
        CameraCase{"centre", {3, 4, 20}, 0, 20, 10, 1280, 720, false, {3, 4, 0}, {0, 0, -0.96002f}},
        CameraCase{"corner", {3, 4, 20}, 0, 20, 10, 1280, 720, false, {13, 9, 0}, {1, 1, -0.96002f}},
        CameraCase{"nearer depth", {3, 4, 20}, 0, 20, 10, 1280, 720, false, {3, 4, 19}, {0, 0, -0.99802f}},
        CameraCase{"turned view", {0, 0, 20}, kHalfPi, 20, 20, 1280, 720, false, {0, 10, 0}, {1, 0, -0.96002f}},
        CameraCase{"pixel per unit", {0, 0, 20}, 0, 1280, 720, 1280, 720, false, {640, -360, 0}, {1, -1, -0.96002f}},
        CameraCase{"screen point", {10, 5, 20}, 0, 20, 10, 1000, 500, true, {250, -125, 0}, {15, 2.5f, 0}},
        CameraCase{"screen centre", {10, 5, 20}, 0, 20, 10, 1000, 500, true, {0, 0, 0}, {10, 5, 0}},
        CameraCase{"turned screen", {1, 2, 20}, kHalfPi, 100, 100, 100, 100, true, {10, 0, 0}, {1, 12, 0}},
        CameraCase{"no window size", {1, 2, 20}, 0, 100, 100, 0, 0, true, {10, 10, 0}, {1, 2, 0}}),
    [](const testing::TestParamInfo<CameraCase>& info) {
      std::string name = info.param.what;
      // GoogleTest does not accept spaces in parameter names. A new row's text should therefore
      // hold only letters, digits and spaces, and must differ from the others once converted, as
      // "nearer depth" becomes "nearer_depth".
      for (char& ch : name)
        if (ch == ' ') ch = '_';
      return name;
    });

TEST(Camera, FreshCameraTakesTheWindowSize) {
  SetClient(1280, 720);
  Camera camera;
  EXPECT_EQ(camera.ViewportLeft, 0);
  EXPECT_EQ(camera.ViewportRight, 1280);
  EXPECT_EQ(camera.ViewportBottom, 0);
  EXPECT_EQ(camera.ViewportTop, 720);
  EXPECT_EQ(camera.viewrectX, 1280);
  EXPECT_EQ(camera.viewrectY, 720);
  EXPECT_EQ(camera.GetRenderTarget(), nullptr);
}

// The camera starts with a view of 1 by 1, so the values must come from SetViewport, which also
// has to rebuild the projection at once. The scales are 2 / 20 = 0.1 and 2 / 10 = 0.2. The two
// depth terms are those of an orthographic matrix with planes at 0.01 and 1000.
TEST(Camera, SetViewportSetsTheViewSize) {
  SetClient(1280, 720);
  CameraObject cam({0, 0, 20}, 0, 1, 1);
  cam.camera->SetViewport(0, 0, 20, 10);
  EXPECT_FLOAT_EQ(cam.camera->projection(0, 0), 0.1f);
  EXPECT_FLOAT_EQ(cam.camera->projection(1, 1), 0.2f);
  EXPECT_FLOAT_EQ(cam.camera->projection(2, 2), -0.0020000201f);
  EXPECT_FLOAT_EQ(cam.camera->projection(2, 3), -1.00002f);
}

// The projection scales by 2 / size, which a size of zero would turn into infinity. Both ways in
// are covered: the constructor sets the fields and calls UpdateMatrices, then SetViewport passes
// zeros itself.
TEST(Camera, ZeroViewSizeKeepsTheMatricesFinite) {
  SetClient(1280, 720);
  CameraObject cam({0, 0, 20}, 0, 0, 0);
  cam.camera->SetViewport(0, 0, 0, 0);
  for (float v : cam.camera->viewProj.m) EXPECT_TRUE(std::isfinite(v));
  for (float v : cam.camera->projection.m) EXPECT_TRUE(std::isfinite(v));
}

TEST(Camera, OnlyTheFirstCameraAskedTakesAResize) {
  SetClient(1280, 720);
  CameraObject first({0, 0, 20}, 0, 10, 10);
  CameraObject second({0, 0, 20}, 0, 10, 10);
  SetClient(800, 600);
  // The flag is global, not kept per camera. The first GetViewProj takes the new size and clears
  // it, so the second camera finds nothing pending and stays at the 1280 it was built with.
  ViewportResizePending = true;
  first.camera->GetViewProj();
  second.camera->GetViewProj();
  EXPECT_EQ(first.camera->ViewportRight, 800);
  EXPECT_EQ(first.camera->ViewportTop, 600);
  EXPECT_EQ(second.camera->ViewportRight, 1280);
  EXPECT_FALSE(ViewportResizePending);
  // The view size in world units is the camera's own and stays.
  EXPECT_EQ(first.camera->viewrectX, 10);
  // This flag is global too, and is cleared so that it cannot carry over into a later test.
  RenderTargetResizePending = false;
}

// The entry asks for no render target, so none is created and the test can run without GL.
TEST(Camera, JsonWithoutTargetKeepsNoneAndWritesTheStoredSize) {
  SetClient(1280, 720);
  json in;
  ASSERT_TRUE(ParseJson(R"({"Name": "Camera", "ViewportLeft": 0, "ViewportRight": 640, "ViewportBottom": 0,
      "ViewportTop": 360, "viewrectX": 64, "viewrectY": 36, "ShouldClearBg": false, "ClearColorR": 0.5,
      "ClearColorG": 0.25, "ClearColorB": 1, "ClearColorA": 1, "renderTarget": false,
      "renderTargetWidth": 300, "renderTargetHeight": 200})",
                        in, "camera"));
  Camera camera;
  camera.FromJson(in);
  EXPECT_EQ(camera.GetRenderTarget(), nullptr);
  EXPECT_EQ(camera.viewrectX, 64);
  EXPECT_FALSE(camera.ShouldClearBg);
  json out;
  camera.ToJson(out);
  EXPECT_EQ(out["renderTarget"], false);
  // Without a target the width is written as 0; the 300 that was read is not carried through.
  EXPECT_EQ(out["renderTargetWidth"], 0);
  // An exact comparison works because 0.25 has an exact float form; a value such as 0.1 would
  // differ once widened to double.
  EXPECT_EQ(out["ClearColorG"], 0.25);
  EXPECT_EQ(out["viewrectY"], 36);
  EXPECT_EQ(out["Name"], "Camera");

  // A malformed entry keeps the defaults instead of failing.
  json bad;
  // The text is valid JSON, so parsing succeeds; only the value types are wrong. The view width
  // then stays at the window's 1280, and "yes" does not count as a request for a target.
  ASSERT_TRUE(ParseJson(R"({"viewrectX": "wide", "ShouldClearBg": 3, "renderTarget": "yes"})", bad, "camera"));
  Camera other;
  other.FromJson(bad);
  EXPECT_EQ(other.viewrectX, 1280);
  EXPECT_EQ(other.GetRenderTarget(), nullptr);
}

TEST(Camera, DestroyedCameraLeavesEveryCameraList) {
  Graphics* graphics = Graphics::Get();
  graphics->ClearRenderLists();
  auto* camera = new Camera();
  // These made-up addresses serve only as keys to the camera lists. They point to no Space and
  // must never be dereferenced.
  Space* spaceA = reinterpret_cast<Space*>(0x10);
  Space* spaceB = reinterpret_cast<Space*>(0x20);
  graphics->AddCamera(camera, spaceA);
  graphics->AddCamera(camera, spaceA);
  graphics->AddCamera(camera, spaceB);
  // The camera was added twice for this space, yet it is listed once.
  EXPECT_EQ(graphics->GetCameraList(spaceA).size(), 1u);
  // The lists hold plain pointers, so the destructor has to take the camera out of each space's
  // list; an entry left behind would dangle.
  delete camera;
  EXPECT_TRUE(graphics->GetCameraList(spaceA).empty());
  EXPECT_TRUE(graphics->GetCameraList(spaceB).empty());
  graphics->ClearRenderLists();
}

}  // namespace
}  // namespace ZEK
