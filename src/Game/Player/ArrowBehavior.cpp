/*
 * Gives a bolt its velocity once, from the player's facing, and destroys it after a set time or on
 * contact. OnLevelStart must run before the first Update, since it finds the components and resets
 * elapsed; after that Update only counts time.
 */
#include "Game/Player/ArrowBehavior.h"

#include "Engine/Core/FRC.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/Player/SceneLookup.h"

// The bolt lives about a second: dt times the measured frame rate is one second of frames.
void ArrowBehavior::Update() {
  if (!active || !owner) return;
  const ZEK::FRC* frc = ZEK::FRC::Get();
  elapsed += static_cast<float>(frc->frameTime);
  // At a steady 60 frames per second the limit is 1/60 * 60 * 1, so one second.
  if (elapsed >= frc->frameTime * frc->frameRate * life) ZEK::DestroyObject(owner, PlayerScene::FirstSpace());
}

void ArrowBehavior::Inspect() { RemoveComponentButton(this); }

void ArrowBehavior::OnLevelStart() {
  player = ZEK::ObjectHandle(PlayerScene::FindInFirstSpace("Player"));
  body = owner->GetComponent<ZEK::RigidBody>();
  transform = owner->GetComponent<ZEK::TransformComp>();
  elapsed = 0.0f;
  speed = 600.0f;
  life = 1;
  auto* playerTransform = player.Component<ZEK::TransformComp>();
  const float facing = playerTransform ? playerTransform->world.scale.x : 0.0f;
  // Without a player transform the facing is 0: the bolt gets no velocity here and waits for its
  // time or a contact to end it.
  if (facing == 0.0f || !body) return;
  body->velocity = {facing > 0.0f ? speed : -speed, 0.0f};
  if (facing < 0.0f && transform) {
    transform->local.scale.x = -transform->local.scale.x;  // the sprite points left
    transform->UpdateWorld();
  }
}

// Anything it touches ends it, once.
void ArrowBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  // Further contacts may arrive while the deletion is pending; they must not ask for it again.
  if (event && owner && event->object == owner && !owner->pendingDestruction)
    ZEK::DestroyObject(owner, PlayerScene::FirstSpace());
}
