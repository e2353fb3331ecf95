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
// reads its id) and then the movement machine while the component is active
// and the game runs. The roll is swept against the walls, props, doors,
// breakables and the player ahead of it, so no speed carries it through one.
// The rolling loop's voice is the satyr's own: it is stopped when the roll
// ends (however it ends) and when the satyr goes away. The rest is
// RoomEnemy's. JSON: the IBase keys, "DashVelocity" and "Damage" (read when
// present), "DashDist" and "RechargeTimer" (written only).
#include "Engine/Logic/StateMachine.h"
#include "Engine/Math/Vector3.h"
#include "Game/Enemies/RoomEnemy.h"
#include "Platform/Audio/AudioTypes.h"

class SatyrBehavior : public RoomEnemyOf<SatyrBehavior> {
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
  ~SatyrBehavior() override;

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Inspect() override;
  // The lookups, joining the director (append, then ask), the machines.
  void OnLevelStart() override;
  // Hits ("arrow", "Attack", a shield-charging "Player") and the bounces that end a roll.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  // Stops the rolling loop.
  void Shutdown() override;
  // The rolling loop's voice while it is still the satyr's; null otherwise.
  ZEK::AudioVoice* RollingVoice() const;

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

 protected:
  void EnterHit() override;

 private:
  void BuildMachines();
  void Idle();
  void Hit();
  void EnterWander();
  void Wander();
  void Decide();
  void EnterApproach();
  void Approach();
  void ExitApproach();
  void EnterLaugh();
  void Laugh();
  void EnterRoll();
  void Roll();
  void ExitRoll();
  void EnterRecover();
  void Recover();
  void EnterDeath();
  // Shortens this frame's roll to the first blocking collider ahead of it.
  void SweepRoll();
  void StopRollingVoice();

  ZEK::AudioVoice* rollingVoice = nullptr;
  ZEK::Audio::VoiceHandle rollingChannel;  // the channel of the rolling loop's play
};
