/*
 * Holds the steps that the room enemies share, called from their own states. Level start fills the
 * handles and component pointers on which the rest depends, then scales damage and joins the
 * room's director. A collision only flags a hit and requests the hit state; health, knockback and
 * tint change when that state is entered, or from HitTick when another hit lands during it. Death
 * takes the enemy off its spawner's books at once, but its place with the director is kept until
 * the fade begins. Missing components, player or director make a step do less or nothing.
 */
#include "Game/Enemies/RoomEnemy.h"

#include <cmath>
#include <limits>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/Evrin.h"
#include "Game/Player/PlayerController.h"
#include "Platform/Random.h"

namespace {

// Below this length a direction is treated as zero, which avoids dividing by a length of 0 when
// the enemy stands on its target.
constexpr float kTurnTolerance = 1e-5f;

// The room an enemy placed under one fights in: its nearest ancestor with a room component.
ZEK::GameObject* EnclosingRoom(const ZEK::GameObject* object) {
  // Starts at the parent, so a room component on the object itself does not count.
  for (ZEK::GameObject* up = object ? object->parent : nullptr; up; up = up->parent)
    if (up->GetComponent<Generator::DefaultRooms>()) return up;
  return nullptr;
}

float Draw() { return static_cast<float>(ZEK::Random15()) / static_cast<float>(ZEK::kRandomMax); }

}  // namespace

RoomEnemy* RoomEnemy::Of(const ZEK::GameObject* object) {
  // The classes are tried in turn and the first component found wins; a new kind of room enemy has
  // to be added here to be found.
  if (!object) return nullptr;
  if (auto* skeleton = object->GetComponent<SkeletonBehavior>()) return skeleton;
  if (auto* satyr = object->GetComponent<SatyrBehavior>()) return satyr;
  if (auto* cyclops = object->GetComponent<RangedCyclopsBehavior>()) return cyclops;
  return object->GetComponent<FuriesBehavior>();
}

EnemyDirector* RoomEnemy::Director() const { return room.Component<EnemyDirector>(); }

PlayerController* RoomEnemy::Player() const { return player.Component<PlayerController>(); }

ZEK::TransformComp* RoomEnemy::PlayerTransform() const { return player.Component<ZEK::TransformComp>(); }

ZEK::Space* RoomEnemy::MainSpace() {
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::Space* main = scene->FindSpace("Main");
  return main ? main : scene->FirstSpace();
}

std::string RoomEnemy::CurrentLevel() { return ZEK::GameEditor::Get()->GetCurrentLevelName(); }

float RoomEnemy::FrameTime() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

bool RoomEnemy::Frozen() const { return !active || ZEK::GameEditor::Get()->paused; }

// --- Level start -------------------------------------------------------------

void RoomEnemy::LookUp() {
  // Plain pointers, unlike the handles below, because these components belong to the enemy's own
  // object. Any may be null, and the shared steps test them before use.
  transform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr;
  body = owner ? owner->GetComponent<ZEK::RigidBody>() : nullptr;
  emitter = owner ? owner->GetComponent<Emitter>() : nullptr;
  picture = owner ? owner->GetComponent<ZEK::SkeletonRenderable>() : nullptr;
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  camera = ZEK::ObjectHandle(first ? first->FindObject("camera1") : nullptr);
  player = ZEK::ObjectHandle(first ? first->FindObject("Player") : nullptr);
  ZEK::GameObject* fightsIn = EnclosingRoom(owner);
  // Needs the player handle set above, since an enemy outside any room takes the player's current
  // one. With neither, room stays empty.
  if (!fightsIn)
    if (PlayerController* controller = Player()) fightsIn = controller->CurrentRoom();
  room = ZEK::ObjectHandle(fightsIn);
}

void RoomEnemy::ScaleDamage(int gameLevel) {
  // Captured once, before the first scaling, so that repeated level starts begin from the same
  // number. A base of 10 stays 10 at level 1 and becomes 16 at level 3 (10 + 9 - 3).
  if (!damageScaled) baseDamage = Damage;
  damageScaled = true;
  Damage = baseDamage + 3.0f * static_cast<float>(gameLevel) - 3.0f;
}

void RoomEnemy::JoinDirector(JoinOrder order) {
  EnemyDirector* director = Director();
  if (!director || joinedRoom == room) return;
  // Changing rooms leaves the old director first, so the enemy is not listed with two.
  if (EnemyDirector* before = joinedRoom.Component<EnemyDirector>()) before->Unregister(owner);
  joinedRoom = room;
  // The order decides whether the request is made before or after the enemy is on the director's
  // list. AppendOnly makes no request and leaves attackPermission as it was.
  if (order == JoinOrder::AskFirst) attackPermission = director->RequestAttack(owner);
  director->Join(owner);
  if (order == JoinOrder::AppendFirst) attackPermission = director->RequestAttack(owner);
}

bool RoomEnemy::AskToAttack() {
  EnemyDirector* director = Director();
  return director && director->RequestAttack(owner);
}

void RoomEnemy::GiveBackPermission(const std::vector<ZEK::Vector2>& slots) {
  EnemyDirector* director = Director();
  if (!director) return;
  for (const ZEK::Vector2& slot : slots) {
    if (slot != rememberedSlot) continue;
    // Without this test an enemy that holds no permission would still add a token, and more
    // attackers could be let in than intended.
    if (director->IsAttacking(owner)) {
      director->ReleaseAttack(owner);
      director->attackTokens += 1.0f;
    }
    return;
  }
}

const std::vector<ZEK::Vector2>& RoomEnemy::SlotsAroundPlayer(EnemyDirector::Slots set) {
  const ZEK::Vector2 p = PlayerPosition();
  if (EnemyDirector* director = Director()) return director->Rebuild(set, p.x, p.y);
  // Stored in a member because the function returns a reference; a local vector would be gone by
  // then. The next call without a director overwrites it.
  return ownSlots = EnemyDirector::Around(set, p.x, p.y, EnemyDirector::DistanceOf(set));
}

// --- Positions and steering ----------------------------------------------------

ZEK::Vector2 RoomEnemy::Position() const { return transform ? transform->world.position : ZEK::Vector2{}; }

ZEK::Vector2 RoomEnemy::PlayerPosition() const {
  const ZEK::TransformComp* t = PlayerTransform();
  return t ? t->world.position : ZEK::Vector2{};
}

float RoomEnemy::PlayerDistance() const {
  // Infinity makes every "closer than" test fail, so callers need no separate check for a missing
  // player.
  if (!PlayerTransform()) return std::numeric_limits<float>::infinity();
  return DistanceTo(PlayerPosition());
}

void RoomEnemy::Face(float dx) {
  if (!transform) return;
  const ZEK::Vector2 scale = transform->world.scale;
  // The art faces left at a positive x scale, so the signs look reversed: dx 5 with scale (80,
  // 100) becomes (-80, 100). A dx of 0 keeps the current facing.
  if ((dx > 0.0f && scale.x > 0.0f) || (dx < 0.0f && scale.x < 0.0f)) transform->SetScale({-scale.x, scale.y});
}

// For a target 30 right and 40 up at speed 70 the length is 50, the direction (0.6, 0.8) and the
// velocity (42, 56). Velocity is set even on the frame that reports arrival.
bool RoomEnemy::Steer() {
  const ZEK::Vector2 d = moveTarget - Position();
  const float length = d.Length();
  const ZEK::Vector2 direction = std::fabs(length) < kTurnTolerance ? ZEK::Vector2{} : d * (1.0f / length);
  SetVelocity(direction * moveSpeed);
  Face(direction.x);
  return length <= 20.0f;
}

void RoomEnemy::SetVelocity(const ZEK::Vector2& velocity) {
  if (body) body->velocity = velocity;
}

// --- Hits ----------------------------------------------------------------------

bool RoomEnemy::IsOwn(const ZEK::OnCollisionStartedEvent& event) const {
  // Also guarantees that event.other is not null, which TakeHits relies on when it reads the
  // collision id.
  return owner && event.object == owner && event.other;
}

void RoomEnemy::TakeHits(const ZEK::OnCollisionStartedEvent& event, const HitRules& rules) {
  if (!IsOwn(event)) return;
  const std::string& id = event.other->collisionId;
  PlayerController* controller = Player();
  if (id == "arrow") {
    // Arrows need no player controller; the other kinds of hit are ignored without one.
    if (Hittable()) FlagHit(false);
  } else if (id == "Attack" && controller) {
    // Other weapons count on each contact. The flail counts only while flailHit is clear, and that
    // flag belongs to the player, so while it is set other enemies the flail touches are pushed
    // too, not hurt.
    if (controller->carriedWeapon != kFlailIndex) {
      if (!Hittable()) return;
      controller->flailHit = true;
      FlagHit(true);
    } else if (!controller->flailHit) {
      if (!Hittable()) return;
      controller->flailHit = true;
      FlagHit(true);
    } else {
      KnockAway();  // the same swing again: pushed, not hurt
    }
  } else if (id == "Shield" && controller && rules.shieldPushes) {
    if (controller->carriedWeapon != kFlailIndex || controller->flailHit || !Hittable()) return;
    const float facing = transform ? transform->world.scale.x : 0.0f;
    if (facing != 0.0f) SetVelocity({facing > 0.0f ? -5.0f : 5.0f, 0.0f});
    if (!rules.shieldHurts) return;
    controller->flailHit = true;
    FlagHit(true);
  } else if (id == "Player" && controller && controller->shieldCharging && Hittable()) {
    // Goes before the hit is flagged because it also stores the 400 knockback that TakeDamage
    // applies when the hit state starts.
    KnockAway();
    FlagHit(rules.chargeShakes);
  }
}

void RoomEnemy::FlagHit(bool shake) {
  // From here HitHolds refuses other states until the hit is taken. If the enemy is already in its
  // hit state, HitTick sees the flag and applies the new hit there.
  hitPending = true;
  RequestState(HitState());
  if (shake) Shake();
}

void RoomEnemy::KnockAway() {
  const ZEK::TransformComp* p = PlayerTransform();
  KnockbackDistanceX = 400.0f;
  if (p && p->world.scale.x < 0.0f) {
    KnockbackDistanceX = -400.0f;
    KnockbackDistanceY = -KnockbackDistanceY;
  }
  SetVelocity({KnockbackDistanceX, KnockbackDistanceY});
}

void RoomEnemy::Shake() {
  if (auto* shaker = camera.Component<CameraController>()) shaker->Shake(23.0f, 0.2f, 20.0f, shaker->shakeVertical);
}

void RoomEnemy::TakeDamage() {
  hitPending = false;
  const ZEK::TransformComp* p = PlayerTransform();
  const float facing = p ? p->world.scale.x : 0.0f;
  // Turns the stored knockback to match the player's facing: 70 with a player whose x scale is
  // negative becomes -70, and the vertical part changes sign with it. A horizontal knockback of 0
  // is left alone.
  if ((KnockbackDistanceX < 0.0f && facing > 0.0f) || (KnockbackDistanceX > 0.0f && facing < 0.0f)) {
    KnockbackDistanceX = -KnockbackDistanceX;
    KnockbackDistanceY = -KnockbackDistanceY;
  }
  SetVelocity({KnockbackDistanceX, KnockbackDistanceY});
  if (PlayerController* controller = Player())
    if (const Weapon* weapon = controller->CarriedWeapon()) health -= weapon->GetDamage();
  Tint(1.0f, 0.0f, 0.0f, 1.0f);
  hitTimer = 0.0f;
}

bool RoomEnemy::HitTick() {
  hitTimer += FrameTime();
  // Enters the hit state again without a state change. TakeDamage, called from there, puts
  // hitTimer back to 0, so each further hit extends the stun and shows red for another 0.2 s.
  if (hitPending) EnterHit();
  if (hitTimer >= 0.2f) Tint(1.0f, 1.0f, 1.0f, 1.0f);
  return hitTimer >= HitTime;
}

void RoomEnemy::DieWhenSpent(int deathState) {
  if (health <= 0.0f && !dead) RequestState(deathState);
}

// --- Death ---------------------------------------------------------------------

void RoomEnemy::BeginDeath() {
  deathTimer = 0.0f;
  // From now on Hittable is false by default and DieWhenSpent makes no second request.
  dead = true;
  if (EnemySpawner* placedBy = EnemySpawner::Of(spawner.Get())) {
    if (auto* rooms = placedBy->room.Component<Generator::DefaultRooms>()) rooms->RemoveEnemy(owner);
    // Lowered even when the spawner's room is gone, so the count does not depend on the room list.
    placedBy->aliveCount -= 1;
  }
  Tint(1.0f, 0.0f, 0.0f, 1.0f);
}

void RoomEnemy::DropCurrency() {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  if (!first || !transform) return;
  // The cast cuts off the fraction: a draw of 0 gives 5 pickups, and 0.5 gives 6.5, so 6.
  const int count = static_cast<int>(Draw() * 3.0f + 5.0f);
  const ZEK::Vector3 at = transform->world.translation + ZEK::Vector3{10.0f, -10.0f, 0.0f};
  for (int i = 0; i < count; ++i) {
    ZEK::GameObject* pickup = ZEK::ArchetypeManager::Get()->InstantiateAt(first, at, "AnimatedEvrin");
    if (auto* evrin = pickup ? pickup->GetComponent<Evrin>() : nullptr) evrin->OnLevelStart();
  }
}

void RoomEnemy::FadeOut(float timeScale) {
  const float dt = FrameTime();
  // With DieTime 1.5 and a scale of 2 the threshold is reached after 0.75 s. Only this timer is
  // scaled; the fade below loses 1.5 alpha a second, about 0.67 s from opaque to clear.
  deathTimer += dt * timeScale;
  if (deathTimer >= 0.2f) Tint(1.0f, 1.0f, 1.0f, 1.0f);
  if (deathTimer < DieTime) return;
  // Repeated on each fading frame, so the enemy is off the director's list well before it is
  // destroyed.
  if (EnemyDirector* director = Director()) director->Unregister(owner);
  attackPermission = false;
  fading = true;
  // The value before this frame's step is both shown and tested, so the object is destroyed only
  // after it has been set fully transparent.
  const float alpha = fadeAlpha;
  Tint(1.0f, 1.0f, 1.0f, alpha);
  fadeAlpha -= dt * 1.5f;
  if (alpha <= 0.0f && owner && !owner->pendingDestruction) ZEK::DestroyObject(owner, MainSpace());
}

void RoomEnemy::Tint(float r, float g, float b, float a) {
  if (!picture) return;
  picture->tint[0] = r;
  picture->tint[1] = g;
  picture->tint[2] = b;
  picture->tint[3] = a;
}

// --- Objects the enemy makes ---------------------------------------------------

ZEK::AudioVoice* RoomEnemy::PlaySound(const char* path) {
  if (!emitter) return nullptr;
  // One emitter serves all of the enemy's sounds, so the sound is swapped in just before playing.
  emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(path);
  emitter->listenerTransform = PlayerTransform();
  return emitter->Play();
}

void RoomEnemy::RaiseAlertMark() {
  // Removes an earlier mark first, so that an alert entered again does not leave one behind with
  // no handle to it.
  DropAlertMark();
  if (!transform || !owner) return;
  const ZEK::Vector3 at = transform->world.translation + ZEK::Vector3{0.0f, 100.0f, 0.0f};
  ZEK::GameObject* mark = ZEK::CreateSpriteObject(ZEK::Scene::Get()->FirstSpace(), "Exclamation", at, {50.0f, 50.0f},
                                                  0.0f, ".\\data\\Images\\exclamation.png");
  owner->AddChild(mark);
  // Placed again through its new parent, which scales and turns it.
  auto* markTransform = mark->GetComponent<ZEK::TransformComp>();
  markTransform->Start();
  markTransform->SetPosition(at);
  markTransform->SetScale({50.0f, 50.0f});
  alertMark = ZEK::ObjectHandle(mark);
}

void RoomEnemy::MoveAlertMark(float above) {
  auto* markTransform = alertMark.Component<ZEK::TransformComp>();
  if (!markTransform || !transform) return;
  // Called during the alert to keep the mark over a moving enemy. The position is absolute, so the
  // cyclops's 80 replaces the 100 at which the mark was raised.
  markTransform->SetPosition(transform->world.translation + ZEK::Vector3{0.0f, above, 0.0f});
  markTransform->SetScale({50.0f, 50.0f});
}

void RoomEnemy::DropAlertMark() { DestroyHeld(alertMark); }

void RoomEnemy::DestroyHeld(ZEK::ObjectHandle& object) {
  // The handle gives null once its object is gone, and it is reset either way, so calling this
  // twice or on an empty handle does nothing.
  if (ZEK::GameObject* held = object.Get()) ZEK::DestroyObject(held, MainSpace());
  object.Reset();
}
