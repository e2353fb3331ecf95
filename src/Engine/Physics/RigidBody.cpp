/*
 * Moves an owner's transform by one explicit step per Update. Start finds the transform and lists
 * the body; Update prepares the stored acceleration and passes it to Integrate, which changes
 * velocity first, then position, and finally sets the acceleration for the following step.
 */
#include "Engine/Physics/RigidBody.h"

#include <imgui.h>

#include "Engine/Core/FRC.h"
#include "Engine/Json.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {
namespace {

// The flags accept booleans only; anything else keeps the current value.
bool ReadFlag(const json& in, const char* key, bool current) {
  const json* v = FindKey(in, key);
  return v && v->is_boolean() ? v->get<bool>() : current;
}

}  // namespace

RigidBody::~RigidBody() {
  // Uses Existing so that a body destroyed at shutdown does not bring the system back.
  if (PhysicsSystem* physics = PhysicsSystem::Existing()) physics->RemoveBody(this);
}

void RigidBody::ToJson(json& out) const {
  out["Name"] = "RigidBody";
  out["InverseMass"] = inverseMass;
  out["VelocityX"] = velocity.x;
  out["VelocityY"] = velocity.y;
  out["Drag"] = drag;
  out["Static"] = isStatic;
  out["HasGravity"] = hasGravity;
}

void RigidBody::FromJson(const json& in) {
  SetName(ReadString(in, "Name", name).c_str());
  inverseMass = ReadFloat(in, "InverseMass", inverseMass);
  velocity.x = ReadFloat(in, "VelocityX", velocity.x);
  velocity.y = ReadFloat(in, "VelocityY", velocity.y);
  drag = ReadFloat(in, "Drag", drag);
  isStatic = ReadFlag(in, "Static", isStatic);
  hasGravity = ReadFlag(in, "HasGravity", hasGravity);
}

void RigidBody::Start() {
  transform = owner ? dynamic_cast<TransformComp*>(owner->FindComponent("TransformComp")) : nullptr;
  // AddBody skips a body already listed, so a repeated Start does not make it step twice.
  PhysicsSystem::Get()->AddBody(this);
}

void RigidBody::Update() {
  // Without a transform there is nothing to move; the acceleration is left alone too.
  if (!enabled || !active || !transform) return;
  float dt = static_cast<float>(FRC::Get()->frameTime);
  // The zero check keeps the division defined. Integrate multiplies by the inverse mass again:
  // with 0.5 and an acceleration of -98, this gives -196 - 98 = -294, and Integrate then applies
  // -147.
  if (!isStatic && inverseMass != 0.0f) {
    acceleration.x = acceleration.x / inverseMass + acceleration.x;
    acceleration.y = acceleration.y / inverseMass + acceleration.y;
  }
  Integrate(dt);
}

void RigidBody::Integrate(float dt) {
  // Checked again because Integrate can be called directly. A body stopped here also keeps its
  // acceleration and previousPosition.
  if (inverseMass == 0.0f || isStatic || !transform) return;
  const TransformRecord& w = transform->world;
  // Copied before the move because w refers to the live world record.
  previousPosition = Vector2{w.position.x, w.position.y};
  // Drag is applied per step, not per second: at 0.99, 60 steps leave about 55% of the speed, so
  // the slowdown depends on the frame rate. The position below uses this new velocity.
  velocity.x = (acceleration.x * inverseMass * dt + velocity.x) * drag;
  velocity.y = (acceleration.y * inverseMass * dt + velocity.y) * drag;
  transform->SetPosition(
      Vector3{velocity.x * dt + previousPosition.x, velocity.y * dt + previousPosition.y, w.translation.z});
  transform->UpdateWorld();
  // Replaces whatever was stored, so an acceleration written from outside lasts one step, and a
  // change of hasGravity is felt one step later.
  acceleration = hasGravity ? Vector2{0.0f, kGravityY} : Vector2{0.0f, 0.0f};
}

void RigidBody::Inspect() {
  float vel[2] = {velocity.x, velocity.y};
  float mass = inverseMass, dragValue = drag;
  bool staticValue = isStatic, gravity = hasGravity;
  ImGui::InputFloat2("Velocity", vel, "%.3f");
  ImGui::NewLine();
  ImGui::InputFloat("Inverse Mass", &mass, 0.0f, 0.0f, "%.3f");
  ImGui::InputFloat("Drag", &dragValue, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
  ImGui::Checkbox("Is Static", &staticValue);
  ImGui::SameLine();
  ImGui::TextDisabled("(?)");
  if (ImGui::IsItemHovered()) {
    ImGui::BeginTooltip();
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 35.0f);
    ImGui::TextUnformatted(
        "Determines if an object is kinematic or not. Setting static objects may increase performance.");
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
  }
  ImGui::Checkbox("Has Gravity", &gravity);

  inverseMass = mass;
  drag = dragValue;
  velocity = Vector2{vel[0], vel[1]};
  // Checks the old and the new flag, so a body starts from rest when it is made static and also
  // when it is released.
  if (isStatic || staticValue) velocity = Vector2{0.0f, 0.0f};
  isStatic = staticValue;
  if (owner)
    if (auto* collider = dynamic_cast<ICollider*>(owner->FindComponent("ICollider")))
      CollisionSystem::Get()->RefileCollider(collider);
  hasGravity = gravity;

  ImGui::NewLine();
  // Kept last so that no field is touched after the removal.
  if (ImGui::Button("Remove Component") && owner) owner->RemoveComponent(owner->FindComponent("RigidBody"));
}

}  // namespace ZEK
