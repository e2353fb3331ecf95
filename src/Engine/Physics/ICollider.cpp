/*
 * Keeps a collider's box in step with its owner's transform and tells the collision system about
 * changes that affect its lists. Start finds the transform, places the box and files the collider;
 * Update then places the box again from the owner's current world record. SyncTarget holds the
 * calculation for placing and for predicting the box, so the two agree. Loading fills both box and
 * fileBox, and saving chooses between them by whether a transform is being followed.
 */
#include "Engine/Physics/ICollider.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <cmath>

#include "Engine/Graphics/DebugLines.h"
#include "Engine/Json.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Scene/GameObject.h"

namespace ZEK {
namespace {

constexpr float kTwoPi = 6.2831855f;

// A missing key or a value that is not a boolean, such as 1, keeps the current flag.
bool ReadFlag(const json& in, const char* key, bool current) {
  const json* v = FindKey(in, key);
  return v && v->is_boolean() ? v->get<bool>() : current;
}

// Turns the shape bits 1, 2 and 4 into combo rows 0, 1 and 2. An unknown value such as 7 passes
// through as a row outside the list, and the range check in InspectShapeAndOffsets then leaves the
// shape alone.
int ShapeToIndex(ColliderShape shape) {
  switch (shape) {
    case kShapeAABB:
      return 0;
    case kShapeCircle:
      return 1;
    case kShapeOBB:
      return 2;
    default:
      return shape;
  }
}

}  // namespace

ICollider::~ICollider() {
  // Asks for an existing system only, so destroying a collider does not create one.
  if (CollisionSystem* system = CollisionSystem::Existing()) system->ForgetCollider(this);
}

void ICollider::ToJson(json& out) const {
  // A box that follows its owner is the owner's now, not the level's: the file keeps what it held.
  const TransformRecord& l = ownerTransform ? fileBox : box.local;
  out["Name"] = "Collider";
  out["Collision ID"] = collisionId;
  out["Position x"] = l.position.x;
  out["Position y"] = l.position.y;
  out["TranslationZ x"] = l.translation.x;
  out["TranslationZ y"] = l.translation.y;
  out["TranslationZ z"] = l.translation.z;
  out["Scale x"] = l.scale.x;
  out["Scale y"] = l.scale.y;
  out["Orientation"] = l.rotation;
  out["offsetPosX"] = offsetPosX;
  out["offsetPosY"] = offsetPosY;
  out["offsetScaleX"] = offsetScaleX;
  out["offsetScaleY"] = offsetScaleY;
  out["offsetAngle"] = offsetAngle;
  // The key must stay spelled exactly as FromJson reads it, or saved shapes would no longer load.
  out["Collisison shape"] = shape;
  out["Is Static"] = isStatic;
  out["Is Ghost"] = isGhost;
}

void ICollider::FromJson(const json& in) {
  // l refers to the live record, so each fallback is the box's present value. Only z is read from
  // the TranslationZ keys; x and y come from the Position keys.
  const TransformRecord& l = box.local;
  SetName(ReadString(in, "Name", name).c_str());
  collisionId = ReadString(in, "Collision ID", collisionId);
  box.SetPosition(Vector3{ReadFloat(in, "Position x", l.position.x), ReadFloat(in, "Position y", l.position.y),
                          ReadFloat(in, "TranslationZ z", l.translation.z)});
  box.SetScale(Vector2{ReadFloat(in, "Scale x", l.scale.x), ReadFloat(in, "Scale y", l.scale.y)});
  box.SetRotation(ReadFloat(in, "Orientation", l.rotation));
  offsetPosX = ReadFloat(in, "offsetPosX", offsetPosX);
  offsetPosY = ReadFloat(in, "offsetPosY", offsetPosY);
  offsetScaleX = ReadFloat(in, "offsetScaleX", offsetScaleX);
  offsetScaleY = ReadFloat(in, "offsetScaleY", offsetScaleY);
  offsetAngle = ReadFloat(in, "offsetAngle", offsetAngle);
  shape = ReadInt(in, "Collisison shape", shape);
  isStatic = ReadFlag(in, "Is Static", isStatic);
  isGhost = ReadFlag(in, "Is Ghost", isGhost);
  // Copied after the setters, so keys absent from the file are kept with the values the box
  // already had.
  fileBox = box.local;
}

// The box has no parent, so its setters leave exactly these values in its world record.
bool ICollider::SyncTarget(bool absoluteScale, TransformRecord& out) const {
  if (!ownerTransform) return false;  // nothing to follow: the box stays where it is
  const TransformRecord& w = ownerTransform->world;
  // The sign is dropped before the offset is added: an owner scale of -4 with offset 1 gives 5, or
  // -3 when absoluteScale is false.
  float sx = absoluteScale ? std::fabs(w.scale.x) : w.scale.x;
  float sy = absoluteScale ? std::fabs(w.scale.y) : w.scale.y;
  // Offsets are added along the world axes and do not turn with the owner. An owner at (10, 5)
  // with offset (2, 0) puts the box at (12, 5) at any rotation.
  out.position = Vector2{w.position.x + offsetPosX, w.position.y + offsetPosY};
  out.translation = Vector3{out.position.x, out.position.y, w.translation.z};
  out.scale = Vector2{sx + offsetScaleX, sy + offsetScaleY};
  out.rotation = w.rotation + offsetAngle;
  return true;
}

void ICollider::SyncBox(bool absoluteScale) {
  TransformRecord target;
  if (SyncTarget(absoluteScale, target)) PlaceBox(target);
}

// Must pass the same flag as Update, or the predicted box would differ from the real one for a
// mirrored owner.
bool ICollider::SyncedBox(TransformRecord& out) const { return SyncTarget(true, out); }

void ICollider::SetEnabled(bool value) {
  // The base call goes first, so the system hears of the switch after it has been made.
  IComp::SetEnabled(value);
  if (CollisionSystem* system = CollisionSystem::Existing()) system->ColliderSwitched(this);
}

void ICollider::SetActive(bool value) {
  IComp::SetActive(value);
  if (CollisionSystem* system = CollisionSystem::Existing()) system->ColliderSwitched(this);
}

void ICollider::Start() {
  // A missing owner or component ends as null here, which turns off following.
  ownerTransform = owner ? dynamic_cast<TransformComp*>(owner->FindComponent("TransformComp")) : nullptr;
  // This first placement keeps the sign of the owner's scale; Update drops it. The box is placed
  // before the system receives the collider.
  SyncBox(false);
  CollisionSystem::Get()->AddCollider(this);
}

// A mirrored owner (negative scale) keeps a positive box.
void ICollider::Update() { SyncBox(true); }

void ICollider::DrawDebug() const {
  if (!ownerTransform) return;
  // Works from the owner rather than the stored box, repeating the sums of SyncTarget with
  // absolute scale. A change to the formula there has to be made here too.
  const TransformRecord& w = ownerTransform->world;
  float cx = w.position.x + offsetPosX, cy = w.position.y + offsetPosY;
  float width = std::fabs(w.scale.x) + offsetScaleX, height = std::fabs(w.scale.y) + offsetScaleY;
  switch (shape) {
    case kShapeAABB:
      DrawRect(cx, cy, width, height, 0.0f, 255.0f, 0.0f, 1.0f);
      break;
    case kShapeCircle:
      DrawArc(cx, cy, width * 0.5f, 0.0f, kTwoPi, 0.0f, 255.0f, 0.0f, 1.0f);
      break;
    case kShapeOBB:
      DrawOrientedRect(cx, cy, width, height, w.rotation + offsetAngle, 0.0f, 255.0f, 0.0f, 1.0f);
      break;
    default:
      break;
  }
}

void ICollider::Inspect() {
  const TransformRecord& b = box.world;
  DrawOrientedRect(b.position.x, b.position.y, b.scale.x, b.scale.y, b.rotation, 0.0f, 1.0f, 0.0f, 1.0f);
  // The id is edited as a whole string and written back only when edited, so
  // showing the panel never shortens a long id.
  std::string id = collisionId;
  if (ImGui::InputText("ID", &id)) collisionId = id;
  ImGui::NewLine();
  InspectShapeAndOffsets();
  ImGui::NewLine();
  // Removal comes last, so no member is used after it.
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(owner->FindComponent("ICollider"));
}

void ICollider::InspectShapeAndOffsets() {
  static const char* const kShapeNames[] = {"AABB", "Circle", "OBB"};
  int index = ShapeToIndex(shape);
  float position[2] = {offsetPosX, offsetPosY}, scale[2] = {offsetScaleX, offsetScaleY};
  // The offset is stored in radians and edited in degrees: a quarter turn of about 1.5708 shows as
  // 90. The result is converted back below.
  float degrees = offsetAngle * 360.0f / kTwoPi;
  bool staticValue = isStatic, ghost = isGhost;
  ImGui::Combo("Shape", &index, kShapeNames, 3);
  ImGui::NewLine();
  ImGui::DragFloat2("Position", position, 1.0f);
  ImGui::NewLine();
  ImGui::DragFloat2("Scale", scale, 1.0f);
  ImGui::NewLine();
  ImGui::SliderFloat("Orientation", &degrees, -360.0f, 360.0f, "%0.f deg", ImGuiSliderFlags_AlwaysClamp);
  ImGui::NewLine();
  ImGui::Checkbox("Static", &staticValue);
  ImGui::NewLine();
  ImGui::Checkbox("Ghost", &ghost);

  offsetPosX = position[0];
  offsetPosY = position[1];
  offsetScaleX = scale[0];
  offsetScaleY = scale[1];
  offsetAngle = degrees * kTwoPi / 360.0f;
  // Moves the box at once with the new offsets instead of waiting for the next step.
  Update();
  isGhost = ghost;
  // The comparison needs the old flag, while refiling has to come after the new one is stored,
  // since the flag decides between the static and dynamic lists.
  bool refile = staticValue != isStatic;
  isStatic = staticValue;
  if (refile) CollisionSystem::Get()->RefileCollider(this);
  static const ColliderShape kShapes[] = {kShapeAABB, kShapeCircle, kShapeOBB};
  // The inverse of ShapeToIndex; kShapes, kShapeNames and that switch must keep the same order.
  if (index >= 0 && index < 3) shape = kShapes[index];
}

}  // namespace ZEK
