/*
 * Runs a flying enemy with two state machines side by side: the behaviour machine decides, the
 * movement machine carries out. They meet in moveTarget, moveSpeed and RequestMovement. Out of
 * combat the fury alternates between kHop and kPause; seeing the player leads to kAlert, where it
 * waits for attackPermission, and then into the round of kApproach, kAttack and kWait. A hit leads
 * to kHit, and from there back to kWait or on to kDeath. The constructor registers the states, and
 * OnLevelStart begins both machines.
 */
#include "Game/Enemies/FuriesBehavior.h"

#include <imgui.h>

#include <cmath>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"
#include "Platform/Random.h"

namespace {

using Fury = FuriesBehavior;

// Every key but the integer "changeDirCounter".
constexpr FloatKey<Fury> kKeys[] = {
    {"AttackDist", &Fury::AttackDist},
    {"DetectDist", &Fury::DetectDist},
    {"WanderSpeed", &Fury::WanderSpeed},
    {"FollowSpeed", &Fury::FollowSpeed},
    {"IdleTime", &Fury::IdleTime},
    {"FollowPlayerTime", &Fury::FollowPlayerTime},
    {"WanderTime", &Fury::WanderTime},
    {"DetectTime", &Fury::DetectTime},
    {"AttackSpeed", &Fury::AttackSpeed},
    {"AttackOnkTime", &Fury::AttackOnkTime},
    {"angleMin", &Fury::angleMin},
    {"angleMax", &Fury::angleMax},
    {"distanceMin", &Fury::distanceMin},
    {"distanceMax", &Fury::distanceMax},
    {"WaitTime", &Fury::WaitTime},
    {"AttackTime", &Fury::AttackTime},
    {"HitTime", &Fury::HitTime},
    {"DieTime", &Fury::DieTime},
    {"KnockbackDistanceX", &Fury::KnockbackDistanceX},
    {"KnockbackDistanceY", &Fury::KnockbackDistanceY},
};

}  // namespace

FuriesBehavior::FuriesBehavior() : RoomEnemyOf(15.0f, 0.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
  BuildMachines();
}

// Each state takes its entering, per-frame and leaving method, null where there is nothing to do.
// kStop acts only on entry and kArrived not at all.
void FuriesBehavior::BuildMachines() {
  using F = FuriesBehavior;
  machine.AddState(kPause, &F::EnterPause, &F::Pause, nullptr);
  machine.AddState(kHop, &F::EnterHop, &F::Hop, nullptr);
  machine.AddState(kAlert, &F::EnterAlert, &F::Alert, &F::ExitAlert);
  machine.AddState(kAttack, &F::EnterAttack, &F::Attack, &F::ExitAttack);
  machine.AddState(kApproach, &F::EnterApproach, &F::Approach, nullptr);
  machine.AddState(kWait, &F::EnterWait, &F::Wait, nullptr);
  machine.AddState(kHit, &F::EnterHit, &F::Hit, &F::ExitHit);
  machine.AddState(kDeath, &F::EnterDeath, &F::Fade, &F::ExitDeath);
  movementMachine.AddState(kSteer, nullptr, &F::Steering, nullptr);
  movementMachine.AddState(kStop, &F::StopMoving, nullptr, nullptr);
  movementMachine.AddState(kArrived, nullptr, nullptr, nullptr);
}

void FuriesBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Fury>(out, *this, kKeys);
  out["changeDirCounter"] = changeDirCounter;
}

void FuriesBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Fury>(in, *this, kKeys);
  changeDirCounter = ZEK::ReadInt(in, "changeDirCounter", changeDirCounter);
}

// moveSpeed is copied when a state is entered, so an edited wander or follow speed takes effect
// with the next hop or approach, not in the current one.
void FuriesBehavior::Inspect() {
  InspectFloat("wait time in Idle", &IdleTime);
  InspectFloat("attack speed", &AttackSpeed);
  InspectFloat("attack lifetime", &AttackOnkTime);
  InspectFloat("wander speed", &WanderSpeed);
  InspectFloat("follow speed", &FollowSpeed);
  InspectFloat("distance of detection", &DetectDist);
  InspectFloat("distance of attack", &AttackDist);
  ImGui::InputInt("changing direction counter", &changeDirCounter, 1, 100);
  ImGui::NewLine();
  InspectFloat("zig zag angle min", &angleMin);
  InspectFloat("zig zag angle max", &angleMax);
  InspectFloat("zig zag distance min", &distanceMin);
  InspectFloat("zig zag distance max", &distanceMax);
  ImGui::InputFloat("Die Time", &DieTime, 0.0f, 0.0f, "%.3f");
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void FuriesBehavior::OnLevelStart() {
  LookUp();
  JoinDirector(JoinOrder::AskFirst);
  // The first hop is drawn twice: its movement request is lost to the movement start.
  machine.Begin(kHop);
  movementMachine.Begin(kStop);
  // Both draws count: on a new fury the first goes down and the second up, so the first hop really
  // flown goes up and hopCount already stands at 2.
  machine.Begin(kHop);
}

void FuriesBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!event || !IsOwn(*event)) return;
  TakeHits(*event, {.shieldPushes = true, .shieldHurts = false, .chargeShakes = true});
  // A wall breaks off even an approach or an attack. The dead are excepted because the request
  // would lead them out of kDeath.
  if (event->other->collisionId == "Wall" && !dead) RequestState(kPause);
}

// --- The zig-zag -------------------------------------------------------------------

void FuriesBehavior::EnterPause() {
  pauseTimer = 0.0f;
  RequestMovement(kStop);
}

void FuriesBehavior::Pause() {
  pauseTimer += FrameTime();
  if (pauseTimer >= IdleTime) RequestState(kHop);
  if (SeesPlayer()) RequestState(kAlert);
}

void FuriesBehavior::EnterHop() {
  // Both draws cover their whole range, ends included. Halfway draws with the default ranges give
  // length 90 and angle 45 degrees, so dx and dy are about 63.6 each; the last factor turns
  // degrees into radians.
  const float length =
      distanceMin + static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * (distanceMax - distanceMin);
  const float angle =
      (angleMin + static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * (angleMax - angleMin)) * 0.017453292f;
  float dx = std::cos(angle) * length, dy = std::sin(angle) * length;
  hopCount += 1;
  // The vertical direction flips with each hop, which makes the zig-zag; dy is negated only on the
  // downward ones.
  if (goDown) {
    dy = -dy;
    goDown = false;
    goUp = true;
  } else if (goUp) {
    goDown = true;
    goUp = false;
  }
  if (goLeft) dx = -dx;
  // Tested after dx is set, so the turn shows from the next hop on: with 5, draws 1 to 5 go right
  // and 6 to 10 left. A counter of 0 never matches, as hopCount is at least 1 here, and the fury
  // keeps its horizontal direction.
  if (hopCount == changeDirCounter) {
    hopCount = 0;
    if (goLeft) {
      goLeft = false;
      goRight = true;
    } else if (goRight) {
      goLeft = true;
      goRight = false;
    }
  }
  // Kept twice: the movement steers to moveTarget, which Approach overwrites, while Hop measures
  // its arrival against hopTarget.
  hopTarget = moveTarget = Position() + ZEK::Vector2{dx, dy};
  moveSpeed = WanderSpeed;
  RequestMovement(kSteer);
}

void FuriesBehavior::Hop() {
  if (SeesPlayer()) RequestState(kAlert);
  // Arrival is a radius, not an exact point; the default hops are at least 60 long, so none is
  // over as it starts.
  if (DistanceTo(hopTarget) <= 20.0f) RequestState(kPause);
}

// --- Combat ------------------------------------------------------------------------

void FuriesBehavior::EnterAlert() {
  RaiseAlertMark();
  alertTimer = 0.0f;
}

void FuriesBehavior::Alert() {
  alertTimer += FrameTime();
  MoveAlertMark(80.0f);
  if (alertTimer < DetectTime) return;
  // Once DetectTime is over, this asks again each frame until the permission is granted. The grant
  // is acted on in the next update, which picks the attack at once within AttackDist and the
  // approach beyond it.
  if (attackPermission)
    RequestState(PlayerDistance() > AttackDist ? kApproach : kAttack);
  else
    attackPermission = AskToAttack();
}

void FuriesBehavior::ExitAlert() { DropAlertMark(); }

void FuriesBehavior::EnterApproach() {
  moveSpeed = FollowSpeed;
  RequestMovement(kSteer);
}

void FuriesBehavior::Approach() {
  if (!PlayerTransform()) return;
  const ZEK::Vector2 at = Position();
  // Chosen anew each frame, so the target follows the player and may switch to another flank
  // position.
  rememberedSlot = EnemyDirector::Nearest(SlotsAroundPlayer(EnemyDirector::Slots::kFlank), at.x, at.y);
  moveTarget = rememberedSlot;
  const float d = DistanceTo(rememberedSlot);
  // Both limits measure the way to the flank position, not to the player. With the defaults, 90
  // starts the attack, 150 flies on and 200 returns to wandering.
  if (d <= AttackDist)
    RequestState(kAttack);
  else if (d >= DetectDist)
    RequestState(kHop);
}

void FuriesBehavior::EnterWait() {
  waitTimer = 0.0f;
  RequestMovement(kStop);
}

void FuriesBehavior::Wait() {
  waitTimer += FrameTime();
  if (waitTimer >= WaitTime) RequestState(kApproach);
}

void FuriesBehavior::EnterAttack() {
  attackTimer = 0.0f;
  // The movement machine runs on by itself, so without this stop a fury coming from the approach
  // would keep flying to its last target while it throws.
  RequestMovement(kStop);
}

void FuriesBehavior::Attack() {
  attackTimer += FrameTime();
  // The feather leaves halfway through the attack, at 0.5 s by default, and the flag keeps it to
  // one. The test stands before the return below, so a long frame that skips past AttackTime still
  // throws.
  if (attackTimer >= AttackTime * 0.5f && !featherThrown) {
    featherThrown = true;
    ThrowFeather();
  }
  if (attackTimer < AttackTime) return;
  if (EnemyDirector* director = Director()) GiveBackPermission(director->flankSlots);
  attackPermission = false;
  RequestState(kWait);
}

// Cleared on leaving, so an attack cut short by a hit does not cost the next one its feather.
void FuriesBehavior::ExitAttack() { featherThrown = false; }

// A "featherAttack" 50 units out towards the player; it aims itself.
void FuriesBehavior::ThrowFeather() {
  if (!transform) return;
  const ZEK::Vector2 d = PlayerPosition() - Position();
  const float length = d.Length();
  // Avoids a division by zero when the fury is right on the player; the feather then starts at the
  // fury's own position. Otherwise a player 30 right and 40 up gives (0.6, 0.8) and a start 30
  // right and 40 up.
  const ZEK::Vector2 direction = std::fabs(length) < 1e-5f ? ZEK::Vector2{} : d * (1.0f / length);
  const ZEK::Vector3 at = transform->world.translation + ZEK::Vector3{direction.x * 50.0f, direction.y * 50.0f, 0.0f};
  ZEK::GameObject* feather = ZEK::ArchetypeManager::Get()->InstantiateAt(MainSpace(), at, "featherAttack");
  // Run by hand so that the feather aims now; until its level start its direction is zero.
  if (auto* flight = feather ? feather->GetComponent<furyAttack>() : nullptr) flight->OnLevelStart();
}

// --- Hit and death -----------------------------------------------------------------

void FuriesBehavior::EnterHit() {
  hitPending = false;
  RequestMovement(kStop);
  TakeDamage();
}

void FuriesBehavior::Hit() {
  if (HitTick()) {
    // Clears the speed left over from the hit, so the fury does not drift into its wait.
    SetVelocity({});
    RequestState(kWait);
  }
  DieWhenSpent(kDeath);
}

void FuriesBehavior::EnterDeath() {
  BeginDeath();
  DropAlertMark();
  DropCurrency();
  RequestMovement(kStop);
}
