#pragma once
// The enemy that fires a horizontal laser beam. It waits until the player
// comes within DetectDist at about its own height, raises an alert sprite,
// waits for a permission of its room's EnemyDirector and fires: a tip
// ("cyclopsAttackStart") beside it on the player's side and a beam
// ("cyclopsAttack") that grows towards the player, both with the collider
// "Beam", whose parent's Damage the player's hit handling takes. Between
// attacks it keeps to a ranged position 400 units beside the player and now
// and then strolls; after a hit it runs back to that position, or only waits.
//
// Update ticks the behaviour machine (states below; the CyclopsAnimController
// reads its id) and then the movement machine while the component is active.
// The alert sprite, tip and beam are children of its object, held by handle;
// the rest is RoomEnemy's. JSON: the IBase keys and the sixteen float keys from
// "AttackDist" to "Damage"; a key that is missing keeps its value.
#include "Engine/Logic/StateMachine.h"
#include "Game/Enemies/RoomEnemy.h"

class RangedCyclopsBehavior : public RoomEnemyOf<RangedCyclopsBehavior> {
  ZEK_TYPE(RangedCyclopsBehavior, ZEK::Behavior)

 public:
  enum State {
    kIdle = 0,
    kRunAway = 1,
    kWander = 2,
    kAlert = 3,
    kFollow = 4,
    kWait = 5,
    kAttack = 6,
    kHit = 7,
    kDeath = 8,
  };
  enum Movement { kSteer = 0, kHold = 1, kArrived = 2 };
  // Last activity: which state was entered since the previous hit.
  enum Activity { kWasIdle = 0, kWasWandering = 2, kWasAlert = 3, kWasFollowing = 4, kNoActivity = 9 };

  RangedCyclopsBehavior();

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Inspect() override;
  // The lookups, joining the director (append only), progress scaling, the machines.
  void OnLevelStart() override;
  // Hits: "arrow", "Attack" and a shield-charging "Player".
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  ZEK::StateMachine<RangedCyclopsBehavior> movementMachine;
  ZEK::StateMachine<RangedCyclopsBehavior> machine;  // the behaviour states
  bool tipMade = false;                              // this attack has made the beam tip / the beam
  bool beamMade = false;
  bool strolling = false;  // in a strolling phase (wander and the waits between its legs)
  int lastActivity = kNoActivity;
  ZEK::Vector2 strollTarget;  // end point of the current stroll leg
  bool beamLeft = false;      // side of the current attack
  bool beamRight = false;
  ZEK::ObjectHandle tip;  // "cyclopsAttackStart"
  ZEK::Vector2 tipPosition;
  ZEK::Vector2 tipSize{20.0f, 45.0f};
  ZEK::ObjectHandle beam;  // "cyclopsAttack"
  ZEK::Vector2 beamCentre;
  float beamLength = 1.0f;  // the beam's x scale
  float beamThickness = 45.0f;
  float savedBeamLength = 0.0f;  // at the start of the attack, restored at its end
  float beamGrowth = 35.0f;      // per frame
  float beamMaximum = 600.0f;    // the beam grows while its length is at most this
  float followTimer = 0.0f;
  float wanderTimer = 0.0f;
  float alertTimer = 0.0f;
  float waitTimer = 0.0f;
  float attackTimer = 0.0f;
  float AttackDist = 100.0f;  // stored, shown and saved; not used
  float DetectDist = 200.0f;
  float WanderSpeed = 50.0f;
  float FollowSpeed = 70.0f;
  float RunAwaySpeed = 150.0f;
  float IdleTime = 2.0f;  // stored, shown and saved; not used
  float FollowPlayerTime = 7.0f;
  float WanderTime = 5.0f;
  float DetectTime = 1.0f;  // alert time before asking for a permission
  float WaitTime = 1.0f;
  float AttackTime = 1.0f;

 protected:
  void EnterHit() override;

 private:
  void BuildMachines();
  // The player stands level with the cyclops: from 20 below to 40 above it.
  bool PlayerLevel() const;
  void EnterIdle();
  void Idle();
  void EnterRunAway();
  void EnterFollow();
  void Follow();
  // Towards the nearer ranged position; alert once there with the player level.
  void ChaseSlot();
  void EnterWander();
  void Wander();
  void EnterWait();
  void Wait();
  void EnterAlert();
  void Alert();
  void ExitAlert();
  void EnterAttack();
  void Attack();
  void ExitAttack();
  void MakeTip();
  void MakeBeam();
  void GrowBeam();
  // A sprite of the beam: a child of the cyclops with a "Beam" collider and a depth orderer.
  // How far above the cyclops's origin its eye shines, where the beam and its tip are drawn
  // (their hit stays on the cyclops's own ground line, where the player's body is).
  float EyeLift() const;
  ZEK::GameObject* MakeBeamPart(const char* name, const char* texture, const ZEK::Vector3& at, const ZEK::Vector2& size,
                                bool ghost);
  void MoveHeld(const ZEK::ObjectHandle& part, float x, float y);
  void Hit();
  void ExitHit();
  void EnterDeath();
  void Death();
  void ExitDeath();
};
