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
// component is inactive. It owns nothing: player, camera, room, spawner and
// alert sprite are held by handle; without a room there is no director.
// JSON: the IBase keys, "DashVelocity" and "Damage" (read when present),
// "DashDist" and "RechargeTimer" (written only).
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/StateMachine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class Emitter;
class EnemyDirector;

namespace ZEK {
class RigidBody;
class SkeletonRenderable;
class TransformComp;
}  // namespace ZEK

class SatyrBehavior : public ZEK::Behavior {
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

  // The director of the satyr's room, or null.
  EnemyDirector* Director() const;

  ZEK::StateMachine<SatyrBehavior> machine;  // the behaviour states
  ZEK::StateMachine<SatyrBehavior> movementMachine;
  ZEK::Vector2 moveTarget;  // world point the movement machine steers to
  float moveSpeed = 0.0f;
  bool dead = false;         // set while in the death state
  bool hitPending = false;   // a further hit arrived while in the hit state
  float actionTimer = 0.0f;  // seconds since the laugh began; the roll keeps counting on it
  float deathTimer = 0.0f;
  float hitTimer = 0.1f;
  float recoveryTimer = 0.0f;  // seconds since the roll ended; "RechargeTimer"
  float wanderTimer = 0.0f;
  float Damage = 10.0f;  // contact damage dealt to the player; "Damage"
  ZEK::RigidBody* body = nullptr;
  ZEK::TransformComp* transform = nullptr;
  Emitter* emitter = nullptr;
  ZEK::ObjectHandle camera;  // "camera1", with its CameraController
  float fadeAlpha = 1.0f;
  float dieTime = 1.5f;  // seconds of death before fading starts
  float hitTime = 0.5f;
  bool fading = false;
  ZEK::Vector2 knockback{70.0f, 0.0f};  // x becomes 400 (with the player's facing) and stays
  ZEK::Vector3 toTarget;                // to the chase target while approaching; the roll direction
  float detectDistance = 500.0f;
  float attackDistance = 200.0f;
  ZEK::ObjectHandle alertSprite;  // the "Exclamation" object while approaching
  float DashDist = 400.0f;        // stored, shown and written; not used
  float health = 20.0f;
  float DashVelocity = 45000.0f;  // roll speed
  float wanderSpeed = 50.0f;
  float approachSpeed = 150.0f;
  bool bounced = false;    // the last contact was with a wall, prop, door, breakable or the player
  ZEK::ObjectHandle room;  // the player's current room at level start
  bool hasPermission = false;
  ZEK::Vector2 rememberedSlot;                    // the position used to give the permission back
  ZEK::ObjectHandle player;                       // "Player", with its TransformComp and PlayerController
  ZEK::SkeletonRenderable* renderable = nullptr;  // own, for the tint
  ZEK::ObjectHandle spawner;                      // the spawner object that placed it
};
