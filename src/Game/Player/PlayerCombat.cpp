// The player's attacks: the sword's three strikes, the flail's swing, the
// shield's charge and raised shield, their collider objects, and the bolt.
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Player/ArrowBehavior.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/PlayerInput.h"
#include "Game/Player/SceneLookup.h"

using namespace PlayerInput;
using PlayerScene::FirstSpace;

namespace {

constexpr const char* kVoid = ".\\data\\Images\\Void.png";
constexpr const char* kSwingSound = ".\\data\\Sounds\\AttackSound2.mp3";
constexpr float kFlailTime = 1.2f;
constexpr float kStrikeTime = 0.5f;
constexpr float kChargeSpeed = 3000.0f;  // per second of charge

float FrameTime() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

void Destroy(ZEK::ObjectHandle& object) {
  ZEK::DestroyObject(object.Get(), FirstSpace());
  object.Reset();
}

// Where each sword strike's collider lies in front of the player, and its size.
struct StrikeBox {
  float offsetBase;
  float impulseShare;  // of the strike's lunge speed added to the offset
  ZEK::Vector2 size;
};
constexpr StrikeBox kStrikeBoxes[3] = {
    {50.0f, 1.0f, {150.0f, 100.0f}}, {30.0f, 1.0f, {160.0f, 85.0f}}, {45.0f, 1.0f / 3.0f, {220.0f, 85.0f}}};

}  // namespace

void PlayerController::PlaySound(const char* path) { PlayerScene::PlaySound(emitter, path); }

void PlayerController::SetTint(float r, float g, float b, float a) {
  auto* picture = owner->GetComponent<ZEK::SkeletonRenderable>();
  if (!picture) return;
  picture->tint[0] = r;
  picture->tint[1] = g;
  picture->tint[2] = b;
  picture->tint[3] = a;
}

void PlayerController::Lunge(float speed) {
  if (body) body->velocity = {FacingRight() ? speed : -speed, 0.0f};
}

ZEK::GameObject* PlayerController::MakeHitbox(const char* objectName, float offset, const ZEK::Vector2& size) {
  ZEK::Space* first = FirstSpace();
  if (!first || !transform) return nullptr;
  const ZEK::TransformRecord& player = transform->local;
  const float x = player.position.x + (FacingRight() ? offset : -offset);
  ZEK::GameObject* box =
      ZEK::CreateSpriteObject(first, objectName, {x, player.position.y, player.translation.z}, size, 0.0f, kVoid);
  auto* collider = box->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId("Attack");
  collider->Start();
  first->AddChild(box);
  return box;
}

// --- State 4 and the sword's second and third strikes --------------------------------

void PlayerController::AttackEnter() {
  attacking = true;
  if (carriedWeapon == kSwordIndex) {
    Lunge(swordImpulse[0]);
    comboStep = 1;
  } else if (carriedWeapon == kFlailIndex) {
    if (body) body->velocity = {0.0f, 0.0f};
    attackTime = attackTimer = kFlailTime;
    comboStep = 1;
  }
}

void PlayerController::AttackUpdate() {
  if (carriedWeapon == kSwordIndex)
    SwordStrike(1);
  else if (carriedWeapon == kFlailIndex)
    FlailSwing();
  else if (carriedWeapon == kShieldIndex)
    ShieldCharge();
}

void PlayerController::AttackExit() {
  if (carriedWeapon == kShieldIndex) {
    chargeTime = 0.5f;
    shieldCharging = false;
    attacking = false;
    return;
  }
  if (carriedWeapon == kFlailIndex) {
    attackTime = kStrikeTime;
    flailHit = false;
  }
  strikePhase = 0;
  attackTimer = kStrikeTime;
}

void PlayerController::SecondStrikeEnter() {
  Lunge(swordImpulse[1]);
  comboStep = 2;
}

void PlayerController::SecondStrikeUpdate() { SwordStrike(2); }

void PlayerController::SecondStrikeExit() { strikePhase = 0; }

void PlayerController::ThirdStrikeEnter() {
  Lunge(swordImpulse[2]);
  comboStep = 3;
}

void PlayerController::ThirdStrikeUpdate() { SwordStrike(3); }

void PlayerController::ThirdStrikeExit() {
  attackTimer = kStrikeTime;
  attacking = false;
  comboStep = 0;
  strikePhase = 0;
}

void PlayerController::EndStrike() {
  comboStep = 0;
  attacking = false;
  stateMachine.ChangeState(kIdle);
}

// The strike's timer after this frame; its hit window opens when the share opensAt of its
// time is left and closes at half.
float PlayerController::AdvanceStrike(float opensAt) {
  attackTimer -= FrameTime();
  if (attackTimer <= opensAt * attackTime) strikePhase = 1;
  if (attackTimer <= attackTime / 2.0f) strikePhase = 2;
  return attackTimer;
}

// One frame of strike step (1 to 3): the hit window opens at two thirds of the strike's
// time left and closes at half; pressing attack after it chains the next strike.
void PlayerController::SwordStrike(int step) {
  const float t = AdvanceStrike(2.0f / 3.0f);
  if (strikePhase == 1 && !swordHitbox.Get()) {
    PlaySound(kSwingSound);
    const StrikeBox& box = kStrikeBoxes[step - 1];
    swordHitbox =
        ZEK::ObjectHandle(MakeHitbox("sword", box.offsetBase + swordImpulse[step - 1] * box.impulseShare, box.size));
  }
  if (strikePhase == 2) {
    Destroy(swordHitbox);
    if (step == 1 && AttackPressed()) {
      stateMachine.ChangeState(kSecondStrike);
    } else if (step == 2 && AttackPressed()) {
      attackTimer = 0.8f;
      stateMachine.ChangeState(kThirdStrike);
    } else if (t <= 0.0f) {
      if (step == 2) attackTimer = kStrikeTime;
      EndStrike();
    }
  }
  // A hit, then a roll, break the strike off; the roll is asked last and wins.
  if (hurt) BreakStrike(step, kHurt);
  if (DodgePressed()) BreakStrike(step, kDodge);
}

void PlayerController::BreakStrike(int step, int next) {
  comboStep = 0;
  attacking = false;
  if (step == 2) attackTimer = kStrikeTime;
  Destroy(swordHitbox);
  stateMachine.ChangeState(next);
}

void PlayerController::FlailSwing() {
  const float t = AdvanceStrike(3.0f / 4.0f);
  if (strikePhase == 1 && !flailHitbox.Get()) {
    PlaySound(".\\data\\Sounds\\Hit_BigMetalPunch.mp3");
    flailHitbox = ZEK::ObjectHandle(MakeHitbox("Flail", 50.0f, {200.0f, 110.0f}));
    attacking = true;
  }
  if (strikePhase == 2) {
    if (flailHitbox.Get()) {
      Destroy(flailHitbox);
    } else if (t <= 0.0f) {
      EndStrike();
    } else if (DodgePressed()) {
      comboStep = 0;
      attacking = false;
      if (body) body->velocity = {FacingRight() ? 1.0f : -1.0f, 0.0f};  // the roll's direction
      stateMachine.ChangeState(kDodge);
    }
  }
  if (hurt) {
    comboStep = 0;
    attacking = false;
    stateMachine.ChangeState(kHurt);
    Destroy(flailHitbox);
  }
}

// Holding attack charges for up to max charge; the release (or a full charge) launches the
// player at charge x 3000. The charge ends when the drag has slowed it, or may be steered
// out of after its charge time; one that ran into an enemy recovers first.
void PlayerController::ShieldCharge() {
  const float dt = FrameTime();
  if (chargeStopped) {
    if (chargeStopTimer <= 0.0f) {
      chargeStopTimer = chargeStopTime;
      stateMachine.ChangeState(kIdle);
      chargeStopped = false;
    }
    chargeStopTimer -= dt;
    return;
  }
  bool launch = true;
  if (AttackHeld() && charge < maxCharge) {
    charge += dt;
    launch = chargeReleased;
  } else {
    chargeReleased = true;
  }
  if (launch && !shieldCharging) {
    shieldCharging = true;
    if (body) body->velocity = {FacingRight() ? charge * kChargeSpeed : -charge * kChargeSpeed, 0.0f};
    charge = 0.0f;
    PlaySound(".\\data\\Sounds\\Male_Jump_Grunt01.mp3");
  }
  if (!shieldCharging) return;
  chargeReleased = false;
  chargeTime -= dt;
  const float vx = body ? body->velocity.x : 0.0f;
  if (vx > -10.0f && vx < 10.0f) stateMachine.ChangeState(kIdle);
  if (chargeTime <= 0.0f && !ForgePurchaseLock && Moving()) {
    if (body) body->velocity = {0.0f, 0.0f};
    stateMachine.ChangeState(kWalk);
  }
}

// --- The raised shield ------------------------------------------------------------------

// A static "Shield" collider in front of the player, its child, followed every frame.
void PlayerController::RaiseShield() {
  ZEK::Space* first = FirstSpace();
  if (!first || !transform) return;
  movementSpeed = baseSpeed * 0.25f;
  const ZEK::TransformRecord& w = transform->world;
  ZEK::GameObject* made = ZEK::CreateSpriteObject(first, "shield_object", {w.position.x + 10.0f, w.position.y, 0.0f},
                                                  {80.0f, 90.0f}, 0.0f, kVoid);
  auto* collider = made->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId("Shield");
  collider->isStatic = true;
  collider->Start();
  owner->AddChild(made);
  shieldObject = ZEK::ObjectHandle(made);
}

void PlayerController::LowerShield() {
  Destroy(shieldObject);
  movementSpeed = baseSpeed;
  blocking = false;
}

// --- The bolt --------------------------------------------------------------------------

void PlayerController::FireBolt() {
  if (!transform) return;
  const ZEK::TransformRecord& w = transform->world;
  const float s = w.scale.x;
  const float offset = s > 0.0f ? s * 0.5f + 20.0f : s < 0.0f ? s * 0.5f - 20.0f : 0.0f;
  ZEK::GameObject* bolt = ZEK::ArchetypeManager::Get()->InstantiateAt(
      FirstSpace(), {w.position.x + offset, w.position.y, w.translation.z}, "arrow");
  if (auto* flight = bolt ? bolt->GetComponent<ArrowBehavior>() : nullptr) flight->OnLevelStart();
}
