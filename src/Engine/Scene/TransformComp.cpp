/*
 * Converts between a transform's local and world records. Setters turn a world value into a local
 * one through the parent's world record, then call UpdateWorld, which rebuilds the world record
 * from the local one. Everything therefore relies on the parent's world record being current, and
 * a direct write to world lasts only until the next UpdateWorld. The inspector panel goes through
 * the same setters, except on a camera's object.
 */
#include "Engine/Scene/TransformComp.h"

#include <imgui.h>

#include <cmath>
#include <numbers>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"

namespace ZEK {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A record stores x and y twice, in position and in translation; writing both here keeps them
// equal.
void SetPositionOf(TransformRecord& r, float x, float y, float z) {
  r.position = {x, y};
  r.translation = {x, y, z};
}

}  // namespace

void TransformComp::ToJson(json& out) const {
  // The reader mirrors local scale x when FlipX is set, so the file holds the unmirrored value.
  const float scaleX = FlipX ? -local.scale.x : local.scale.x;
  out["Name"] = "Transform";
  out["LocalPosX"] = local.position.x;
  out["LocalPosY"] = local.position.y;
  out["LocalPosZ"] = local.translation.z;
  out["LocalScaleX"] = scaleX;
  out["LocalScaleY"] = local.scale.y;
  out["LocalRotation"] = local.rotation;
  out["FlipX"] = FlipX;
  out["WorldPosX"] = world.position.x;
  out["WorldPosY"] = world.position.y;
  out["WorldPosZ"] = world.translation.z;
  out["WorldScaleX"] = world.scale.x;
  out["WorldScaleY"] = world.scale.y;
  out["WorldRotation"] = world.rotation;
}

void TransformComp::FromJson(const json& in) {
  name = ReadString(in, "Name", name);
  // A missing key keeps the value the record already has, so a partial entry changes only what it
  // names.
  SetPositionOf(local, ReadFloat(in, "LocalPosX", local.position.x), ReadFloat(in, "LocalPosY", local.position.y),
                ReadFloat(in, "LocalPosZ", local.translation.z));
  local.scale.x = ReadFloat(in, "LocalScaleX", local.scale.x);
  local.scale.y = ReadFloat(in, "LocalScaleY", local.scale.y);
  local.rotation = ReadFloat(in, "LocalRotation", local.rotation);
  FlipX = ReadBool(in, "FlipX", FlipX);
  // A file value of 100 with FlipX becomes a local scale x of -100; ToJson negates it again and
  // writes 100.
  if (FlipX) local.scale.x = -local.scale.x;
  SetPositionOf(world, ReadFloat(in, "WorldPosX", world.position.x), ReadFloat(in, "WorldPosY", world.position.y),
                ReadFloat(in, "WorldPosZ", world.translation.z));
  world.scale.x = ReadFloat(in, "WorldScaleX", world.scale.x);
  world.scale.y = ReadFloat(in, "WorldScaleY", world.scale.y);
  world.rotation = ReadFloat(in, "WorldRotation", world.rotation);
}

void TransformComp::Initialize() { FindParent(); }
void TransformComp::Start() { FindParent(); }

void TransformComp::FindParent() {
  parent = nullptr;
  // The parent stays null when the parent object has no such component, and UpdateWorld then
  // treats this transform as a root.
  if (owner && owner->parent) parent = dynamic_cast<TransformComp*>(owner->parent->FindComponent("TransformComp"));
}

void TransformComp::UpdateWorld() {
  if (!parent) {
    world = local;
    return;
  }
  const TransformRecord& p = parent->world;
  const float c = std::cos(p.rotation), s = std::sin(p.rotation);
  // Scale, then rotate, then move. With a parent at (10, 0), scale 2 and a quarter turn, a local
  // position of (3, 0) gives lx 6, ly 0, and so the world position (10, 6).
  const float lx = p.scale.x * local.position.x, ly = p.scale.y * local.position.y;
  world.scale = {local.scale.x * p.scale.x, local.scale.y * p.scale.y};
  // Depth is only added: the parent's scale and rotation do not affect z.
  SetPositionOf(world, c * lx - s * ly + p.position.x, s * lx + c * ly + p.position.y,
                p.translation.z + local.translation.z);
  world.rotation = local.rotation + p.rotation;
}

void TransformComp::SetPosition(const Vector3& p) {
  const Vector3 q = parent ? parent->world.ToLocalPoint(p) : p;
  SetPositionOf(local, q.x, q.y, q.z);
  UpdateWorld();
}

void TransformComp::SetScale(const Vector2& s) {
  if (parent) {
    // A scratch record carries the scale through the conversion; only its scale is taken back, so
    // the local position and rotation stay as they are.
    TransformRecord w;
    w.scale = s;
    local.scale = parent->world.ToLocal(w).scale;
  } else {
    local.scale = s;
  }
  UpdateWorld();
}

void TransformComp::SetRotation(float radians) {
  if (parent) {
    TransformRecord w;
    w.rotation = radians;
    local.rotation = parent->world.ToLocal(w).rotation;
  } else {
    local.rotation = radians;
  }
  UpdateWorld();
}

// Builds translation times rotation times scale from the world record, with the translation in
// column 3. For scale (2, 3) and a quarter turn, the upper left block is 0, -3 over 2, 0.
Matrix4 TransformComp::GetModelMatrix() const {
  const float c = std::cos(world.rotation), s = std::sin(world.rotation);
  Matrix4 m;
  m(0, 0) = world.scale.x * c;
  m(0, 1) = -world.scale.y * s;
  m(0, 3) = world.translation.x;
  m(1, 0) = world.scale.x * s;
  m(1, 1) = world.scale.y * c;
  m(1, 3) = world.translation.y;
  m(2, 2) = 1.0f;
  m(2, 3) = world.translation.z;
  m(3, 3) = 1.0f;
  return m;
}

namespace {

// On a camera's object the panel edits the camera through its own transform.
void InspectCamera(Camera& camera, TransformComp& fallback) {
  TransformComp& t = camera.GetTransform() ? *camera.GetTransform() : fallback;
  float position[3] = {t.local.translation.x, t.local.translation.y, t.local.translation.z};
  float viewRect[2] = {camera.viewrectX, camera.viewrectY};
  float degrees = t.local.rotation * 360.0f / kTwoPi;
  ImGui::DragFloat3("Position", position, 1.0f);
  // Runs on each pass of the panel, edited or not, as do the writes below; the panel's values
  // always go back to the camera.
  camera.SetPosition({position[0], position[1], position[2]});
  ImGui::DragFloat2("View Rect", viewRect, 1.0f);
  camera.viewrectX = viewRect[0];
  camera.viewrectY = viewRect[1];
  ImGui::SliderFloat("Orientation", &degrees, 0.0f, 360.0f, "%.0f deg");
  t.local.rotation = degrees * kTwoPi / 360.0f;
  // The camera's matrices are rebuilt after the view rectangle and rotation have been written, so
  // they reflect this pass's edits.
  camera.UpdateMatrices();
  if (ImGui::Button("Reset Transform")) {
    camera.SetPosition({0.0f, 0.0f, 20.0f});
    camera.viewrectX = 100.0f;
    camera.viewrectY = 100.0f;
    t.local.rotation = 0.0f;
    camera.UpdateMatrices();
  }
}

}  // namespace

void TransformComp::Inspect() {
  if (owner) {
    if (auto* camera = dynamic_cast<Camera*>(owner->FindComponent("Camera"))) {
      InspectCamera(*camera, *this);
      return;
    }
  }
  // The panel shows world values, and the setters below turn them back into local ones, so
  // dragging a child moves it along the world's axes.
  float position[3] = {world.translation.x, world.translation.y, world.translation.z};
  float scale[2] = {world.scale.x, world.scale.y};
  // Degrees are for display only: a quarter turn of pi/2 shows as 90 and is converted back for
  // SetRotation.
  float degrees = world.rotation * 360.0f / kTwoPi;
  ImGui::DragFloat3("Position", position, 1.0f);
  ImGui::DragFloat2("Scale", scale, 1.0f);
  ImGui::SliderFloat("Orientation", &degrees, -360.0f, 360.0f, "%.0f deg");
  SetPosition({position[0], position[1], position[2]});
  SetScale({scale[0], scale[1]});
  SetRotation(degrees * kTwoPi / 360.0f);
  // Comes after the setters above so that the reset values win. They are world values: a child
  // goes to the world's origin, not its parent's.
  if (ImGui::Button("Reset Transform")) {
    SetPosition({0.0f, 0.0f, 0.0f});
    SetScale({100.0f, 100.0f});
    SetRotation(0.0f);
  }
}

}  // namespace ZEK
