#pragma once
// What the four room enemies (SkeletonBehavior, SatyrBehavior,
// RangedCyclopsBehavior, FuriesBehavior) share: the references their level
// start looks up, their life and death values, the knockback a hit gives them,
// their place with the room's EnemyDirector, and the steps every one of them
// takes the same way: hit intake, the two-stage damage by the player's carried
// weapon, the death bookkeeping with its currency drops and the fade-out. Each
// enemy drives itself with a behaviour machine and a movement machine of its
// own class (RoomEnemyOf ticks them in that order, not while inactive or
// paused) and registers under its own name; these bases are not registered.
//
// Lifetimes: the camera, the player, the room, the spawner that placed the
// enemy and its alert mark are other objects, held by handle and skipped when
// gone; without a room there is no director and every director call is
// skipped. The room is the one the enemy stands in when it is placed under a
// room, else the player's current room. The enemy's own components are found
// at level start. The alert mark is a child of the enemy's object, so it never
// outlives it. Nothing is owned.
#include <string>
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Game/Enemies/EnemyDirector.h"

class Emitter;
class PlayerController;

namespace ZEK {
class RigidBody;
class SkeletonRenderable;
class Space;
class TransformComp;
struct AudioVoice;
}  // namespace ZEK

class RoomEnemy : public ZEK::Behavior {
 public:
  // The room enemy on object (any of the four classes, by exact type name), or null. The
  // player's hit handling reads its Damage and dead flag through it.
  static RoomEnemy* Of(const ZEK::GameObject* object);

  // The director of the enemy's room, or null.
  EnemyDirector* Director() const;
  // The player's controller and transform, or null.
  PlayerController* Player() const;
  ZEK::TransformComp* PlayerTransform() const;
  // The space "Main" (the first space when there is none) and the current level's name.
  static ZEK::Space* MainSpace();
  static std::string CurrentLevel();

  ZEK::Vector2 moveTarget;  // where the movement machine steers
  float moveSpeed = 0.0f;
  float health;
  float Damage;                   // what the player loses when the enemy's attack or body hits it
  bool dead = false;              // set by the death state; hits are ignored
  bool hitPending = false;        // a hit arrived; the hit state applies it (again while in it)
  bool attackPermission = false;  // the last answer of EnemyDirector::RequestAttack
  float hitTimer = 0.0f;
  float deathTimer = 0.0f;
  float HitTime = 0.5f;  // seconds the hit state lasts
  float DieTime = 1.5f;  // seconds of death before the fade-out
  bool fading = false;
  float fadeAlpha = 1.0f;
  float KnockbackDistanceX = 70.0f;  // velocity given by a hit; x becomes 400 with the player's
  float KnockbackDistanceY = 0.0f;   // facing after a flail knock-away or a shield charge, and stays
  ZEK::Vector2 rememberedSlot;       // the director position last taken (to give the permission back)
  ZEK::RigidBody* body = nullptr;
  ZEK::TransformComp* transform = nullptr;
  Emitter* emitter = nullptr;
  ZEK::SkeletonRenderable* picture = nullptr;  // its Renderable tint shows hits and the fade
  ZEK::ObjectHandle camera;                    // "camera1", with its CameraController (the hit shake)
  ZEK::ObjectHandle player;                    // "Player", with its TransformComp and PlayerController
  ZEK::ObjectHandle room;                      // the room the enemy fights in (a mini-boss's parent)
  ZEK::ObjectHandle spawner;                   // the "Enemy Spawner" or "Dummy Spawner" that placed it
  ZEK::ObjectHandle alertMark;                 // the "Exclamation" sprite while the enemy is alert

 protected:
  RoomEnemy(float startHealth, float damage) : health(startHealth), Damage(damage) {}

  // The enemy's own machines, so the shared steps can drive them. A requested state waits
  // behind a hit that has not been taken yet (HitHolds).
  virtual void RequestState(int id) = 0;
  virtual void RequestMovement(int id) = 0;
  // The id of the enemy's hit state, and its enter (also run again for a further hit).
  virtual int HitState() const = 0;
  virtual void EnterHit() = 0;
  // Whether a hit counts now (the skeleton also ignores hits while summoning).
  virtual bool Hittable() const { return !dead; }

  // --- Level start ---------------------------------------------------------
  // Own components, "camera1", "Player" and the room.
  void LookUp();
  // Damage = the enemy's damage before its first level start + 3 × "Game Level" − 3, so a
  // second level start does not scale it again.
  void ScaleDamage(int gameLevel);
  enum class JoinOrder { AskFirst, AppendFirst, AppendOnly };
  // Joins the room's director once; a later call for the same director changes nothing.
  void JoinDirector(JoinOrder order);
  // EnemyDirector::RequestAttack, or false without a director.
  bool AskToAttack();
  // At the end of an attack: when the remembered slot is one of slots (exactly) and the
  // enemy holds a token, it goes back to the director.
  void GiveBackPermission(const std::vector<ZEK::Vector2>& slots);
  // A set of the director's slots rebuilt around the player; a private set without a director.
  const std::vector<ZEK::Vector2>& SlotsAroundPlayer(EnemyDirector::Slots set);

  // --- Frames and positions ------------------------------------------------
  // Inactive (a room the player is not in) or paused: no tick.
  bool Frozen() const;
  static float FrameTime();
  ZEK::Vector2 Position() const;
  // The player's world position; (0, 0) without a player.
  ZEK::Vector2 PlayerPosition() const;
  // Distance to the player; never near without a player.
  float PlayerDistance() const;
  float DistanceTo(const ZEK::Vector2& point) const { return (point - Position()).Length(); }
  // Turns to face towards dx (positive: right) when it faces the other way.
  void Face(float dx);
  // Velocity towards moveTarget at moveSpeed, facing the way it goes; true within 20 units.
  bool Steer();
  void SetVelocity(const ZEK::Vector2& velocity);

  // --- Hits ----------------------------------------------------------------
  struct HitRules {
    bool shieldPushes = false;  // "Shield" of a flail carrier pushes the enemy (skeleton, fury)
    bool shieldHurts = false;   // ... and hits it (skeleton)
    bool chargeShakes = true;   // a shield charge ("Player") shakes the camera
  };
  // "arrow", "Attack", "Shield" and a shield-charging "Player", for the own object only.
  void TakeHits(const ZEK::OnCollisionStartedEvent& event, const HitRules& rules);
  bool IsOwn(const ZEK::OnCollisionStartedEvent& event) const;
  // Flags a hit for the hit state and requests it, with the camera shake when asked.
  void FlagHit(bool shake);
  // A hit arrived outside the hit state: until the hit state takes it, no other state may be
  // requested, so the next frame's state update cannot drop it.
  bool HitHolds(int requested, int current) const {
    return hitPending && requested != HitState() && current != HitState();
  }
  // Knockback 400 in the player's facing (the vertical one negated when it faces left).
  void KnockAway();
  void Shake();
  // The hit state's shared enter: re-hit cleared, knockback towards the player's facing,
  // the carried weapon's damage, the red tint, the hit timer at 0.
  void TakeDamage();
  // The shared start of a hit update: timer, a further hit, white from 0.2 s; true once the
  // hit time is over.
  bool HitTick();
  // Requests deathState when the health is gone and the enemy is not dead yet.
  void DieWhenSpent(int deathState);

  // --- Death ---------------------------------------------------------------
  // Death timer 0, dead, off the spawner's room list and count, the red tint.
  void BeginDeath();
  // 5 to 7 "AnimatedEvrin" pickups 10 right of and 10 below the enemy.
  void DropCurrency();
  // The fade-out, with the death timer advancing timeScale times the frame time; the
  // object is destroyed once it is transparent.
  void FadeOut(float timeScale);
  void Tint(float r, float g, float b, float a);

  // --- Objects the enemy makes -----------------------------------------------
  // Plays the sound at path from the enemy, heard from the player; the voice, or null.
  ZEK::AudioVoice* PlaySound(const char* path);
  // The "Exclamation" mark 100 above the enemy, a child of its object.
  void RaiseAlertMark();
  void MoveAlertMark(float above);
  void DropAlertMark();
  // Destroys the object through "Main" when it is still in play, and forgets it.
  static void DestroyHeld(ZEK::ObjectHandle& object);

 private:
  std::vector<ZEK::Vector2> ownSlots;  // positions when there is no director
  ZEK::ObjectHandle joinedRoom;        // the room whose director the enemy has joined
  float baseDamage = 0.0f;
  bool damageScaled = false;
};

// The part of an enemy that only differs by its class: Self's two machines ("machine" and
// "movementMachine", with the state ids kHit and kArrived) driven for the shared steps, and the
// states' pieces that every enemy shares.
template <class Self>
class RoomEnemyOf : public RoomEnemy {
 public:
  // Both machines, behaviour first; nothing while inactive or paused.
  void Update() override {
    if (Frozen()) return;
    self().machine.Update();
    self().movementMachine.Update();
  }

 protected:
  using RoomEnemy::RoomEnemy;

  void RequestState(int id) override {
    if (!HitHolds(id, self().machine.CurrentId())) self().machine.ChangeState(id);
  }
  void RequestMovement(int id) override { self().movementMachine.ChangeState(id); }
  int HitState() const override { return Self::kHit; }

  // The movement states: steering to the target (arrived within 20), and stopping dead.
  void Steering() {
    if (Steer()) RequestMovement(Self::kArrived);
  }
  void StopMoving() { SetVelocity({}); }
  // The hit state's exit, the death state's update and exit.
  void ExitHit() {
    Tint(1.0f, 1.0f, 1.0f, 1.0f);
    hitPending = false;
  }
  void Fade() { FadeOut(1.0f); }
  void ExitDeath() { dead = false; }

 private:
  Self& self() { return static_cast<Self&>(*this); }
  const Self& self() const { return static_cast<const Self&>(*this); }
};
