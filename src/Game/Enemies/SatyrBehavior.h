#pragma once
// The charging melee enemy of the generated levels. It strolls about its
// spot, notices the player within 500 units, asks its room's EnemyDirector
// for a permission, walks at the player with an alert sprite, laughs for 3 s
// within 200 units, then rolls at very high speed towards where the player
// stood; a wall, prop, door, breakable or the player ends the roll (it bounces
// back), and after 2 s of recovery it strolls again. It never hurts the player
// itself: the player's hit handling takes its Damage when its body collider
// ("SatyrCol") touches the player while it lives.
//
// Update ticks the behaviour machine (states below; the SatyrAnimController
// reads its id) and then the movement machine every frame, also while the
// component is inactive. The rest is RoomEnemy's. JSON: the IBase keys,
// "DashVelocity" and "Damage" (read when present), "DashDist" and
// "RechargeTimer" (written only).
#include "Engine/Logic/StateMachine.h"
#include "Engine/Math/Vector3.h"
#include "Game/Enemies/RoomEnemy.h"

class SatyrBehavior : public RoomEnemy {
  ZEK_TYPE(SatyrBehavior, ZEK::Behavior)

 public:
  enum State {
    kIdle = 0,
    kHit = 1,
    kWander = 2,
    kDecide = 3,
    kApproach = 4,
    kLaugh = 5,
    kRoll = 6,
    kRecover = 7,
    kDeath = 8,
  };
  enum Movement { kSteer = 0, kHold = 1, kArrived = 2 };

  SatyrBehavior();

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Update() override;
  void Inspect() override;
  // The lookups, joining the director (append, then ask), the machines.
  void OnLevelStart() override;
  // Hits ("arrow", "Attack", a shield-charging "Player") and the bounces that end a roll.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  ZEK::StateMachine<SatyrBehavior> machine;  // the behaviour states
  ZEK::StateMachine<SatyrBehavior> movementMachine;
  float actionTimer = 0.0f;    // seconds since the laugh began; the roll keeps counting on it
  float recoveryTimer = 0.0f;  // seconds since the roll ended; "RechargeTimer"
  float wanderTimer = 0.0f;
  ZEK::Vector3 toTarget;  // to the chase target while approaching; the roll direction
  float detectDistance = 500.0f;
  float attackDistance = 200.0f;
  float DashDist = 400.0f;        // stored, shown and written; not used
  float DashVelocity = 45000.0f;  // roll speed
  float wanderSpeed = 50.0f;
  float approachSpeed = 150.0f;
  bool bounced = false;  // the last contact was with a wall, prop, door, breakable or the player
};
