#pragma once
// What the four room enemies (SkeletonBehavior, SatyrBehavior,
// RangedCyclopsBehavior, FuriesBehavior) share: the references their level
// start looks up, their life and death values, the knockback a hit gives them
// and their place with the room's EnemyDirector. Each enemy drives itself with
// a behaviour machine and a movement machine of its own class (ticked in that
// order) and registers under its own name; this base is not registered.
//
// Lifetimes: the camera, the player, the room, the spawner that placed the
// enemy and its alert mark are other objects, held by handle and skipped when
// gone; without a room there is no director and every director call is
// skipped. The enemy's own components are found at level start. Nothing is owned.
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

class Emitter;
class EnemyDirector;

namespace ZEK {
class RigidBody;
class SkeletonRenderable;
class TransformComp;
}  // namespace ZEK

class RoomEnemy : public ZEK::Behavior {
 public:
  // The room enemy on object (any of the four classes, by exact type name), or null. The
  // player's hit handling reads its Damage and dead flag through it.
  static RoomEnemy* Of(const ZEK::GameObject* object);

  // The director of the enemy's room, or null.
  EnemyDirector* Director() const;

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
  ZEK::ObjectHandle room;                      // the player's current room at level start (a mini-boss's parent)
  ZEK::ObjectHandle spawner;                   // the "Enemy Spawner" or "Dummy Spawner" that placed it
  ZEK::ObjectHandle alertMark;                 // the "Exclamation" sprite while the enemy is alert

 protected:
  RoomEnemy(float startHealth, float damage) : health(startHealth), Damage(damage) {}
};
