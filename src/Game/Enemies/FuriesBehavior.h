#pragma once
// The flying enemy that keeps its distance and throws feathers. Out of combat
// it drifts in a zig-zag of short diagonal hops with pauses between them; when
// the player comes within DetectDist it raises an alert sprite, waits for a
// permission of its room's EnemyDirector, flies to the nearest flank position
// around the player and throws a feather ("featherAttack", with furyAttack)
// from there, then waits a second and approaches again. Touching it does not
// hurt the player (its Damage stays 0); the player's shield charge stops
// against it ("Fury").
//
// Update ticks the behaviour machine (states below; the FuriesAnimController
// reads its id) and then the movement machine while the component is active.
// Its alert sprite is a child of its object, so it goes with the fury; the
// feathers it throws are objects of their own. The rest is RoomEnemy's. JSON: the IBase keys and the twenty-one keys
// from "AttackDist" to "KnockbackDistanceY" ("changeDirCounter" an integer); a key that is missing keeps its value.
#include "Engine/Logic/StateMachine.h"
#include "Game/Enemies/RoomEnemy.h"

class FuriesBehavior : public RoomEnemyOf<FuriesBehavior> {
  ZEK_TYPE(FuriesBehavior, ZEK::Behavior)

 public:
  enum State { kPause = 0, kHop = 1, kAlert = 2, kApproach = 3, kWait = 4, kAttack = 5, kHit = 6, kDeath = 7 };
  enum Movement { kSteer = 0, kStop = 1, kArrived = 2 };

  FuriesBehavior();

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Inspect() override;
  // The lookups, joining the director (ask, then append), the machines.
  void OnLevelStart() override;
  // Hits ("arrow", "Attack", a shield-charging "Player"), the "Shield" push and "Wall".
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  ZEK::StateMachine<FuriesBehavior> movementMachine;
  ZEK::StateMachine<FuriesBehavior> machine;  // the behaviour states
  bool featherThrown = false;                 // this attack has thrown its feather
  ZEK::Vector2 hopTarget;                     // end point of the current zig-zag hop
  bool goLeft = false;                        // horizontal direction of the hops
  bool goRight = true;
  bool goDown = true;  // vertical direction of the next hop
  bool goUp = false;
  int changeDirCounter = 5;  // hops between two reversals of the horizontal direction
  int hopCount = 0;          // hops since the last reversal
  float angleMin = 30.0f;    // hop angle range, degrees above or below the horizontal
  float angleMax = 60.0f;
  float distanceMin = 60.0f;  // hop length range
  float distanceMax = 120.0f;
  float AttackSpeed = 50.0f;   // stored, shown and saved; not used
  float AttackOnkTime = 6.0f;  // stored, shown ("attack lifetime") and saved; not used
  float pauseTimer = 0.0f;
  float alertTimer = 0.0f;
  float waitTimer = 0.0f;
  float attackTimer = 0.0f;
  float AttackDist = 100.0f;
  float DetectDist = 200.0f;
  float WanderSpeed = 50.0f;      // hop speed
  float FollowSpeed = 70.0f;      // approach speed
  float IdleTime = 2.0f;          // pause after a hop
  float FollowPlayerTime = 7.0f;  // saved and read; not used
  float WanderTime = 5.0f;        // saved and read; not used
  float DetectTime = 1.0f;        // alert time before the permission is asked for
  float WaitTime = 1.0f;
  float AttackTime = 1.0f;

 protected:
  void EnterHit() override;

 private:
  void BuildMachines();
  bool SeesPlayer() const { return PlayerDistance() < DetectDist; }
  void EnterPause();
  void Pause();
  void EnterHop();
  void Hop();
  void EnterAlert();
  void Alert();
  void ExitAlert();
  void EnterApproach();
  void Approach();
  void EnterWait();
  void Wait();
  void EnterAttack();
  void Attack();
  void ExitAttack();
  void ThrowFeather();
  void Hit();
  void EnterDeath();
};
