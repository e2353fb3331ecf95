/*
 * Flies a feather along a line that is fixed once. OnLevelStart looks up the player and its own
 * components and stores a unit direction, Update turns that into a velocity and counts the
 * lifetime, and a contact can end the flight early. Both endings check pendingDestruction, so the
 * object is destroyed only once.
 */
#include "Game/Enemies/FuryAttack.h"

#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

constexpr FloatKey<furyAttack> kKeys[] = {
    {"Speed", &furyAttack::Speed},
    {"LifeTime", &furyAttack::LifeTime},
    {"Damage", &furyAttack::Damage},
};

}  // namespace

void furyAttack::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<furyAttack>(out, *this, kKeys);
}

void furyAttack::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<furyAttack>(in, *this, kKeys);
}

void furyAttack::OnLevelStart() {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  player = ZEK::ObjectHandle(first ? first->FindObject("Player") : nullptr);
  body = owner ? owner->GetComponent<ZEK::RigidBody>() : nullptr;
  transform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr;
  const auto* target = player.Component<ZEK::TransformComp>();
  // Reset before the early returns, so a feather without a target, or right on top of it, keeps a
  // zero direction and stands still until its time is over.
  direction = {};
  if (!target || !transform) return;
  const ZEK::Vector2 d = target->world.position - transform->world.position;
  const float length = d.Length();
  if (std::fabs(length) < 1e-5f) return;
  direction = d * (1.0f / length);
  transform->SetRotation(std::atan2(direction.y, direction.x));  // the picture points along its flight
}

void furyAttack::Update() {
  if (!active || !owner) return;
  lifeTimer += static_cast<float>(ZEK::FRC::Get()->frameTime);
  // Written each frame, so a push from the physics does not bend the flight. By default 50 units a
  // second for 2 seconds reach about 100 units.
  if (body) body->velocity = direction * Speed;
  if (lifeTimer >= LifeTime && !owner->pendingDestruction) ZEK::DestroyObject(owner, ZEK::Scene::Get()->FirstSpace());
}

void furyAttack::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  // Several contacts can arrive in one frame, such as player and wall together; the first one ends
  // the feather and the rest are ignored.
  if (!event || !owner || event->object != owner || !event->other || owner->pendingDestruction) return;
  const std::string& id = event->other->collisionId;
  if (id == "Player" || id == "Wall" || id == "Shield") ZEK::DestroyObject(owner, ZEK::Scene::Get()->FirstSpace());
}

void furyAttack::Inspect() {
  InspectFloat("Speed", &Speed);
  InspectFloat("LifeTime", &LifeTime);
  RemoveComponentButton(this);
}
