#pragma once
// The common melee enemy: a skeleton that idles and wanders about its spot,
// notices the player within DetectDist, walks to a melee position of its
// room's EnemyDirector, strikes with a short-lived bone collider ("SkBone",
// whose Damage the player's hit handling takes), reels when hit and fades away
// when it dies, dropping currency. With IsMiniBoss it is tougher and twice
// during the fight retreats and summons three ordinary skeletons.
//
// Update ticks the behaviour machine (states below; the SkeletonAnimController
// reads its current id) and then the movement machine while the component is
// active. The bone (a child of the skeleton), the summon shadows and the
// summoned skeletons are held by handle; a summon that could not be made
// counts as dead. A second level start (a room adopting its template
// skeleton) neither scales the damage again nor joins the director twice. The
// rest is RoomEnemy's. JSON: the IBase keys, the eleven keys from "AttackDist"
// to "KnockbackDistanceY", then "Damage" and "IsMiniBoss"; a key that is
// missing keeps its value.
#include "Engine/Logic/StateMachine.h"
#include "Game/Enemies/RoomEnemy.h"

class SkeletonBehavior : public RoomEnemyOf<SkeletonBehavior> {
  ZEK_TYPE(SkeletonBehavior, ZEK::Behavior)

 public:
  enum State {
    kIdle = 0,
    kWander = 1,
    kAlert = 2,
    kFollow = 3,
    kWait = 4,
    kAttack = 5,
    kSummon = 6,
    kHit = 7,
    kDeath = 8,
  };
  enum Movement { kMoveTo = 0, kStop = 1, kArrived = 2 };

  SkeletonBehavior();

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Inspect() override;
  // The lookups, progress scaling, mini-boss values, skin, joining the director, the machines.
  void OnLevelStart() override;
  // Hits by "arrow", "Attack", "Shield" and a shield-charging "Player"; "Wall" sends it idle.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  ZEK::StateMachine<SkeletonBehavior> movementMachine;
  ZEK::StateMachine<SkeletonBehavior> machine;  // the behaviour states
  bool struck = false;                          // the current attack has spawned its bone
  int skin = 0;                                 // 0 to 5, set at level start; picks the animation set
  static constexpr int kMiniBossSkin = 5;       // "Skeleton6": the mini-boss; the others draw 0 to 4
  bool IsMiniBoss = false;                      // "IsMiniBoss"
  bool summoned = false;                        // the summon state has placed its three skeletons
  bool summoning = false;                       // the summon state has marked its spots; hits are ignored
  ZEK::ObjectHandle bone;                       // the attack object of the current attack
  float idleTimer = 0.0f;
  float alertTimer = 0.0f;
  float waitTimer = 0.0f;
  float attackTimer = 0.0f;
  ZEK::Vector2 origin;               // where the wander or summon began
  ZEK::Vector2 stepTarget;           // the wander or retreat destination
  float healthAtLastSummon = 10.0f;  // the base of the next summon's threshold
  int summonsLeft = 2;
  float summonTimer = 4.0f;
  float AttackDist = 100.0f;  // an alerted skeleton with permission attacks at once within it
  float DetectDist = 400.0f;  // the player is noticed closer than this
  float WanderSpeed = 50.0f;
  float FollowSpeed = 170.0f;
  float IdleTime = 2.0f;
  float alertTime = 0.5f;  // not stored or shown
  float WaitTime = 1.0f;
  float AttackTime = 1.0f;
  ZEK::ObjectHandle summonedSkeletons[3];  // the mini-boss's summons
  ZEK::ObjectHandle shadows[3];            // "circle1".."circle3", where they will stand
  ZEK::Vector2 chosenSlot;                 // the melee position taken in the follow state

 protected:
  void EnterHit() override;
  bool Hittable() const override { return !dead && !summoning; }

 private:
  void BuildMachines();
  void MakeMiniBoss();
  void EnterIdle();
  void Idle();
  void EnterWander();
  void Wander();
  void EnterAlert();
  void Alert();
  void ExitAlert();
  void EnterFollow();
  void Follow();
  void EnterWait();
  void Wait();
  void EnterAttack();
  void Attack();
  void ExitAttack();
  void SpawnBone();
  void Hit();
  void EnterDeath();
  void EnterSummon();
  void Summon();
  void ExitSummon();
  void ShowShadows();
  void PlaceSummons();
  bool SummonsAreDown() const;
  // The player is nearer than DetectDist.
  bool SeesPlayer() const { return PlayerDistance() < DetectDist; }
};
