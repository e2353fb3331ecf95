#pragma once
// The component that looks at a space: an orthographic view of viewrectX by
// viewrectY world units centred on its object's transform, looking down -z
// from the transform's z (near 0.01, far 1000), with a clear colour and an
// optional render target it draws into instead of the window. The camera owns
// its target and deletes it when destroyed; the target's colour texture is
// published under the owning object's name. The transform is not owned; the
// matrices change only through UpdateMatrices. A view size of 0 is clamped,
// so the matrices stay finite. Pending window resizes are taken by the first
// camera asked (ApplyPendingResize), before any target of it is bound.
#include "Engine/Math/Matrix4.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class RenderTexture;
class TransformComp;

class Camera : public IComp {
  ZEK_TYPE(Camera, IComp)

 public:
  Camera();
  ~Camera() override;
  Camera(const Camera&) = delete;
  Camera& operator=(const Camera&) = delete;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Inspect() override;

  void SetViewport(float left, float bottom, float right, float top);
  void SetPosition(const Vector3& position);
  void Move(float dx, float dy);
  // Needs the transform linked; without one the matrices stay as they are.
  void UpdateMatrices();
  // Applies pending resizes, then returns the view-projection.
  Matrix4 GetViewProj();
  // Takes the window's new size (and rebuilds the target) when a resize is pending.
  void ApplyPendingResize();
  // A point in pixels from the window's centre, y up, to a world point.
  Vector2 ScreenToWorld(const Vector2& point) const;

  // Replaces the render target by one of that size (at least 1 by 1), under the same name.
  void SetRenderTarget(int width, int height);
  RenderTexture* GetRenderTarget() const { return renderTarget; }
  TransformComp* GetTransform() const { return transform; }
  void SetTransform(TransformComp* linked) { transform = linked; }

  Matrix4 projection;
  Matrix4 view;
  Matrix4 viewProj;
  Matrix4 cameraToWorld;
  float viewrectX = 0, viewrectY = 0;
  float ViewportLeft = 0, ViewportRight = 0, ViewportBottom = 0, ViewportTop = 0;
  bool ShouldClearBg = true;
  float ClearColor[4] = {0, 0, 0, 1};
  int renderTargetWidth = 0, renderTargetHeight = 0;

 private:
  TransformComp* transform = nullptr;
  RenderTexture* renderTarget = nullptr;
};

// Orthographic projection of a view of width by height units (0 clamped), near 0.01, far 1000.
Matrix4 OrthographicProjection(float width, float height);

}  // namespace ZEK
