// The boss's attacks: the wind-up that leads to the charge (with its slowing
// end) or the leap, the melee blow in front and the strike, a slam beside the
// boss whose reach grows. The melee and the strike hurt through a hidden
// "BasicAttack" box with a ghost "Axe" collider; the charge and the leap through
// the boss's own collider. Steps marked per frame ignore the frame time.
#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Physics/CollisionContact.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/BossBehavior.h"

namespace {

constexpr float kWindUpTime = 1.0f;
constexpr float kChargeReach = 650.0f;  // charge and its end: the player farther than this stops them
constexpr float kDashArrival = 150.0f;
constexpr float kLeapReach = 500.0f;
constexpr float kLeapStep = 15.0f;  // per frame
constexpr float kLeapArrival = 100.0f;
constexpr float kLeapPastPlayer = 50.0f;
constexpr float kLeapClose = 25.0f;
constexpr float kLeapIntangibleTime = 0.5f;
constexpr float kLeapContactTime = 1.0f;
constexpr float kMeleeTime = 0.5f;
constexpr ZEK::Vector2 kMeleeSize{200.0f, 0.0f};  // y: the boss's height
constexpr ZEK::Vector2 kMeleeOffset{100.0f, -30.0f};
constexpr float kStrikeStartLength = 20.0f;
// Where the slam's axe head meets the ground, as fractions of the boss's world scale: a
// third of its width in front and on its feet line (35 below the origin at the 420 scale).
constexpr float kSlamReach = 1.0f / 3.0f;
constexpr float kSlamDrop = 1.0f / 12.0f;

float Dt() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

float PlaneDistance(const ZEK::Vector3& a, const ZEK::Vector3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

bool Near(const ZEK::Vector3& b, const ZEK::Vector2& target, float within) {
  return std::fabs(b.x - target.x) < within && std::fabs(b.y - target.y) < within;
}

}  // namespace

// --- Wind-up (8) -------------------------------------------------------------------

void BossBehavior::EnterWindUp() {
  windUpPending = true;
  movementMachine.ChangeState(kTurn);
  SetVelocity({0.0f, 0.0f});
  PlaySound(kHowl);
}

void BossBehavior::UpdateWindUp() {
  SetVelocity({0.0f, 0.0f});
  if (!windUpStarted || !(windUpTimer > kWindUpTime || playerTouched)) return;
  Request(chooseLeap ? kLeap : chooseCharge ? kCharge : kIdle);
  playerTouched = windUpStarted = false;
}

void BossBehavior::ExitWindUp() { windUpTimer = 0.0f; }

// --- Charge (10) and its end (9) ---------------------------------------------------

void BossBehavior::EnterCharge() {
  faceLeft = faceRight = playerAbove = playerBelow = false;
  movementMachine.ChangeState(kTurn);
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  (b.x >= p.x ? faceLeft : faceRight) = true;
  dxAbs = std::fabs(b.x - p.x);
  (p.y > b.y ? playerAbove : playerBelow) = true;
  dyAbs = std::fabs(b.y - p.y);
  // Past the player; up and to the right it runs further (350, not 150).
  const float x = faceLeft ? p.x - 200.0f : p.x + 200.0f;
  const float y = playerBelow ? p.y - 150.0f : (faceLeft ? p.y + 150.0f : p.y + 350.0f);
  dashTarget = {x, y};
}

bool BossBehavior::DashStep(float s) {
  const ZEK::Vector3 b = Position();
  float dx = 0.0f, dy = 0.0f;
  if ((faceLeft || faceRight) && (playerBelow || playerAbove)) {
    dx = faceLeft ? -s : s;
    dy = playerBelow ? -s : s;
  }
  MoveTo(b.x + dx, b.y + dy);
  return Near(Position(), dashTarget, kDashArrival);
}

void BossBehavior::UpdateCharge() {
  if (PlaneDistance(Position(), PlayerPoint()) < kChargeReach && !DashStep(dashStep)) return;
  SetVelocity({0.0f, 0.0f});
  Request(kChargeEnd);
}

void BossBehavior::ExitCharge() {
  attackCooldown = 0.0f;
  staggerLock = false;
}

void BossBehavior::EnterChargeEnd() {
  windUpPending = true;
  movementMachine.ChangeState(kTurn);
  SetVelocity({0.0f, 0.0f});
}

// The boss slows by 2 a frame and, after 13 frames, slides back; it waits while the player is far.
void BossBehavior::UpdateChargeEnd() {
  if (PlaneDistance(Position(), PlayerPoint()) >= kChargeReach) return;
  const bool arrived = DashStep(dashStep);
  dashStep -= 2.0f;
  if (!arrived) return;
  SetVelocity({0.0f, 0.0f});
  Request(kIdle);
}

void BossBehavior::ExitChargeEnd() { dashStep = 25.0f; }

// --- Leap (6) ----------------------------------------------------------------------

void BossBehavior::EnterLeap() {
  if (collider) collider->SetEnabled(true);
  movementMachine.ChangeState(kTurn);
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  // Flags left from an earlier look would send the hop away from the player.
  faceLeft = faceRight = false;
  if (b.x > p.x)
    faceLeft = true;
  else if (p.x > b.x)
    faceRight = true;
  dxAbs = std::fabs(b.x - p.x);
  if (faceLeft) dashTarget = {p.x - kLeapPastPlayer, p.y};
  if (faceRight) dashTarget = {p.x + kLeapPastPlayer, p.y};
  leapTimer = 0.0f;
  leapIntangible = true;
}

void BossBehavior::UpdateLeap() {
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  if (std::fabs(b.x - p.x) < kLeapReach) {
    if (!leapIntangible) {
      if (collider) collider->SetEnabled(true);
    } else if (leapTimer >= kLeapIntangibleTime) {
      leapIntangible = false;
    } else if (collider) {
      collider->SetEnabled(false);
    }
    MoveTo(faceLeft ? b.x - kLeapStep : b.x + kLeapStep, b.y);
    const ZEK::Vector3 now = Position();
    if (Near(now, dashTarget, kLeapArrival) || std::fabs(now.x - p.x) < kLeapClose) {
      SetVelocity({0.0f, 0.0f});
      Request(kIdle);
    }
  } else {
    Request(kIdle);
  }
  if (playerContact && contactTimer > kLeapContactTime) {
    Request(kIdle);
    playerContact = false;
    contactTimer = 0.0f;
  }
}

void BossBehavior::ExitLeap() {
  if (collider) collider->SetEnabled(true);
  attackCooldown = 0.0f;
  faceLeft = faceRight = staggerLock = false;
}

// --- Melee (7) ---------------------------------------------------------------------

void BossBehavior::EnterMelee() {
  strikeTimer = 0.0f;
  // A blow starts fresh even when the last one was cut short by a hit.
  meleeTimer = 0.0f;
  movementMachine.ChangeState(kTurn);
  SetVelocity({0.0f, 0.0f});
}

void BossBehavior::UpdateMelee() {
  strikeTimer += Dt();
  // The axe is drawn back first: the blow lands when the sweep cuts through.
  if (!meleeActive && strikeTimer >= kMeleeWindUp) {
    FaceByPlayer();
    attackCooldown = 0.0f;
    const ZEK::Vector3 b = Position();
    const float side = faceLeft ? -1.0f : faceRight ? 1.0f : 0.0f;
    strikePos = {b.x + side * kMeleeOffset.x, b.y + (side != 0.0f ? kMeleeOffset.y : 0.0f)};
    strikeSize = {kMeleeSize.x, transform ? transform->world.scale.y : 0.0f};
    if (ZEK::GameObject* box = MakeStrikeObject(strikePos, strikeSize)) {
      // Not the boss's child, so the space owns it (the boss destroys it when it goes first).
      if (mainSpace) mainSpace->AddChild(box);
      if (auto* boxCollider = box->GetComponent<ZEK::ICollider>()) boxCollider->Start();
    }
    strikeActive = true;
    faceLeft = faceRight = false;
    meleeActive = true;
  }
  if (meleeTimer >= kMeleeTime && meleeActive) {
    meleeActive = false;
    DestroyStrikeObject();
    Request(kIdle);
  }
}

void BossBehavior::ExitMelee() {
  if (meleeActive) DestroyStrikeObject();
  meleeActive = false;
  staggerLock = false;
}

// --- Strike (5) --------------------------------------------------------------------

void BossBehavior::EnterStrike() {
  strikeTimer = 0.0f;
  // A strike cut short by a hit would otherwise come back at its full length at once.
  strikeLength = kStrikeStartLength;
  SetVelocity({0.0f, 0.0f});
  movementMachine.ChangeState(kTurn);
  PlaySound(kGrowl);
}

void BossBehavior::UpdateStrike() {
  strikeTimer += Dt();
  FaceByPlayer();
  if (!strikeDone) {
    strikeActive = true;
    RemakeStrikeObject();
    GrowStrike();
  }
  if (strikeTimer >= strikeDuration && strikeDone) {
    strikeLength = kStrikeStartLength;
    Request(kIdle);
  }
}

void BossBehavior::ExitStrike() {
  attackCooldown = 0.0f;
  // Whatever its length: a box left behind would go on hurting, unseen.
  DestroyStrikeObject();
  strikeDone = staggerLock = false;
}

void BossBehavior::FaceByPlayer() {
  const ZEK::Vector3 b = Position(), p = PlayerPoint();
  if (b.x > p.x) {
    faceLeft = true;
    faceRight = false;
  } else if (p.x > b.x) {
    faceLeft = false;
    faceRight = true;
  }
  if (b.x != p.x) dxAbs = std::fabs(b.x - p.x);
}

// A new box every frame until the strike is done, a child of the boss, where the slam lands;
// it joins the collision pass once the slam has landed.
void BossBehavior::RemakeStrikeObject() {
  const ZEK::Vector3 b = Position();
  const ZEK::Vector2 scale = transform ? transform->world.scale : ZEK::Vector2{};
  const float side = faceLeft ? -1.0f : faceRight ? 1.0f : 0.0f;
  strikePos = {b.x + side * std::fabs(scale.x) * kSlamReach, b.y - std::fabs(scale.y) * kSlamDrop};
  strikeSize = {strikeWidth, strikeLength};
  DestroyStrikeObject();
  ZEK::GameObject* box = MakeStrikeObject(strikePos, strikeSize);
  if (!box) return;
  owner->AddChild(box);
  auto* boxTransform = box->GetComponent<ZEK::TransformComp>();
  boxTransform->Start();
  boxTransform->SetPosition({strikePos.x, strikePos.y, 0.0f});
  boxTransform->SetScale(strikeSize);
  // The box hurts from the moment the axe meets the ground, not while it is still raised.
  if (strikeTimer < strikeDuration / 2.0f) return;
  if (auto* boxCollider = box->GetComponent<ZEK::ICollider>()) boxCollider->Start();
}

// From half the strike's time to its end the box lengthens downwards by a step per frame
// (its top edge stays) until it passes the greatest length.
void BossBehavior::GrowStrike() {
  const bool inWindow = strikeTimer >= strikeDuration / 2.0f && strikeTimer <= strikeDuration;
  if (!inWindow || !(faceLeft || faceRight)) return;
  if (std::fabs(strikeLength) > strikeMaxLength) {
    strikeDone = true;
    return;
  }
  strikeLength -= strikeGrowth;
  strikePos.y -= strikeGrowth / 2.0f;
  if (auto* boxTransform = strikeObject.Component<ZEK::TransformComp>()) {
    boxTransform->SetScale({strikeWidth, strikeLength});
    boxTransform->SetPosition({strikePos.x, strikePos.y, 0.0f});
  }
}

ZEK::GameObject* BossBehavior::MakeStrikeObject(const ZEK::Vector2& position, const ZEK::Vector2& size) {
  ZEK::GameObject* box =
      ZEK::CreateSpriteObject(mainSpace, "BasicAttack", {position.x, position.y, 0.0f}, size, 0.0f, kStrikeTexture);
  auto* boxCollider = box->AddComponent<ZEK::ICollider>();
  if (boxCollider) {
    boxCollider->SetName("Collider");
    boxCollider->SetCollisionId("Axe");
    boxCollider->shape = ZEK::kShapeAABB;
    boxCollider->isGhost = true;
  }
  box->SetVisible(false);
  strikeObject = ZEK::ObjectHandle(box);
  return box;
}
