// What touches the player: enemy weapons and bodies hurt it and push it back,
// a running shield charge stops on enemy bodies, the tutorial's arrow refill
// gives bolts. Only the start of a contact counts. The player's own colliders
// ("Attack", "Shield", "arrow") and walls are the business of what they touch.
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/SceneLookup.h"

namespace {

constexpr float kFeatherDamage = 8.0f;  // a feather without its furyAttack
constexpr float kBeamDamage = 10.0f;    // a beam without its cyclops
constexpr float kAxeDamage = 10.0f;
constexpr float kBossBodyDamage = 7.0f;

template <class Enemy>
Enemy* LivingEnemy(const ZEK::GameObject* object) {
  auto* enemy = object ? object->GetComponent<Enemy>() : nullptr;
  return enemy && !enemy->dead ? enemy : nullptr;
}

// A weapon collider sits on a child of its enemy; one on a top-level object (whose parent is
// its space) is a content fault.
const ZEK::GameObject* WielderOf(const ZEK::GameObject* weapon, const std::string& id) {
  if (weapon->parent && !dynamic_cast<const ZEK::Space*>(weapon->parent)) return weapon->parent;
  ZEK::LogLine("PlayerController: the \"%s\" collider of \"%s\" has no enemy above it", id.c_str(),
               weapon->name.c_str());
  return nullptr;
}

void RefillTutorialBolts(ZEK::GameObject* refill) {
  for (int i = 1; i <= 5; ++i) {
    ZEK::GameObject* bolt = PlayerScene::FindInFirstSpace(("Arrow " + std::to_string(i)).c_str());
    if (auto* picture = bolt ? bolt->GetComponent<ZEK::Renderable>() : nullptr) {
      picture->active = true;
      picture->Visible = true;
    }
  }
  ZEK::DestroyObject(refill, PlayerScene::FirstSpace());
}

}  // namespace

void PlayerController::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!event || event->object != owner || !event->other || !event->other->owner) return;
  const std::string& id = event->other->collisionId;
  ZEK::GameObject* other = event->other->owner;
  if (id == "ArrowSpawner") {
    arrows = 5;
    RefillTutorialBolts(other);
  } else if (id == "SkBone" && CanBeHit()) {
    const ZEK::GameObject* wielder = WielderOf(other, id);
    auto* skeleton = wielder ? wielder->GetComponent<SkeletonBehavior>() : nullptr;
    if (!skeleton) return;
    TakeHit(wielder, skeleton->Damage);
    if (skeleton->IsMiniBoss) knockback = {knockback.x / 15.0f, 0.0f};
  } else if (id == "featherAttack" && CanBeHit()) {
    auto* feather = other->GetComponent<furyAttack>();
    TakeHit(other, feather ? feather->Damage : kFeatherDamage);
  } else if (id == "Beam" && CanBeHit()) {
    const ZEK::GameObject* wielder = WielderOf(other, id);
    auto* cyclops = wielder ? wielder->GetComponent<RangedCyclopsBehavior>() : nullptr;
    TakeHit(wielder ? wielder : other, cyclops ? cyclops->Damage : kBeamDamage);
  } else if (id == "Axe" || id == "Boss") {
    const auto* boss = other->GetComponent<BossBehavior>();
    // The body hurts while it rams (charge, leap); touching a boss that stands costs nothing.
    if (!CanBeHit() || (id == "Boss" && (!boss || boss->dying || !boss->Ramming()))) return;
    TakeHit(other, id == "Axe" ? kAxeDamage : kBossBodyDamage);
    if (body) body->velocity = {0.0f, 0.0f};
  } else if (id == "RangedCyclops") {
    if (auto* cyclops = LivingEnemy<RangedCyclopsBehavior>(other)) BodyContact(other, cyclops->Damage);
  } else if (id == "SatyrCol") {
    if (auto* satyr = LivingEnemy<SatyrBehavior>(other)) BodyContact(other, satyr->Damage);
  } else if (id == "SkeletonCol") {
    auto* skeleton = LivingEnemy<SkeletonBehavior>(other);
    if (!skeleton) return;
    const bool wasHurt = hurt;
    BodyContact(other, skeleton->Damage);
    if (skeleton->IsMiniBoss && hurt && !wasHurt) knockback = {knockback.x / 15.0f, 0.0f};
  } else if (id == "Fury") {
    if (LivingEnemy<FuriesBehavior>(other) && shieldCharging) StopCharge();
  }
}

// The knockback points from the attacker to the player, in world units: enemies are
// children of their rooms, so their local positions are not in the player's frame.
void PlayerController::TakeHit(const ZEK::GameObject* attacker, float damage) {
  auto* from = attacker ? attacker->GetComponent<ZEK::TransformComp>() : nullptr;
  if (transform && from)
    knockback = {transform->world.position.x - from->world.position.x,
                 transform->world.position.y - from->world.position.y};
  hurt = true;
  if (!invulnerable) ChangeHealth(-damage);
  flashIdle = false;
}

void PlayerController::BodyContact(const ZEK::GameObject* enemy, float damage) {
  if (shieldCharging) {
    StopCharge();
  } else if (!dodging && !hurt) {
    TakeHit(enemy, damage);
  }
}

void PlayerController::StopCharge() {
  if (body) body->velocity = {0.0f, 0.0f};
  chargeStopped = true;
}
