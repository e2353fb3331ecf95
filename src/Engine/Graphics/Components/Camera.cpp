/*
 * Turns a camera's transform and view extents into the matrices used for drawing and for mapping
 * screen points to the world. Start finds the transform; until then UpdateMatrices does nothing.
 * Setters and loading recompute the matrices at once, while window resizes are only flagged and
 * take effect at the next GetViewProj. The camera owns its render target, and a change of size
 * replaces it.
 */
#include "Engine/Graphics/Components/Camera.h"

#include <imgui.h>

#include <cmath>
#include <string>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/RenderTexture.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

// The smallest view extent: a zero or tiny view would divide by zero.
constexpr float kMinExtent = 1e-4f;

// Keeps the sign, so a flipped view stays flipped: -0.00001 becomes -0.0001, and 0 becomes 0.0001.
float Clamped(float extent) {
  if (std::fabs(extent) >= kMinExtent) return extent;
  return extent < 0 ? -kMinExtent : kMinExtent;
}

Matrix4 Translation(float x, float y, float z) {
  Matrix4 t = Matrix4::Identity();
  t(0, 3) = x;
  t(1, 3) = y;
  t(2, 3) = z;
  return t;
}

Matrix4 RotationZ(float a) {
  Matrix4 r = Matrix4::Identity();
  const float c = std::cos(a), s = std::sin(a);
  r(0, 0) = c;
  r(0, 1) = -s;
  r(1, 0) = s;
  r(1, 1) = c;
  return r;
}

}  // namespace

// The origin lands in the middle of the view: with a width of 800 the x scale is 0.0025, so x 400
// maps to 1 and -400 to -1.
Matrix4 OrthographicProjection(float width, float height) {
  Matrix4 p;
  p(0, 0) = 2.0f / Clamped(width);
  p(1, 1) = 2.0f / Clamped(height);
  p(2, 2) = -0.0020000201f;
  p(2, 3) = -1.00002f;
  p(3, 3) = 1.0f;
  return p;
}

Camera::Camera() {
  Window* window = Window::Get();
  viewrectX = ViewportRight = static_cast<float>(window->clientWidth);
  viewrectY = ViewportTop = static_cast<float>(window->clientHeight);
}

Camera::~Camera() {
  if (Graphics* graphics = Graphics::Peek()) graphics->ForgetCamera(this);
  delete renderTarget;
}

void Camera::ToJson(json& out) const {
  out["Name"] = "Camera";
  out["ViewportLeft"] = ViewportLeft;
  out["ViewportRight"] = ViewportRight;
  out["ViewportBottom"] = ViewportBottom;
  out["ViewportTop"] = ViewportTop;
  out["viewrectX"] = viewrectX;
  out["viewrectY"] = viewrectY;
  out["ShouldClearBg"] = ShouldClearBg;
  out["ClearColorR"] = ClearColor[0];
  out["ClearColorG"] = ClearColor[1];
  out["ClearColorB"] = ClearColor[2];
  out["ClearColorA"] = ClearColor[3];
  out["renderTarget"] = renderTarget != nullptr;
  out["renderTargetWidth"] = renderTargetWidth;
  out["renderTargetHeight"] = renderTargetHeight;
}

void Camera::FromJson(const json& in) {
  name = ReadString(in, "Name", name);
  SetViewport(ReadFloat(in, "ViewportLeft", ViewportLeft), ReadFloat(in, "ViewportBottom", ViewportBottom),
              ReadFloat(in, "ViewportRight", ViewportRight), ReadFloat(in, "ViewportTop", ViewportTop));
  // Must follow SetViewport, which overwrites both extents with the right and top edges; those
  // edges then serve as defaults when the keys are absent.
  viewrectX = ReadFloat(in, "viewrectX", viewrectX);
  viewrectY = ReadFloat(in, "viewrectY", viewrectY);
  ShouldClearBg = ReadBool(in, "ShouldClearBg", ShouldClearBg);
  const char* keys[4] = {"ClearColorR", "ClearColorG", "ClearColorB", "ClearColorA"};
  for (int i = 0; i < 4; ++i) ClearColor[i] = ReadFloat(in, keys[i], ClearColor[i]);
  if (ReadBool(in, "renderTarget", false)) {
    renderTargetWidth = ReadInt(in, "renderTargetWidth", renderTargetWidth);
    renderTargetHeight = ReadInt(in, "renderTargetHeight", renderTargetHeight);
    SetRenderTarget(renderTargetWidth, renderTargetHeight);
  }
  // SetViewport computed the matrices before the extents were read, so they are computed again.
  if (transform) UpdateMatrices();
}

void Camera::Start() {
  if (owner) transform = owner->GetComponent<TransformComp>();
}

void Camera::SetRenderTarget(int width, int height) {
  // The name is copied out before the old target is deleted. A replacement keeps the old target's
  // name; a first target takes the owner's, or an empty one without an owner.
  const std::string published = renderTarget ? renderTarget->PublishedName()
                                : owner      ? std::string(owner->GetName())
                                             : std::string();
  // The old target goes first, so the new one refills the same resource.
  delete renderTarget;
  renderTarget = new RenderTexture(width, height, published);
}

void Camera::SetViewport(float left, float bottom, float right, float top) {
  ViewportLeft = left;
  ViewportBottom = bottom;
  ViewportRight = right;
  ViewportTop = top;
  viewrectX = right;
  viewrectY = top;
  projection = OrthographicProjection(right - left, top - bottom);
  if (transform) UpdateMatrices();
}

void Camera::SetPosition(const Vector3& position) {
  if (!transform) return;
  transform->SetPosition(position);
  UpdateMatrices();
}

void Camera::Move(float dx, float dy) {
  if (!transform) return;
  transform->local.position.x += dx;
  transform->local.position.y += dy;
  // UpdateMatrices reads translation, not position, so both move together; shifting position alone
  // would leave the view where it was.
  transform->local.translation.x += dx;
  transform->local.translation.y += dy;
  UpdateMatrices();
}

void Camera::UpdateMatrices() {
  if (!transform) return;
  const TransformRecord& local = transform->local;
  const Vector3& t = local.translation;
  projection = OrthographicProjection(viewrectX, viewrectY);
  // The view undoes the camera's placement, moving by the negated translation and then turning by
  // the negated angle. An unrotated camera at x 10 sees a world point at x 15 at x 5.
  RotationZ(-local.rotation).Multiply(view, Translation(-t.x, -t.y, -t.z));
  projection.Multiply(viewProj, view);
  // The reverse mapping turns first and then moves; z is left at 0 because ScreenToWorld works in
  // the plane.
  Translation(t.x, t.y, 0).Multiply(cameraToWorld, RotationZ(local.rotation));
}

void Camera::ApplyPendingResize() {
  Window* window = Window::Get();
  if (ViewportResizePending) {
    // Only the viewport edges follow the window. The view extents stay, so a resized window shows
    // the same stretch of world.
    ViewportRight = static_cast<float>(window->clientWidth);
    ViewportTop = static_cast<float>(window->clientHeight);
    UpdateMatrices();
    ViewportResizePending = false;
  }
  // While there is no render target the flag stays set, and a target made later is resized then.
  if (renderTarget && RenderTargetResizePending) {
    ViewportRight = static_cast<float>(window->clientWidth);
    ViewportTop = static_cast<float>(window->clientHeight);
    SetRenderTarget(window->clientWidth, window->clientHeight);
    UpdateMatrices();
    RenderTargetResizePending = false;
  }
}

Matrix4 Camera::GetViewProj() {
  ApplyPendingResize();
  return viewProj;
}

Vector2 Camera::ScreenToWorld(const Vector2& point) const {
  Window* window = Window::Get();
  // The point becomes a fraction of the client area times the view extent, measured from the
  // camera's position. With a client width of 800 and an extent of 1600, x 200 gives 400, or 410
  // for an unrotated camera at x 10. A zero client size gives 0 instead of dividing by it.
  const float e = window->clientWidth ? point.x / static_cast<float>(window->clientWidth) * viewrectX : 0.0f;
  const float f = window->clientHeight ? point.y / static_cast<float>(window->clientHeight) * viewrectY : 0.0f;
  const Matrix4& m = cameraToWorld;
  return {m(0, 0) * e + m(0, 1) * f + m(0, 3), m(1, 0) * e + m(1, 1) * f + m(1, 3)};
}

void Camera::Inspect() {
  ImGui::Checkbox("ClearBg (FrameBuffer)", &ShouldClearBg);
  // Editing the size changes only the stored numbers; the texture is not remade here.
  ImGui::InputInt("RenderTargetWidth", &renderTargetWidth, 1, 100);
  ImGui::InputInt("RenderTargetHeight", &renderTargetHeight, 1, 100);
  ImGui::ColorEdit4("Clear Color", ClearColor);
}

}  // namespace ZEK
