/*
 * Steers a pickup by writing velocities into its RigidBody and, while it hovers, positions into
 * its transform. OnLevelStart draws the random launch values and caches the transform, body and
 * player; Update then picks the phase from age and the homing flag. Collection is left to the
 * derived kinds, for which IsCollection, EffectsApply and Collect are the building blocks.
 * SpawnStarted runs OnLevelStart itself, so a pickup made during play has its launch values before
 * its first Update.
 */
#include "Game/Player/Pickup.h"

#include <imgui.h>

#include <cmath>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"
#include "Platform/Random.h"

namespace {

// Reading and writing share this table, so a key cannot change in one direction alone. Three
// strings differ from their field names; renaming a string would make data saved under the old one
// leave its field unchanged.
constexpr FloatKey<Pickup> kKeys[] = {
    {"speedMin", &Pickup::speedMin},         {"speedMax", &Pickup::speedMax},
    {"angleMin", &Pickup::angleMin},         {"angleMax", &Pickup::angleMax},
    {"gravity", &Pickup::gravity},           {"parabolaDuration", &Pickup::arcDuration},
    {"toPlayerSpeed", &Pickup::homingSpeed}, {"pickUpDist", &Pickup::pickUpDistance},
};

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kPauseAfterArc = 0.1f;  // seconds between the arc and the hover

float Lerp(float from, float to, float t) { return from + t * (to - from); }

}  // namespace

float Pickup::DrawFraction() { return static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax; }

ZEK::GameObject* Pickup::FindPlayerObject() {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  return first ? first->FindObject("Player") : nullptr;
}

bool Pickup::IsCollection(const ZEK::GameObject* object, const ZEK::ICollider* other) const {
  return object == owner && other && other->collisionId == "Player" && !collected;
}

void Pickup::Collect() {
  collected = true;  // a second contact in the same pass finds the pickup taken
  ZEK::DestroyObject(owner, ZEK::Scene::Get()->FirstSpace());
}

bool Pickup::EffectsApply() { return ZEK::GameEditor::Get()->GetCurrentLevelName() != "FirstRoom"; }

void Pickup::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Pickup>(out, *this, kKeys);
}

void Pickup::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Pickup>(in, *this, kKeys);
}

void Pickup::OnLevelStart() {
  ownTransform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr;
  // With angles from 60 to 120 and a draw of 0.5 the angle is 90 degrees, so a speed of 100 gives
  // a velocity of about (0, 100).
  const float angle = Lerp(angleMin, angleMax, DrawFraction()) * kDegreesToRadians;
  const float speed = Lerp(speedMin, speedMax, DrawFraction());
  velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  player = ZEK::ObjectHandle(FindPlayerObject());
  body = owner ? owner->GetComponent<ZEK::RigidBody>() : nullptr;
  // Separate draws keep neighbouring pickups from bobbing in step: 2 to 9 radians per second,
  // amplitude 0.12 to 0.23.
  bobSpeed = DrawFraction() * 7.0f + 2.0f;
  bobAmplitude = DrawFraction() * 0.11f + 0.12f;
  age = 0.0f;
  homing = false;
}

void Pickup::Update() {
  if (!active || !ownTransform) return;
  const float dt = static_cast<float>(ZEK::FRC::Get()->frameTime);
  age += dt;
  if (age <= arcDuration) {
    // Gravity builds up in the pickup's own velocity, which overwrites the body's on each update
    // of the arc.
    velocity.y += gravity * dt;
    if (body) body->velocity = velocity;
    return;
  }
  if (age < arcDuration + kPauseAfterArc) return;
  auto* target = player.Component<ZEK::TransformComp>();
  if (target) {
    const ZEK::Vector2 d{target->world.position.x - ownTransform->world.position.x,
                         target->world.position.y - ownTransform->world.position.y};
    const float distance = std::sqrt(d.x * d.x + d.y * d.y);
    if (distance <= pickUpDistance) homing = true;
    if (homing) {
      // Normalising makes the speed independent of distance: an offset of (30, 40) has length 50
      // and direction (0.6, 0.8), so a homingSpeed of 50 gives (30, 40). Almost on top of the
      // player the direction is zero, which avoids a division by zero.
      const ZEK::Vector2 direction =
          distance > 0.00001f ? ZEK::Vector2{d.x / distance, d.y / distance} : ZEK::Vector2{0.0f, 0.0f};
      if (body) body->velocity = {direction.x * homingSpeed, direction.y * homingSpeed};
      return;
    }
  }
  Hover(dt);
}

void Pickup::Hover(float dt) {
  bobPhase += bobSpeed * dt;
  const ZEK::Vector3& at = ownTransform->world.translation;
  // The sine is added to the current position, not to a fixed rest height, so bobAmplitude is the
  // largest step of one update.
  ownTransform->SetPosition({at.x, at.y + std::sin(bobPhase) * bobAmplitude, at.z});
}

void Pickup::Inspect() {
  InspectFloat("min angle", &angleMin);
  InspectFloat("max angle", &angleMax);
  InspectFloat("min speed", &speedMin);
  InspectFloat("max speed", &speedMax);
  InspectFloat("gravity", &gravity);
  InspectFloat("duration of parabola", &arcDuration);
  InspectFloat("to player speed", &homingSpeed);
  InspectFloat("pickup distance", &pickUpDistance);
  RemoveComponentButton(this);
}

// Each kind collects in its own handler.
void Pickup::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

namespace {

void StartBehaviours(ZEK::GameObject* object) {
  // Indexing with a fresh size check tolerates a behaviour that adds components while it starts.
  for (std::size_t i = 0; i < object->components.size(); ++i)
    if (auto* behaviour = dynamic_cast<ZEK::Behavior*>(object->components[i])) behaviour->OnLevelStart();
  for (std::size_t i = 0; i < object->children.size(); ++i) StartBehaviours(object->children[i]);
}

}  // namespace

ZEK::GameObject* SpawnStarted(const std::string& archetype, const ZEK::Vector3& position) {
  ZEK::GameObject* made =
      ZEK::ArchetypeManager::Get()->InstantiateAt(ZEK::Scene::Get()->FirstSpace(), position, archetype);
  if (made) StartBehaviours(made);
  return made;
}
