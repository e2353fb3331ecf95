/*
 * Steers its object by writing straight to the rigid body: OnLevelStart looks up the siblings
 * once, and Update then turns input into speed, jump push and facing. Until that lookup has run,
 * Update returns at once.
 */
#include "Game/Player/PlayerBehavior.h"

#include "Engine/Audio/Emitter.h"
#include "Engine/Core/Input.h"
#include "Engine/Json.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"

namespace {
constexpr float kWalkSpeed = 150.0f;  // "Speed" is kept in the file but not used
constexpr float kJumpImpulse = 3000.0f;
constexpr int kKeySpace = 32;
}  // namespace

void PlayerBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["Speed"] = speed;
}

void PlayerBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  speed = ZEK::ReadFloat(in, "Speed", speed);
}

void PlayerBehavior::Update() {
  if (!active || !body || !transform) return;
  const ZEK::Input* input = ZEK::Input::Get();
  const float h = input->DigitalAxis("Horizontal");
  if (input->keys[kKeySpace] == 2 && !body->isStatic) body->acceleration.y += kJumpImpulse;
  // Overwritten on each update, so releasing the axis stops the object at once.
  body->velocity.x = h * kWalkSpeed;
  float& scaleX = transform->local.scale.x;
  // Flips only when the scale's sign disagrees with the movement, so standing still keeps the last
  // facing.
  if ((body->velocity.x > 0.0f && scaleX < 0.0f) || (body->velocity.x < 0.0f && scaleX > 0.0f)) scaleX = -scaleX;
}

void PlayerBehavior::Inspect() { RemoveComponentButton(this); }

void PlayerBehavior::OnLevelStart() {
  body = owner->GetComponent<ZEK::RigidBody>();
  transform = owner->GetComponent<ZEK::TransformComp>();
  emitter = owner->GetComponent<Emitter>();
}
