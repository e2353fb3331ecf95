// The player's eight movement and combat states: the table, walking, the roll
// and the block, the crossbow and the hurt state. The strikes, the hitboxes,
// the shield object and the bolt are in PlayerCombat.cpp.
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/PlayerInput.h"

using namespace PlayerInput;

void PlayerController::BuildStates() {
  using P = PlayerController;
  stateMachine = ZEK::StateMachine<PlayerController>(this);
  stateMachine.AddState(kIdle, nullptr, &P::IdleUpdate, nullptr);
  stateMachine.AddState(kWalk, nullptr, &P::WalkUpdate, nullptr);
  stateMachine.AddState(kDodge, &P::DodgeEnter, &P::DodgeUpdate, &P::DodgeExit);
  stateMachine.AddState(kCrossbow, &P::CrossbowEnter, &P::CrossbowUpdate, nullptr);
  stateMachine.AddState(kAttack, &P::AttackEnter, &P::AttackUpdate, &P::AttackExit);
  stateMachine.AddState(kSecondStrike, &P::SecondStrikeEnter, &P::SecondStrikeUpdate, &P::SecondStrikeExit);
  stateMachine.AddState(kThirdStrike, &P::ThirdStrikeEnter, &P::ThirdStrikeUpdate, &P::ThirdStrikeExit);
  stateMachine.AddState(kHurt, &P::HurtEnter, &P::HurtUpdate, nullptr);
  stateMachine.Begin(kIdle);
}

void PlayerController::IdleUpdate() {
  if (attackTimer > 0.0f && !attacking && !hurt && !ForgePurchaseLock && Moving()) {
    stateMachine.ChangeState(kWalk);
  } else if (AttackPressed()) {
    stateMachine.ChangeState(kAttack);
  } else if (CrossbowPressed()) {
    stateMachine.ChangeState(kCrossbow);
  } else if (hurt) {
    stateMachine.ChangeState(kHurt);
  }
  if (carriedWeapon == kShieldIndex && DodgePressed()) stateMachine.ChangeState(kDodge);
}

void PlayerController::WalkUpdate() {
  if (ForgePurchaseLock || !body || !transform) return;
  if (!blocking) movementSpeed = baseSpeed;
  float& scaleX = transform->local.scale.x;
  if ((body->velocity.x > 0.0f && scaleX < 0.0f) || (body->velocity.x < 0.0f && scaleX > 0.0f)) scaleX = -scaleX;
  const float h = Horizontal(), v = Vertical();
  if (!blocking && h != 0.0f && v != 0.0f) movementSpeed /= 1.5f;
  body->velocity = {movementSpeed * h, movementSpeed * v};
  if (blocking) return;  // the block moves the player through this update and decides itself
  if (h == 0.0f && v == 0.0f)
    stateMachine.ChangeState(kIdle);
  else if (AttackPressed())
    stateMachine.ChangeState(kAttack);
  else if (CrossbowPressed())
    stateMachine.ChangeState(kCrossbow);
  else if (DodgePressed())
    stateMachine.ChangeState(kDodge);
  else if (hurt)
    stateMachine.ChangeState(kHurt);
}

namespace {

float Sign(float value) { return value > 0.0f ? 1.0f : value < 0.0f ? -1.0f : 0.0f; }

// A roll keeps the directions of the current velocity: full speed sideways, a third less otherwise.
ZEK::Vector2 RollVelocity(const ZEK::Vector2& current, float speed) {
  const float sx = Sign(current.x), sy = Sign(current.y);
  if (sx == 0.0f && sy == 0.0f) return current;
  if (sy == 0.0f) return {sx * speed, 0.0f};
  return {sx * speed / 1.5f, sy * speed / 1.5f};
}

}  // namespace

void PlayerController::DodgeEnter() {
  if (carriedWeapon == kShieldIndex) {
    blocking = true;
    return;
  }
  dodging = true;
  dodgeTimer = dodgeTime;
  if (ForgePurchaseLock) return;
  if (body) body->velocity = RollVelocity(body->velocity, dodgeSpeed);
  PlaySound(".\\data\\Sounds\\Male_Jump_Grunt01.mp3");
}

void PlayerController::DodgeUpdate() {
  if (carriedWeapon == kShieldIndex)
    BlockUpdate();
  else
    RollUpdate();
}

// A roll or a block ends where it is: without this the roll's speed would glide on through
// the idle state, which never sets a velocity.
void PlayerController::DodgeExit() {
  if (body) body->velocity = {0.0f, 0.0f};
}

void PlayerController::RollUpdate() {
  dodgeTimer -= static_cast<float>(ZEK::FRC::Get()->frameTime);
  if (dodgeTimer <= 0.0f) {
    dodging = false;
    stateMachine.ChangeState(kIdle);
  }
  // The roll's second half (the last 60 % with the sword) may turn into an attack.
  const float window = carriedWeapon == kFlailIndex ? 0.5f : carriedWeapon == kSwordIndex ? 0.6f : -1.0f;
  if (window > 0.0f && dodgeTimer <= dodgeTime * window && AttackPressed()) {
    specialAttack = true;
    stateMachine.ChangeState(kAttack);
    dodging = false;
  }
}

void PlayerController::BlockUpdate() {
  if (!DodgeHeld()) {
    LowerShield();
    stateMachine.ChangeState(hurt ? kHurt : kIdle);
    return;
  }
  if (!shieldObject.Get()) RaiseShield();
  if (hurt) {
    LowerShield();
    stateMachine.ChangeState(kHurt);
  }
  WalkUpdate();
}

void PlayerController::CrossbowEnter() {
  reloadPlayed = false;
  if (arrows == 0 && !infiniteArrows) return;
  crossbowTime = crossbowCooldown;
  if (infiniteArrows) {
    if (arrows == 0) arrows = 1;
  } else {
    arrows -= 1;
    ShowArrowCount();
  }
  PlaySound(".\\data\\Sounds\\Crossbow_MagicShot2.mp3");
  FireBolt();
}

void PlayerController::CrossbowUpdate() {
  crossbowTime -= static_cast<float>(ZEK::FRC::Get()->frameTime);
  if (crossbowTime <= 0.0f) {
    stateMachine.ChangeState(kIdle);
  } else if (hurt) {
    stateMachine.ChangeState(kHurt);
  } else if (crossbowTime <= crossbowCooldown * 0.25f && !reloadPlayed) {
    reloadPlayed = true;
    PlaySound(".\\data\\Sounds\\crossbowReload.mp3");
  }
}

void PlayerController::HurtEnter() {
  if (body) body->velocity = knockback * 10.0f;
  SetTint(1.0f, 0.0f, 0.0f, 1.0f);
}

void PlayerController::HurtUpdate() {
  if (hurtTimer > 0.0f) {
    hurtTimer -= static_cast<float>(ZEK::FRC::Get()->frameTime);
    return;
  }
  SetTint(1.0f, 1.0f, 1.0f, 1.0f);
  hurt = false;
  hurtTimer = 0.5f;
  stateMachine.ChangeState(kIdle);
}
