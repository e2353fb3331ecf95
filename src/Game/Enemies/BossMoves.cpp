// The boss's idle, intro, decide and chase states, the decision draw and the
// movement machine's turn towards the player.
#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/BossBehavior.h"
#include "Platform/Random.h"

namespace {

constexpr float kNearBand = 250.0f;     // decision: the player this near shifts the bands down
constexpr float kCloseEnough = 220.0f;  // chase: this near, decide (short of a body contact)
constexpr float kTurnStop = 20.0f;      // turn: this near moveTarget, stop turning
constexpr float kTiny = 0.00001f;

float PlaneDistance(const ZEK::Vector3& a, const ZEK::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

BossAttack ChooseBossAttack(int r, bool far, const float (&w)[4]) {
  const float shift = far ? 1.0f : -1.0f;
  if (r <= w[0] + 10.0f * shift) return BossAttack::kLeap;
  if (r <= w[0] + w[1] + 20.0f * shift) return BossAttack::kCharge;
  if (r <= w[0] + w[1] + w[2] + 10.0f * shift) return BossAttack::kStrike;
  // The fourth band ends at the weights' sum, which a draw of 1 to 100 never passes.
  return BossAttack::kMelee;
}

// --- Idle (0) and intro (1) --------------------------------------------------------

void BossBehavior::EnterIdle() {
  FetchPicture();
  dying = false;
  if (collider) collider->SetEnabled(true);
  chooseCharge = chooseLeap = false;
}

void BossBehavior::UpdateIdle() {
  if (!introDone)
    Request(kIntro);
  else
    Request(PlaneDistance(Position(), PlayerPoint()) < decideDistance ? kDecide : kChase);
}

void BossBehavior::EnterIntro() { introTimer = 0.0f; }

// The intro is over at its first update. Its timer was reset by the enter, so that update
// sees one frame's time; a frame of 2 s or more (a slow level load) ends it just the same.
void BossBehavior::UpdateIntro() {
  introDone = true;
  Request(kDecide);
}

// --- Decide (2) --------------------------------------------------------------------

void BossBehavior::EnterDecide() {
  FetchPicture();
  Tint(1.0f, 1.0f, 1.0f);
  LookAtPlayer();
  DrawAttack();
}

void BossBehavior::LookAtPlayer() {
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  if (b.x > p.x)
    faceLeft = true;
  else if (p.x > b.x)
    faceRight = true;
  if (b.x != p.x) dxAbs = std::fabs(b.x - p.x);
  if (p.y > b.y)
    playerAbove = true;
  else if (b.y > p.y)
    playerBelow = true;
  if (b.y != p.y) dyAbs = std::fabs(b.y - p.y);
  if (dxAbs > dyAbs)
    playerAbove = playerBelow = false;
  else
    faceLeft = faceRight = false;
}

void BossBehavior::DrawAttack() {
  const int r = ZEK::Random15() % 100 + 1;
  const bool far = (PlayerPoint() - Position()).Length() > kNearBand;
  const BossAttack attack = ChooseBossAttack(r, far, attackWeights);
  chooseLeap = attack == BossAttack::kLeap;
  chooseCharge = attack == BossAttack::kCharge;
  chooseStrike = attack == BossAttack::kStrike;
  chooseMelee = attack == BossAttack::kMelee;
}

void BossBehavior::UpdateDecide() {
  if (PlaneDistance(Position(), PlayerPoint()) > engageDistance) {
    Request(kChase);
  } else if (attackCooldown < attackPause) {
    Request(kIdle);
  } else if (chooseStrike) {
    Request(kStrike);
  } else if (chooseCharge || chooseLeap) {
    Request(kWindUp);
    windUpStarted = true;
  } else if (chooseMelee) {
    Request(kMelee);
  }
}

// --- Chase (3) ---------------------------------------------------------------------

void BossBehavior::EnterChase() {
  FetchPicture();
  movementMachine.ChangeState(kTurn);
}

void BossBehavior::UpdateChase() {
  // Without a player there is no one to walk to.
  if (!PlayerTransform()) {
    SetVelocity({0.0f, 0.0f});
    return;
  }
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  const float d = PlaneDistance(b, p);
  if (d <= kCloseEnough) {
    SetVelocity({0.0f, 0.0f});
    Request(kDecide);
    return;
  }
  SetVelocity(ZEK::Vector2{p.x - b.x, p.y - b.y} * (chaseSpeed / d));
}

// --- Movement machine: turn (0) ----------------------------------------------------

void BossBehavior::UpdateTurn() {
  const ZEK::Vector3 b = Position();
  const ZEK::Vector2 toTarget{moveTarget.x - b.x, moveTarget.y - b.y};
  const float length = toTarget.Length();
  const ZEK::Vector2 direction = std::fabs(length) <= kTiny ? ZEK::Vector2{} : toTarget * (1.0f / length);
  SetVelocity(direction * moveSpeed);
  // The skeleton faces left at a positive x scale, so the boss turns to a negative one when the
  // player is on its right, and back when the player is on its left.
  if (const ZEK::TransformComp* p = PlayerTransform(); p && transform) {
    const ZEK::Vector2 scale = transform->world.scale;
    const float px = p->world.translation.x;
    if ((px > b.x && scale.x > 0.0f) || (b.x > px && scale.x < 0.0f)) transform->SetScale({-scale.x, scale.y});
  }
  if (length <= kTurnStop) movementMachine.ChangeState(kInert);
}
