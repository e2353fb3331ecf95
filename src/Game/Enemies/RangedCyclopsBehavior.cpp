/*
 * Drives an enemy that watches for the player, keeps a ranged place beside it and fires a laser
 * made of two sprites. The behaviour machine decides and the movement machine steers; they meet in
 * moveTarget and moveSpeed, which the chase and stroll states write and Steer reads. Enter
 * functions reset timers and pick the movement state, and updates request the next behaviour. Two
 * members carry history between states: strolling chooses what follows a wait, lastActivity what
 * follows a hit. An attack builds tip, beam and growth in that order, each step working from
 * positions the earlier ones left.
 */
#include "Game/Enemies/RangedCyclopsBehavior.h"

#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"
#include "Game/Player/Progression.h"
#include "Platform/Random.h"

namespace {

using Cyclops = RangedCyclopsBehavior;

// One table serves both saving and loading, so the two cannot drift apart. The strings are the
// stored names: renaming one makes existing data miss its field. Inspect lists its fields
// separately, so a new tunable needs an entry in both places.
constexpr FloatKey<Cyclops> kKeys[] = {
    {"AttackDist", &Cyclops::AttackDist},
    {"DetectDist", &Cyclops::DetectDist},
    {"WanderSpeed", &Cyclops::WanderSpeed},
    {"FollowSpeed", &Cyclops::FollowSpeed},
    {"RunAwaySpeed", &Cyclops::RunAwaySpeed},
    {"IdleTime", &Cyclops::IdleTime},
    {"FollowPlayerTime", &Cyclops::FollowPlayerTime},
    {"WanderTime", &Cyclops::WanderTime},
    {"DetectTime", &Cyclops::DetectTime},
    {"WaitTime", &Cyclops::WaitTime},
    {"AttackTime", &Cyclops::AttackTime},
    {"HitTime", &Cyclops::HitTime},
    {"DieTime", &Cyclops::DieTime},
    {"KnockbackDistanceX", &Cyclops::KnockbackDistanceX},
    {"KnockbackDistanceY", &Cyclops::KnockbackDistanceY},
    {"Damage", &Cyclops::Damage},
};

}  // namespace

// Starts with 15 health and 10 damage; a stored "Damage" replaces the second, and the level start
// then scales it.
RangedCyclopsBehavior::RangedCyclopsBehavior() : RoomEnemyOf(15.0f, 10.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
  BuildMachines();
}

void RangedCyclopsBehavior::BuildMachines() {
  using C = RangedCyclopsBehavior;
  machine.AddState(kIdle, &C::EnterIdle, &C::Idle, nullptr);
  machine.AddState(kRunAway, &C::EnterRunAway, &C::ChaseSlot, nullptr);
  machine.AddState(kWander, &C::EnterWander, &C::Wander, nullptr);
  machine.AddState(kAlert, &C::EnterAlert, &C::Alert, &C::ExitAlert);
  machine.AddState(kAttack, &C::EnterAttack, &C::Attack, &C::ExitAttack);
  machine.AddState(kFollow, &C::EnterFollow, &C::Follow, nullptr);
  machine.AddState(kWait, &C::EnterWait, &C::Wait, nullptr);
  machine.AddState(kHit, &C::EnterHit, &C::Hit, &C::ExitHit);
  machine.AddState(kDeath, &C::EnterDeath, &C::Death, &C::ExitDeath);
  // Only kSteer has an update. kHold and kArrived leave the body's velocity as it was last set,
  // which is how a knockback survives while the machine holds; a state that must stand still has
  // to zero the velocity itself.
  movementMachine.AddState(kSteer, nullptr, &C::Steering, nullptr);
  movementMachine.AddState(kHold, nullptr, nullptr, nullptr);
  movementMachine.AddState(kArrived, nullptr, nullptr, nullptr);
}

void RangedCyclopsBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Cyclops>(out, *this, kKeys);
}

void RangedCyclopsBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Cyclops>(in, *this, kKeys);
}

void RangedCyclopsBehavior::Inspect() {
  InspectFloat("damage to player", &Damage);
  InspectFloat("wander speed", &WanderSpeed);
  InspectFloat("follow speed", &FollowSpeed);
  InspectFloat("flee speed", &RunAwaySpeed);
  InspectFloat("distance of detection", &DetectDist);
  InspectFloat("distance of attack", &AttackDist);
  InspectFloat("time following player", &FollowPlayerTime);
  InspectFloat("wait time in Idle", &IdleTime);
  InspectFloat("time wandering", &WanderTime);
  InspectFloat("from detect to attack", &DetectTime);
  InspectFloat("time in attack", &AttackTime);
  InspectFloat("time in waiting", &WaitTime);
  InspectFloat("time in hit state", &HitTime);
  InspectFloat("time dying", &DieTime);
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void RangedCyclopsBehavior::OnLevelStart() {
  // LookUp comes first because JoinDirector reaches the director through the room handle it fills.
  LookUp();
  JoinDirector(JoinOrder::AppendOnly);
  ScaleDamage(LoadGameLevel());
  movementMachine.Begin(kHold);
  machine.Begin(kIdle);
}

void RangedCyclopsBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  // The default rules apply: a "Shield" contact does nothing to this enemy, while a shield charge
  // hurts it and shakes the camera.
  if (event) TakeHits(*event, {});
}

namespace {

constexpr const char* kRoar = ".\\data\\Sounds\\SmallCreature3_Roar1.mp3";
constexpr const char* kDeathCry = ".\\data\\Sounds\\SmallCreature1_Death1.mp3";
// The figure's eye, in the attack's lean, above its origin in shares of its height; the
// figure's feet stand 35 below the origin.
constexpr float kEyeLift = 0.57f, kFeetBelowOrigin = 35.0f;

}  // namespace

bool RangedCyclopsBehavior::PlayerLevel() const {
  // Without a player the answer is false, so neither Idle nor ChaseSlot can raise an alert.
  if (!PlayerTransform()) return false;
  const float y = Position().y, playerY = PlayerPosition().y;
  return playerY >= y - 20.0f && playerY <= y + 40.0f;
}

// --- Watching, keeping distance and strolling ------------------------------------------

void RangedCyclopsBehavior::EnterIdle() { lastActivity = kWasIdle; }

void RangedCyclopsBehavior::Idle() {
  if (PlayerLevel() && PlayerDistance() < DetectDist) RequestState(kAlert);
}

// Shares ChaseSlot with the follow state but has no time limit. It leaves lastActivity alone, so a
// hit taken on the run back leads to a wait instead of another run.
void RangedCyclopsBehavior::EnterRunAway() {
  strolling = false;
  moveSpeed = RunAwaySpeed;
  RequestMovement(kSteer);
}

void RangedCyclopsBehavior::EnterFollow() {
  followTimer = 0.0f;
  strolling = false;
  moveSpeed = FollowSpeed;
  RequestMovement(kSteer);
  lastActivity = kWasFollowing;
}

void RangedCyclopsBehavior::Follow() {
  followTimer += FrameTime();
  if (followTimer >= FollowPlayerTime) RequestState(kWander);
  // Runs after the timeout check, so on a frame where both apply the alert is requested after the
  // stroll.
  ChaseSlot();
}

void RangedCyclopsBehavior::ChaseSlot() {
  if (!PlayerTransform()) return;
  const ZEK::Vector2 at = Position();
  // Chosen afresh each frame because the places move with the player. The value is kept unrounded,
  // since GiveBackPermission later looks for an exactly equal slot.
  rememberedSlot = EnemyDirector::Nearest(SlotsAroundPlayer(EnemyDirector::Slots::kRanged), at.x, at.y);
  moveTarget = rememberedSlot;
  if (PlayerLevel() && DistanceTo(rememberedSlot) < 20.0f) RequestState(kAlert);
}

void RangedCyclopsBehavior::EnterWander() {
  // The timer restarts only for a new stroll. Returning from a wait between legs finds strolling
  // still true, so all legs share one WanderTime, and the waits do not count towards it.
  if (!strolling) wanderTimer = 0.0f;
  strolling = true;
  // Maps the draw to an offset from -200 to 200 on each axis: 0 gives -200, half of kRandomMax
  // gives 0, kRandomMax gives 200.
  const float dx = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  const float dy = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  strollTarget = moveTarget = Position() + ZEK::Vector2{dx, dy};
  moveSpeed = WanderSpeed;
  RequestMovement(kSteer);
  lastActivity = kWasWandering;
}

void RangedCyclopsBehavior::Wander() {
  wanderTimer += FrameTime();
  // Unlike Idle, this looks at distance alone, so a player well above or below also raises the
  // alert.
  if (PlayerDistance() < DetectDist) RequestState(kAlert);
  if (wanderTimer >= WanderTime) {
    strolling = false;
    RequestState(kIdle);
  }
  // The same 20 units at which Steer reports arrival, so a leg ends here when the steering does.
  if (DistanceTo(strollTarget) <= 20.0f) RequestState(kWait);
}

void RangedCyclopsBehavior::EnterWait() {
  waitTimer = 0.0f;
  RequestMovement(kHold);
}

void RangedCyclopsBehavior::Wait() {
  waitTimer += FrameTime();
  // A wait inside a stroll starts the next leg; one after an attack or a hit finds strolling
  // cleared and goes back to following.
  if (waitTimer >= WaitTime) RequestState(strolling ? kWander : kFollow);
}

// --- The beam --------------------------------------------------------------------------

void RangedCyclopsBehavior::EnterAlert() {
  RaiseAlertMark();
  alertTimer = 0.0f;
  strolling = false;
  lastActivity = kWasAlert;
}

void RangedCyclopsBehavior::Alert() {
  alertTimer += FrameTime();
  MoveAlertMark(80.0f);
  // The distance to the player is not checked again: once alert, the cyclops stays so until it may
  // attack or is hit. Past DetectTime it asks once a frame while refused, and a grant is acted on
  // in the next frame.
  if (alertTimer < DetectTime) return;
  if (attackPermission)
    RequestState(kAttack);
  else
    attackPermission = AskToAttack();
}

void RangedCyclopsBehavior::ExitAlert() { DropAlertMark(); }

void RangedCyclopsBehavior::EnterAttack() {
  attackTimer = 0.0f;
  strolling = false;
  SetVelocity({});
  // Saved because GrowBeam changes beamLength, and the next attack has to begin at the starting
  // length again.
  savedBeamLength = beamLength;
  RequestMovement(kHold);
}

// With AttackTime at 1 the tip appears at 0.25 s, the beam at 0.33 s, growth starts at 0.5 s and
// the attack ends at 1 s. The flags make each part once, since the time conditions stay true on
// later frames.
void RangedCyclopsBehavior::Attack() {
  attackTimer += FrameTime();
  if (attackTimer >= AttackTime * 0.25f && !tipMade) {
    tipMade = true;
    MakeTip();
    PlaySound(kRoar);
  }
  if (attackTimer >= AttackTime / 3.0f && !beamMade) {
    beamMade = true;
    MakeBeam();
  }
  if (beam.IsAlive() && attackTimer >= AttackTime * 0.5f) GrowBeam();
  if (attackTimer < AttackTime) return;
  // Reached only when the attack runs its full time. After one cut short by a hit,
  // attackPermission stays true and the next alert attacks without asking.
  if (EnemyDirector* director = Director()) GiveBackPermission(director->rangedSlots);
  attackPermission = false;
  RequestState(kWait);
}

// Clears everything an attack leaves behind, including its side, so the next one chooses left or
// right afresh.
void RangedCyclopsBehavior::ExitAttack() {
  beamLength = savedBeamLength;
  tipMade = beamMade = beamLeft = beamRight = false;
  DestroyHeld(beam);
  DestroyHeld(tip);
}

ZEK::GameObject* RangedCyclopsBehavior::MakeBeamPart(const char* name, const char* texture, const ZEK::Vector3& at,
                                                     const ZEK::Vector2& size, bool ghost) {
  ZEK::GameObject* part = ZEK::CreateSpriteObject(MainSpace(), name, at, size, 0.0f, texture);
  auto* collider = part->AddComponent<ZEK::ICollider>();
  owner->AddChild(part);  // its transform keeps world values: it does not follow the cyclops
  collider->SetName("Collider");
  collider->SetCollisionId("Beam");
  collider->isGhost = ghost;
  // The sprite sits at eye height, so the collider is shifted down by the same amount to stay on
  // the cyclops's origin line. For a height of 100 the sprite is 57 up and the collider 57 below
  // it.
  collider->offsetPosY = -EyeLift();
  collider->Start();
  if (auto* orderer = part->AddComponent<ZEK::ZOrderer>()) {
    orderer->SetName("ZOrderer");
    // Measured down from the sprite: at a height of 100 that is 57 to the origin, 35 more to the
    // feet, and 1 to sort in front, 93 in all.
    orderer->feet = EyeLift() + kFeetBelowOrigin + 1.0f;  // on the cyclops's feet line, just in front
    orderer->isStatic = false;                            // it is placed after it is made, and moves
    orderer->Initialize();
    orderer->Start();
    orderer->OnLevelStart();
  }
  return part;
}

float RangedCyclopsBehavior::EyeLift() const {
  return transform ? std::fabs(transform->world.scale.y) * kEyeLift : 0.0f;
}

void RangedCyclopsBehavior::MoveHeld(const ZEK::ObjectHandle& part, float x, float y) {
  // The depth stays the orderer's.
  if (auto* t = part.Component<ZEK::TransformComp>()) t->SetPosition({x, y, t->world.translation.z});
}

void RangedCyclopsBehavior::MakeTip() {
  if (!transform || !owner) return;
  const ZEK::Vector2 at = Position() + ZEK::Vector2{0.0f, EyeLift()}, playerAt = PlayerPosition();
  const float scaleX = transform->world.scale.x;
  // A positive x scale faces left and a negative one right, so the cyclops is turned only when its
  // sign disagrees with the player's side.
  if (at.x > playerAt.x) {
    beamLeft = true;
    if (scaleX < 0.0f) Face(-1.0f);
  } else if (at.x < playerAt.x) {
    beamRight = true;
    if (scaleX > 0.0f) Face(1.0f);
  }
  tip = ZEK::ObjectHandle(MakeBeamPart("cyclopsAttackStart", ".\\data\\Images\\laserEnd.png",
                                       {tipPosition.x, tipPosition.y, 0.0f}, tipSize, false));
  auto* tipTransform = tip.Component<ZEK::TransformComp>();
  // Read after the turn, so halfCyclops carries the new facing's sign: positive for left, negative
  // for right. That is why the right-hand formula subtracts it. With the cyclops at x 500, 100
  // wide, and a tip 20 wide, the tip's centre lands at 440 on the left or 560 on the right.
  const float halfCyclops = transform->world.scale.x * 0.5f, halfTip = tipTransform->world.scale.x * 0.5f;
  if (beamLeft) {
    tipPosition = {at.x - (halfCyclops + halfTip), at.y};
    tipTransform->SetScale({-tipSize.x, tipSize.y});
  } else if (beamRight) {
    tipPosition = {at.x + (halfTip - halfCyclops), at.y};
    tipTransform->SetScale({tipSize.x, tipSize.y});
  }
  if (beamLeft || beamRight) MoveHeld(tip, tipPosition.x, tipPosition.y);
}

void RangedCyclopsBehavior::MakeBeam() {
  if (!transform || !owner) return;
  beamCentre = Position() + ZEK::Vector2{0.0f, EyeLift()};
  const float halfCyclops = transform->world.scale.x * 0.5f;
  if (beamLeft) {
    // The new beam is 1 wide, so the tip moves out by 1 to make room. In the example above the
    // beam covers 449 to 450 and the tip 429 to 449, touching without overlap.
    MoveHeld(tip, tipPosition.x - 1.0f, tipPosition.y);
    beamCentre.x -= halfCyclops + 0.5f;
  } else if (beamRight) {
    MoveHeld(tip, tipPosition.x + 1.0f, tipPosition.y);
    beamCentre.x += 0.5f - halfCyclops;
  }
  beam = ZEK::ObjectHandle(MakeBeamPart("cyclopsAttack", ".\\data\\Images\\laser.png",
                                        {beamCentre.x, beamCentre.y, 0.0f}, {1.0f, beamThickness}, true));
}

// The near end stays at the cyclops's edge; the far end and the tip move out by a step a frame.
void RangedCyclopsBehavior::GrowBeam() {
  // The limit is tested before the step, so the last step can pass it: from 1 in steps of 35 the
  // length reaches 596, grows once more to 631 and stops.
  if ((!beamLeft && !beamRight) || beamLength > beamMaximum) return;
  const float side = beamLeft ? -1.0f : 1.0f;
  beamLength += beamGrowth;
  if (auto* t = beam.Component<ZEK::TransformComp>()) t->SetScale({side * beamLength, beamThickness});
  // Scaling works about the centre, so moving it by half the growth keeps the near end still. From
  // 449.5 on the left, one step gives length 36 and centre 432, covering 414 to 450.
  beamCentre.x += side * beamGrowth * 0.5f;
  MoveHeld(beam, beamCentre.x, beamCentre.y);
  MoveHeld(tip, beamCentre.x + side * (beamLength * 0.5f + tipSize.x * 0.5f), beamCentre.y);
}

// --- Hit and death -----------------------------------------------------------------

void RangedCyclopsBehavior::EnterHit() {
  hitPending = false;
  strolling = false;
  // Holding stops Steering from overwriting the knockback velocity that TakeDamage sets.
  RequestMovement(kHold);
  TakeDamage();
}

void RangedCyclopsBehavior::Hit() {
  if (HitTick()) {
    SetVelocity({});
    // Run back only when it did something since the last hit; a second hit in a row only waits.
    const bool busy = lastActivity == kWasIdle || lastActivity == kWasWandering || lastActivity == kWasAlert ||
                      lastActivity == kWasFollowing;
    if (busy) lastActivity = kNoActivity;
    RequestState(busy ? kRunAway : kWait);
  }
  // Checked on every hit frame, not just the last, so a fatal hit need not wait for HitTime.
  // Coming last, it makes death the final request of the frame.
  DieWhenSpent(kDeath);
}

void RangedCyclopsBehavior::ExitHit() {
  Tint(1.0f, 1.0f, 1.0f, 1.0f);
  // Whatever state comes next must record its own activity, or a following hit only leads to a
  // wait.
  lastActivity = kNoActivity;
  hitPending = false;
}

void RangedCyclopsBehavior::EnterDeath() {
  RequestMovement(kHold);
  BeginDeath();
  PlaySound(kDeathCry);
  DestroyHeld(tip);
  DestroyHeld(beam);
  DropCurrency();
}

// The death runs at double speed; the fade at the usual one.
void RangedCyclopsBehavior::Death() { FadeOut(2.0f); }

void RangedCyclopsBehavior::ExitDeath() { dead = fading = false; }
