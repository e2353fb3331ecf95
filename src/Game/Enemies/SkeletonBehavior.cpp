/*
 * Drives the skeleton and its mini-boss form with a behaviour machine and a movement machine that
 * steers or stops the body. An ordinary fight goes from alert to following a melee slot,
 * attacking, waiting and following again; a hit interrupts it. The bone made in an attack is held
 * by handle and destroyed when the attack state is left. The mini-boss can also leave a hit for a
 * summoning state, which shows three shadows, puts skeletons in their places and lasts until those
 * are down.
 */
#include "Game/Enemies/SkeletonBehavior.h"

#include <imgui.h>

#include <cmath>
#include <utility>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"
#include "Game/Player/Progression.h"
#include "Platform/Random.h"

namespace {

// The keys every skeleton file holds, in the order they are written.
constexpr FloatKey<SkeletonBehavior> kKeys[] = {
    {"AttackDist", &SkeletonBehavior::AttackDist},
    {"DetectDist", &SkeletonBehavior::DetectDist},
    {"WanderSpeed", &SkeletonBehavior::WanderSpeed},
    {"FollowSpeed", &SkeletonBehavior::FollowSpeed},
    {"IdleTime", &SkeletonBehavior::IdleTime},
    {"WaitTime", &SkeletonBehavior::WaitTime},
    {"AttackTime", &SkeletonBehavior::AttackTime},
    {"HitTime", &SkeletonBehavior::HitTime},
    {"DieTime", &SkeletonBehavior::DieTime},
    {"KnockbackDistanceX", &SkeletonBehavior::KnockbackDistanceX},
    {"KnockbackDistanceY", &SkeletonBehavior::KnockbackDistanceY},
};

}  // namespace

SkeletonBehavior::SkeletonBehavior() : RoomEnemyOf(10.0f, 5.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
  BuildMachines();
}

void SkeletonBehavior::BuildMachines() {
  using S = SkeletonBehavior;
  movementMachine.AddState(kMoveTo, nullptr, &S::Steering, nullptr);
  // Stopping acts once, on entry; unlike kMoveTo it has no function that runs on each tick.
  movementMachine.AddState(kStop, &S::StopMoving, nullptr, nullptr);
  movementMachine.AddState(kArrived, nullptr, nullptr, nullptr);
  machine.AddState(kIdle, &S::EnterIdle, &S::Idle, nullptr);
  machine.AddState(kWander, &S::EnterWander, &S::Wander, nullptr);
  machine.AddState(kAlert, &S::EnterAlert, &S::Alert, &S::ExitAlert);
  machine.AddState(kAttack, &S::EnterAttack, &S::Attack, &S::ExitAttack);
  machine.AddState(kFollow, &S::EnterFollow, &S::Follow, nullptr);
  machine.AddState(kWait, &S::EnterWait, &S::Wait, nullptr);
  machine.AddState(kHit, &S::EnterHit, &S::Hit, &S::ExitHit);
  machine.AddState(kDeath, &S::EnterDeath, &S::Fade, &S::ExitDeath);
  machine.AddState(kSummon, &S::EnterSummon, &S::Summon, &S::ExitSummon);
}

void SkeletonBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<SkeletonBehavior>(out, *this, kKeys);
  out["Damage"] = Damage;
  out["IsMiniBoss"] = IsMiniBoss;
}

void SkeletonBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  // The table is the one ToJson writes from, so a float key added there is both saved and loaded.
  ReadFloatKeys<SkeletonBehavior>(in, *this, kKeys);
  Damage = ZEK::ReadFloat(in, "Damage", Damage);
  IsMiniBoss = ZEK::ReadBool(in, "IsMiniBoss", IsMiniBoss);
}

void SkeletonBehavior::Inspect() {
  ImGui::Checkbox("is Mini Boss", &IsMiniBoss);
  const std::pair<const char*, float*> inputs[] = {
      {"damage to player", &Damage},       {"wander speed", &WanderSpeed},
      {"follow speed", &FollowSpeed},      {"distance of detection", &DetectDist},
      {"distance of attack", &AttackDist}, {"wait time in Idle", &IdleTime},
      {"time in attack", &AttackTime},     {"time in waiting", &WaitTime},
      {"time in hit state", &HitTime},     {"time dying", &DieTime},
  };
  // With a step of zero ImGui draws the field without its plus and minus buttons.
  for (const auto& [label, value] : inputs) ImGui::InputFloat(label, value, 0.0f, 0.0f, "%.3f");
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void SkeletonBehavior::OnLevelStart() {
  LookUp();
  Progress progress;
  LoadProgress(progress);  // new-game values when the file is missing or malformed
  // Must come before the mini-boss block, whose flat 15 replaces the scaled damage.
  ScaleDamage(progress.gameLevel);
  if (IsMiniBoss) {
    Damage = 15.0f;
    // With gameLevel 2 and three upgrade values of 10 this gives 50 + 50 + 30 - 28 = 102.
    // healthAtLastSummon starts at the same value, so the first summons come at 51 or less.
    health = healthAtLastSummon = static_cast<float>(50 + 25 * progress.gameLevel + progress.swordUpgrades +
                                                     progress.flailUpgrades + progress.shieldUpgrades - 28);
    MakeMiniBoss();
  }
  // Variant 6 (larger, crowned, glowing eyes) is the mini-boss's look; the others are drawn.
  // One draw either way, so the draws after it stay where they were.
  const int drawn = ZEK::Random15();
  // The remainder is always below kMiniBossSkin, so an ordinary skeleton cannot draw the
  // mini-boss's look.
  skin = IsMiniBoss ? kMiniBossSkin : drawn % kMiniBossSkin;
  JoinDirector(JoinOrder::AskFirst);
  // The movement machine begins first because EnterIdle sends it a request.
  movementMachine.Begin(kStop);
  machine.Begin(kIdle);
}

void SkeletonBehavior::MakeMiniBoss() {
  AttackDist = 150.0f;
  DetectDist = 600.0f;
  WanderSpeed = 70.0f;
  FollowSpeed = 230.0f;
  IdleTime = 1.5f;
  WaitTime = 0.5f;
  AttackTime = 1.5f;
  HitTime = 0.2f;
  DieTime = 2.0f;
  KnockbackDistanceX = 70.0f;
  KnockbackDistanceY = 0.0f;
  // The room places the summons and is told of the mini-boss's death. Without a parent the handle
  // stays as it was.
  if (owner && owner->parent) room = ZEK::ObjectHandle(owner->parent);
}

void SkeletonBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!event || !IsOwn(*event)) return;
  TakeHits(*event, {.shieldPushes = true, .shieldHurts = true, .chargeShakes = false});
  // A wall breaks off whatever a living skeleton is doing, so it does not keep pushing against it.
  // The check for dead matters: EnterIdle clears that flag, which would bring a corpse back.
  if (event->other->collisionId == "Wall" && !dead) RequestState(kIdle);
}

// --- Out of combat ---------------------------------------------------------------

void SkeletonBehavior::EnterIdle() {
  idleTimer = 0.0f;
  dead = false;
  RequestMovement(kStop);
}

void SkeletonBehavior::Idle() {
  idleTimer += FrameTime();
  if (idleTimer >= IdleTime) RequestState(kWander);
  if (SeesPlayer()) RequestState(kAlert);
}

void SkeletonBehavior::EnterWander() {
  origin = Position();
  // Each offset lies between -200 and 200: a draw of three quarters of kRandomMax gives 0.75 * 400
  // - 200 = 100.
  const float dx = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  const float dy = static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 400.0f - 200.0f;
  stepTarget = origin + ZEK::Vector2{dx, dy};
  moveTarget = stepTarget;
  moveSpeed = WanderSpeed;
  RequestMovement(kMoveTo);
  Face(stepTarget.x - origin.x);
}

void SkeletonBehavior::Wander() {
  if (SeesPlayer()) RequestState(kAlert);
  // Arrival is measured here with a tolerance of 20 units, not read from the movement machine's
  // kArrived.
  if (DistanceTo(stepTarget) <= 20.0f) RequestState(kIdle);
}

// --- Combat ------------------------------------------------------------------------

void SkeletonBehavior::EnterAlert() {
  alertTimer = 0.0f;
  RaiseAlertMark();
}

void SkeletonBehavior::Alert() {
  alertTimer += FrameTime();
  MoveAlertMark(80.0f);
  if (alertTimer < alertTime) return;
  // With a permission already held, a player within AttackDist is attacked at once. Otherwise the
  // skeleton asks now and follows whatever the answer is.
  if (attackPermission) {
    RequestState(PlayerDistance() <= AttackDist ? kAttack : kFollow);
  } else {
    attackPermission = AskToAttack();
    RequestState(kFollow);
  }
}

void SkeletonBehavior::ExitAlert() { DropAlertMark(); }

void SkeletonBehavior::EnterFollow() {
  moveSpeed = FollowSpeed;
  RequestMovement(kMoveTo);
}

void SkeletonBehavior::Follow() {
  // Without a player the last chosen slot is kept, and the skeleton walks on to it.
  if (PlayerTransform()) {
    const ZEK::Vector2 at = Position();
    chosenSlot = EnemyDirector::Nearest(SlotsAroundPlayer(EnemyDirector::Slots::kMelee), at.x, at.y);
  }
  moveTarget = chosenSlot;
  const float d = DistanceTo(chosenSlot);
  // Both limits are measured to the slot beside the player, not to the player: 30 units or less
  // starts the attack, DetectDist or more gives up the chase.
  if (d <= 30.0f)
    RequestState(kAttack);
  else if (d >= DetectDist)
    RequestState(kWander);
}

void SkeletonBehavior::EnterWait() {
  waitTimer = 0.0f;
  RequestMovement(kStop);
}

void SkeletonBehavior::Wait() {
  waitTimer += FrameTime();
  if (waitTimer >= WaitTime) RequestState(kFollow);
}

void SkeletonBehavior::EnterAttack() {
  attackTimer = 0.0f;
  RequestMovement(kStop);
}

void SkeletonBehavior::Attack() {
  attackTimer += FrameTime();
  // The blow falls halfway through: with the mini-boss's AttackTime of 1.5 s, after 0.75 s. struck
  // allows one bone per attack and is also the animation controller's cue.
  if (attackTimer >= AttackTime * 0.5f && !struck) {
    struck = true;
    SpawnBone();
    PlaySound(".\\data\\Sounds\\Skeleton_Hit_Bone1.mp3");
  }
  // Only a full attack gets past this line. One cut short by a hit leaves through ExitAttack, with
  // the bone removed but without the steps below.
  if (attackTimer < AttackTime) return;
  rememberedSlot = chosenSlot;
  if (EnemyDirector* director = Director()) GiveBackPermission(director->meleeSlots);
  attackPermission = false;
  RequestState(kWait);
}

void SkeletonBehavior::ExitAttack() {
  DestroyHeld(bone);
  struck = false;
}

// The short-lived club box in front of the skeleton, a ghost "SkBone" child.
void SkeletonBehavior::SpawnBone() {
  if (!transform || !owner) return;
  const ZEK::TransformRecord& w = transform->world;
  // The sign of the scale shows the facing, so sizes use its absolute value. At a width of 80 the
  // mini-boss's box is 240 wide; other skeletons get 60 whatever their size.
  const ZEK::Vector2 size{IsMiniBoss ? 3.0f * std::fabs(w.scale.x) : 60.0f, std::fabs(w.scale.y)};
  ZEK::Vector3 at = w.translation;
  // A positive x scale puts the box 70 units to the left, a negative one to the right.
  if (w.scale.x > 0.0f) at.x -= 70.0f;
  if (w.scale.x < 0.0f) at.x += 70.0f;
  ZEK::GameObject* made =
      ZEK::CreateSpriteObject(MainSpace(), "skeletonAttack", at, size, 0.0f, ".\\data\\Images\\Void.png");
  auto* collider = made->AddComponent<ZEK::ICollider>();
  owner->AddChild(made);
  auto* boneTransform = made->GetComponent<ZEK::TransformComp>();
  boneTransform->Start();
  // Placed again through the skeleton, or its first transform update would offset it twice.
  boneTransform->SetPosition(at);
  boneTransform->SetScale(size);
  collider->SetName("Collider");
  collider->SetCollisionId("SkBone");
  collider->isGhost = true;
  // Started last, when its id and ghost flag are already set.
  collider->Start();
  bone = ZEK::ObjectHandle(made);
}

// --- Hit and death -----------------------------------------------------------------

void SkeletonBehavior::EnterHit() {
  TakeDamage();
  RequestMovement(kStop);
}

void SkeletonBehavior::Hit() {
  if (HitTick()) {
    SetVelocity({});
    if (!IsMiniBoss) {
      RequestState(kFollow);
    } else if (health <= healthAtLastSummon * 0.5f && summonsLeft > 0) {
      // The next summons are measured from here: a mini-boss that had 100 and summons at 48 does
      // so again at 24 or less, as long as summonsLeft allows.
      healthAtLastSummon = health;
      summonsLeft -= 1;
      RequestState(kSummon);
    } else {
      // Remainders 0 to 39 attack at once, about 40 times in 100; the others follow.
      RequestState(ZEK::Random15() % 100 < 40 ? kAttack : kFollow);
    }
  }
  DieWhenSpent(kDeath);
}

void SkeletonBehavior::EnterDeath() {
  BeginDeath();
  PlaySound(".\\data\\Sounds\\Skeleton_Bodyfall2.mp3");
  DropAlertMark();
  // Skeletons in "FirstRoom" leave no currency behind.
  if (CurrentLevel() != "FirstRoom") DropCurrency();
  RequestMovement(kStop);
  // A template mini-boss has no spawner: it takes itself off its room's list.
  if (IsMiniBoss)
    if (auto* rooms = room.Component<Generator::DefaultRooms>()) rooms->RemoveEnemy(owner);
}

// --- The mini-boss's summons ---------------------------------------------------------

void SkeletonBehavior::EnterSummon() {
  origin = Position();
  const bool playerRight = PlayerPosition().x > origin.x;
  // The mini-boss retreats 400 units to the side away from the player, at the same height: with
  // the player on its right it goes left.
  stepTarget = origin + ZEK::Vector2{playerRight ? -400.0f : 400.0f, 0.0f};
  moveTarget = stepTarget;
  moveSpeed = 350.0f;
  RequestMovement(kMoveTo);
}

void SkeletonBehavior::Summon() {
  // Turned to the player on each tick, so it backs away instead of showing its back.
  Face(PlayerPosition().x - Position().x);
  // The shadows appear on arrival or when the timer runs out, so a blocked retreat cannot hold up
  // the summons.
  if ((DistanceTo(stepTarget) <= 20.0f || summonTimer <= 0.0f) && !summoning) {
    summoning = true;
    ShowShadows();
    RequestMovement(kStop);
  }
  // The timer keeps falling below zero. If it ran out before the arrival, the shadows stand for
  // about 1 s; if the spot was reached with 2.5 s left, for about 3.5 s.
  if (summoning && !summoned && summonTimer <= -1.0f) {
    summoned = true;
    PlaceSummons();
  }
  summonTimer -= FrameTime();
  // summoned must be tested first: before the skeletons are placed the handles are empty, and
  // SummonsAreDown counts empty handles as down.
  if (summoned && SummonsAreDown()) {
    for (ZEK::ObjectHandle& summon : summonedSkeletons) summon.Reset();
    RequestState(kWait);
  }
}

void SkeletonBehavior::ExitSummon() {
  // Needed when the state is left before PlaceSummons has removed the shadows, for example by a
  // hit. The flags and the 4 s timer are set back for the next summoning.
  for (ZEK::ObjectHandle& shadow : shadows) DestroyHeld(shadow);
  summoned = summoning = false;
  summonTimer = 4.0f;
  fadeAlpha = 1.0f;
}

namespace {

// Where the three summons stand, from the room's position.
constexpr float kSummonRows[3] = {0.0f, -300.0f, -150.0f};

ZEK::Vector2 RoomCentre(const ZEK::ObjectHandle& room) {
  auto* t = room.Component<ZEK::TransformComp>();
  // Without a room the summons are placed around the world's origin.
  return t ? t->world.position : ZEK::Vector2{};
}

}  // namespace

// Shadows are top-level objects of the first space, so the level owns them whatever happens.
void SkeletonBehavior::ShowShadows() {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  const ZEK::Vector2 centre = RoomCentre(room);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "circle" + std::to_string(i + 1);
    // For a room at (1000, 500) the shadows stand at x = 1000 and y = 500, 200 and 350.
    // PlaceSummons uses the same offsets, so each skeleton appears on its shadow.
    ZEK::GameObject* shadow = ZEK::CreateSpriteObject(first, name, {centre.x, centre.y + kSummonRows[i], 19.0f},
                                                      {50.0f, 20.0f}, 0.0f, ".\\data\\Images\\SimpleShadow.png");
    first->AddChild(shadow);
    shadows[i] = ZEK::ObjectHandle(shadow);
  }
}

void SkeletonBehavior::PlaceSummons() {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  const ZEK::Vector2 centre = RoomCentre(room);
  for (int i = 0; i < 3; ++i) {
    const ZEK::Vector3 at{centre.x, centre.y + kSummonRows[i], 1.0f};
    ZEK::GameObject* made = ZEK::ArchetypeManager::Get()->InstantiateAt(first, at, "Skeleton");
    auto* summon = made ? made->GetComponent<SkeletonBehavior>() : nullptr;
    // These skeletons are made while the level runs, so their start is called by hand; it draws
    // the skin, joins the director and begins both machines.
    if (summon) summon->OnLevelStart();
    // An object without a skeleton behaviour is stored as null, so it counts as down and cannot
    // keep the mini-boss summoning for ever.
    summonedSkeletons[i] = ZEK::ObjectHandle(summon ? made : nullptr);
  }
  for (ZEK::ObjectHandle& shadow : shadows) DestroyHeld(shadow);
}

// Every summon is dead, destroyed or was never made.
bool SkeletonBehavior::SummonsAreDown() const {
  for (const ZEK::ObjectHandle& summon : summonedSkeletons) {
    const auto* skeleton = summon.Component<SkeletonBehavior>();
    // One living summon is enough to keep the mini-boss in its summoning state.
    if (skeleton && !skeleton->dead) return false;
  }
  return true;
}
