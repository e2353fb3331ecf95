/*
 * Runs the satyr on two state machines: one chooses the behaviour, from strolling through the
 * charge to recovery, hit and death, the other decides whether the body steers. Behaviour states
 * write moveTarget and moveSpeed and then request steering or holding. toTarget carries the roll's
 * direction from EnterRoll to EnterRecover, and actionTimer runs on from the laugh into the roll.
 * While rolling, the velocity is cut to the nearest obstacle each tick, and the collision that
 * follows requests the recovery.
 */
#include "Game/Enemies/SatyrBehavior.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioVoice.h"
#include "Engine/Json.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Inspectors.h"
#include "Platform/Random.h"

namespace {

constexpr const char* kLaughSound = ".\\data\\Sounds\\Troll01_Laugh1.mp3";
constexpr const char* kRollingSound = ".\\data\\Sounds\\satyr_rolling.mp3";
constexpr const char* kDeathCry = ".\\data\\Sounds\\Troll01_Death3.mp3";

// What ends a roll.
bool StopsRoll(const std::string& id) {
  return id == "Wall" || id == "prop" || id == "Door" || id == "Breakable" || id == "Player";
}

// Half the extents of the axis-aligned box around a collider's (possibly turned) box.
ZEK::Vector2 HalfExtents(const ZEK::TransformRecord& box) {
  // A box of 100 by 20 turned by 90 degrees has c = 0 and s = 1, which gives half extents of 10
  // and 50. The absolute values keep the result positive for mirrored boxes, whose scale is
  // negative.
  const float c = std::fabs(std::cos(box.rotation)), s = std::fabs(std::sin(box.rotation));
  const float w = std::fabs(box.scale.x) * 0.5f, h = std::fabs(box.scale.y) * 0.5f;
  return {w * c + h * s, w * s + h * c};
}

// The fraction of step at which a box of half size `half` moving from start enters the box
// (centre, extent); 1 or more when it does not within the step, or when it starts inside.
float EntryFraction(ZEK::Vector2 start, ZEK::Vector2 step, ZEK::Vector2 centre, ZEK::Vector2 extent) {
  // Each axis gives the span of the step during which the boxes overlap on it, and the spans are
  // intersected in enter and leave. Starting 100 left of the centre with a step of 200 and a reach
  // of 20, the x span is 0.4 to 0.6, so the entry is at 0.4.
  float enter = 0.0f, leave = 1.0f;
  const float origin[2] = {start.x - centre.x, start.y - centre.y};
  const float delta[2] = {step.x, step.y};
  const float reach[2] = {extent.x, extent.y};
  bool inside = true;
  for (int axis = 0; axis < 2; ++axis) {
    inside = inside && std::fabs(origin[axis]) < reach[axis];
    // No movement on this axis: dividing would fail, and the overlap on it cannot change. Either
    // it rules out a meeting for the whole step or it sets no limit.
    if (delta[axis] == 0.0f) {
      if (std::fabs(origin[axis]) >= reach[axis]) return 1.0f;
      continue;
    }
    float t0 = (-reach[axis] - origin[axis]) / delta[axis], t1 = (reach[axis] - origin[axis]) / delta[axis];
    // Moving in the negative direction meets the far side's value first, so the two are put in
    // order.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    // Also catches obstacles out of range: beyond the step's end enter exceeds the initial leave
    // of 1, and behind the start leave falls below the initial enter of 0.
    if (enter > leave) return 1.0f;
  }
  // From inside, enter would still be 0 and SweepRoll would cut the roll to 2 units a tick;
  // answering 1 lets the satyr roll out of a box it already overlaps.
  return inside ? 1.0f : enter;
}

}  // namespace

SatyrBehavior::SatyrBehavior() : RoomEnemyOf(20.0f, 10.0f) {
  hitTimer = 0.1f;
  machine.SetOwner(this);
  movementMachine.SetOwner(this);
  BuildMachines();
}

SatyrBehavior::~SatyrBehavior() { StopRollingVoice(); }

void SatyrBehavior::BuildMachines() {
  using S = SatyrBehavior;
  machine.AddState(kIdle, nullptr, &S::Idle, nullptr);
  machine.AddState(kHit, &S::EnterHit, &S::Hit, &S::ExitHit);
  machine.AddState(kWander, &S::EnterWander, &S::Wander, nullptr);
  machine.AddState(kDecide, nullptr, &S::Decide, nullptr);
  machine.AddState(kApproach, &S::EnterApproach, &S::Approach, &S::ExitApproach);
  machine.AddState(kLaugh, &S::EnterLaugh, &S::Laugh, nullptr);
  machine.AddState(kRoll, &S::EnterRoll, &S::Roll, &S::ExitRoll);
  machine.AddState(kRecover, &S::EnterRecover, &S::Recover, nullptr);
  machine.AddState(kDeath, &S::EnterDeath, &S::Fade, &S::ExitDeath);
  // Hold and arrived run no functions; they are ids that say the body is not being steered, and
  // Wander reads kArrived to end its stroll.
  movementMachine.AddState(kSteer, nullptr, &S::Steering, nullptr);
  movementMachine.AddState(kHold, nullptr, nullptr, nullptr);
  movementMachine.AddState(kArrived, nullptr, nullptr, nullptr);
}

void SatyrBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["DashVelocity"] = DashVelocity;
  out["DashDist"] = DashDist;
  out["RechargeTimer"] = recoveryTimer;
  out["Damage"] = Damage;
}

void SatyrBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  DashVelocity = ZEK::ReadFloat(in, "DashVelocity", DashVelocity);
  Damage = ZEK::ReadFloat(in, "Damage", Damage);
}

void SatyrBehavior::Inspect() {
  InspectFloat("damage to player", &Damage);
  InspectFloat("DashVelocity", &DashVelocity);
  InspectFloat("DashDist", &DashDist);
  InspectFloat("RechargeTimer", &recoveryTimer);
  RemoveComponentButton(this);
}

void SatyrBehavior::OnLevelStart() {
  LookUp();
  JoinDirector(JoinOrder::AppendFirst);
  // The movement machine begins first because EnterWander sends it a request.
  movementMachine.Begin(kHold);
  machine.Begin(kWander);
}

void SatyrBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!event || !IsOwn(*event)) return;
  // A dead satyr stays dead: only a living one bounces into its recovery.
  if (StopsRoll(event->other->collisionId) && !dead) {
    // EnterRecover uses this flag to tell a contact from a roll that ran out of time. The state is
    // not checked, so a strolling satyr that touches a wall recovers too.
    bounced = true;
    RequestState(kRecover);
  }
  TakeHits(*event, {});
}

void SatyrBehavior::Shutdown() {
  StopRollingVoice();
  RoomEnemy::Shutdown();
}

// --- Strolling ---------------------------------------------------------------------

void SatyrBehavior::Idle() { RequestState(kWander); }

void SatyrBehavior::EnterWander() {
  // Each offset lies between -200 and 200: a draw of a quarter of kRandomMax gives 0.25 * 400 -
  // 200 = -100. The target is relative to where the satyr stands now, so its strolls can drift
  // away from where it began.
  const float dx = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  const float dy = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  moveTarget = Position() + ZEK::Vector2{dx, dy};
  moveSpeed = wanderSpeed;
  RequestMovement(kSteer);
}

void SatyrBehavior::Wander() {
  wanderTimer += FrameTime();
  if (PlayerDistance() < detectDistance) {
    RequestState(kDecide);
    RequestMovement(kHold);
  }
  // The time limit ends a stroll that has not arrived. Idle requests kWander again on its next
  // tick, which draws a new target.
  if (movementMachine.CurrentId() == kArrived || wanderTimer > 5.0f) {
    wanderTimer = 0.0f;
    RequestState(kIdle);
  }
}

void SatyrBehavior::Decide() {
  // A permission already held is kept and not asked for again. After a refusal the satyr goes
  // through idle to wandering, and comes back here to ask again while the player is near.
  if (!attackPermission) attackPermission = AskToAttack();
  RequestState(attackPermission ? kApproach : kIdle);
}

// --- The charge ----------------------------------------------------------------------

void SatyrBehavior::EnterApproach() {
  RaiseAlertMark();
  moveSpeed = approachSpeed;
  RequestMovement(kSteer);
}

void SatyrBehavior::Approach() {
  MoveAlertMark(100.0f);
  const ZEK::Vector2 at = Position();
  rememberedSlot = EnemyDirector::Nearest(SlotsAroundPlayer(EnemyDirector::Slots::kFlank), at.x, at.y);
  moveTarget = PlayerPosition();
  toTarget = {moveTarget.x - at.x, moveTarget.y - at.y, 0.0f};
  // Without a player the distance counts as detectDistance, so the next line sends the satyr back
  // to strolling.
  const float distance = PlayerTransform() ? toTarget.Length() : detectDistance;
  if (distance >= detectDistance) RequestState(kWander);
  if (distance > attackDistance) return;
  // Close enough but without a permission, the satyr keeps walking at the player and asks again
  // each tick.
  if (attackPermission)
    RequestState(kLaugh);
  else
    attackPermission = AskToAttack();
}

void SatyrBehavior::ExitApproach() { DropAlertMark(); }

void SatyrBehavior::EnterLaugh() {
  actionTimer = 0.0f;
  PlaySound(kLaughSound);
  RequestMovement(kHold);
}

void SatyrBehavior::Laugh() {
  actionTimer += FrameTime();
  if (actionTimer >= 3.0f) {
    RequestState(kRoll);
    return;
  }
  SlotsAroundPlayer(EnemyDirector::Slots::kMelee);
  rememberedSlot = PlayerPosition();
  Face(rememberedSlot.x - Position().x);
  SetVelocity({});
}

void SatyrBehavior::EnterRoll() {
  RequestMovement(kHold);
  const ZEK::TransformComp* p = PlayerTransform();
  const ZEK::Vector3 from = transform ? transform->world.translation : ZEK::Vector3{};
  // The aim is taken once, so a player who moves afterwards can dodge the roll. Without a player
  // the direction is zero and Roll sets no velocity.
  toTarget = p ? p->world.translation - from : ZEK::Vector3{};
  // Any earlier loop must stop before its pointer is overwritten, or nothing here could stop it
  // later.
  StopRollingVoice();
  if (ZEK::AudioVoice* voice = PlaySound(kRollingSound)) {
    voice->SetLooping(true);
    rollingVoice = voice;
    rollingChannel = voice->channel;
  }
}

void SatyrBehavior::Roll() {
  attackPermission = AskToAttack();
  if (EnemyDirector* director = Director()) GiveBackPermission(director->flankSlots);
  actionTimer += FrameTime();
  const float length = toTarget.Length();
  // Set to full speed on each tick, since SweepRoll may have shortened the last one, and before
  // the sweep, which reads this velocity. A zero direction is not divided by its length.
  SetVelocity(length > 0.0f ? ZEK::Vector2{toTarget.x, toTarget.y} * (DashVelocity / length) : ZEK::Vector2{});
  SweepRoll();
  // The timer was zeroed when the laugh began and the laugh took 3 s of it, so a roll that meets
  // nothing lasts about 3 s.
  if (actionTimer > 6.0f) {
    attackPermission = false;
    RequestState(kRecover);
  }
}

void SatyrBehavior::ExitRoll() { StopRollingVoice(); }

void SatyrBehavior::SweepRoll() {
  ZEK::CollisionSystem* collisions = ZEK::CollisionSystem::Existing();
  auto* own = owner ? owner->GetComponent<ZEK::ICollider>() : nullptr;
  if (!collisions || !body || !transform) return;
  const float dt = FrameTime();
  // The distance covered in this frame: at a speed of 45000 and 60 frames a second it is 750 units
  // times the drag factor, far more than a wall's thickness may be.
  const ZEK::Vector2 step = body->velocity * (dt * body->drag);
  const float length = step.Length();
  if (length <= 0.0f) return;
  const ZEK::TransformRecord& self = own ? own->box.world : transform->world;
  const ZEK::Vector2 half = HalfExtents(self);
  const std::string group = own ? own->collisionId : "SatyrCol";
  float first = 1.0f;
  for (const auto* list : {&collisions->StaticColliders(), &collisions->DynamicColliders()})
    for (const ZEK::ICollider* other : *list) {
      if (other == own || !other->enabled || !other->active || !StopsRoll(other->collisionId)) continue;
      if (collisions->GetPolicy(group, other->collisionId) == ZEK::kPolicyIgnore) continue;
      // Growing the obstacle by the satyr's own half size lets the satyr be swept as a point: half
      // widths of 50 and 20 meet when the centres are 70 apart.
      const ZEK::Vector2 extent = HalfExtents(other->box.world) + half;
      first = std::min(first, EntryFraction(self.position, step, other->box.world.position, extent));
    }
  if (first >= 1.0f) return;
  // Just into the obstacle, so the collision pass meets it and the satyr bounces.
  const float travel = std::min(length, first * length + 2.0f);
  // A step of 750 blocked at 0.4 may travel 0.4 * 750 + 2 = 302 units, so the velocity is scaled
  // by about 0.403. The minimum above keeps the extra 2 units from lengthening the step.
  body->velocity *= travel / length;
}

void SatyrBehavior::EnterRecover() {
  recoveryTimer = 0.0f;
  const float length = toTarget.Length();
  const ZEK::Vector2 n = length > 0.0f ? ZEK::Vector2{toTarget.x, toTarget.y} * (1.0f / length) : ZEK::Vector2{};
  // After a contact the satyr is thrown straight back; after a roll that timed out it drifts on
  // with y mirrored. For the direction (0.6, 0.8) that is (-180, -240) or (54, -72).
  SetVelocity(bounced ? ZEK::Vector2{-n.x * 300.0f, -n.y * 300.0f} : ZEK::Vector2{n.x * 90.0f, -n.y * 90.0f});
  bounced = false;
  StopRollingVoice();
}

void SatyrBehavior::Recover() {
  recoveryTimer += FrameTime();
  if (recoveryTimer > 2.0f) RequestState(kWander);
}

// --- The rolling loop ----------------------------------------------------------------

ZEK::AudioVoice* SatyrBehavior::RollingVoice() const {
  // The voice may have moved on to another sound since, so the pointer alone is not enough: its
  // channel must still be the one noted when the loop began.
  return rollingVoice && rollingChannel && rollingVoice->channel == rollingChannel ? rollingVoice : nullptr;
}

void SatyrBehavior::StopRollingVoice() {
  if (ZEK::AudioVoice* voice = RollingVoice()) voice->Stop();
  // Forgotten whether or not it was stopped, so the several callers may follow one another: a
  // second call finds no voice.
  rollingVoice = nullptr;
  rollingChannel = {};
}

// --- Hit and death -----------------------------------------------------------------

void SatyrBehavior::EnterHit() { TakeDamage(); }

void SatyrBehavior::Hit() {
  if (HitTick()) {
    SetVelocity({});
    RequestState(kApproach);
  }
  // Checked on each tick of the hit state, not only on the one that ends it.
  DieWhenSpent(kDeath);
}

void SatyrBehavior::EnterDeath() {
  BeginDeath();
  SetVelocity({});
  StopRollingVoice();
  PlaySound(kDeathCry);
  // Fade still runs after this, so the collider goes off now to keep the fading body out of
  // collisions.
  if (auto* collider = owner ? owner->GetComponent<ZEK::ICollider>() : nullptr) collider->SetEnabled(false);
  DropCurrency();
  RequestMovement(kHold);
}
