#pragma once
// The player's main behaviour, on the object "Player" of a level's first space
// beside its TransformComp, RigidBody, Emitter, SkeletonAnimComp,
// SkeletonRenderable and PlayerAnimController. It owns the player's numbers,
// its three weapons (made at level start, deleted at shutdown, each writing its
// weapon file), the eight-state movement and combat machine, the reaction to
// hits, the level end with the choice of the next level, and the tracking of
// the room the player stands in. It keeps the HUD texts and health bar current.
//
// Everything it refers to outside its own object (camera, HUD texts, lights,
// shadow, hitboxes, shield object, current room, minimap marker) is held by
// handle and resolved at each use, so a missing or destroyed object is skipped.
// Other classes find the controller through "Player" and read its public
// fields (carried weapon, health, flags, current room) or call the operations
// below. Content a designer must mend gets one console line: no archetype
// "Shadow", a room without a minimap tile and a level end without its
// "Loading Screen" once a level, a weapon collider without its enemy each time.
#include <memory>
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/StateMachine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Game/Player/Weapons.h"

class Emitter;

namespace ZEK {
class RigidBody;
class SkeletonAnimComp;
class TransformComp;
}  // namespace ZEK

class PlayerController : public ZEK::Behavior {
  ZEK_TYPE(PlayerController, ZEK::Behavior)

 public:
  // The movement and combat states, by id.
  enum State {
    kIdle = 0,
    kWalk = 1,
    kDodge = 2,  // a roll, or the raised shield
    kCrossbow = 3,
    kAttack = 4,  // sword strike 1, flail swing or shield charge
    kSecondStrike = 5,
    kThirdStrike = 6,
    kHurt = 7,
  };

  PlayerController();
  ~PlayerController() override;

  // "MovementSpeed", "DodgeSpeed", "Crossbow Cooldown", "Ammo", "Health upgrade", "Arrow upgrade".
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Deletes the shield, sword and flail, in that order (each writes its file).
  void Shutdown() override;
  void Update() override;
  void Inspect() override;
  void OnLevelStart() override;
  // The hits: the other collider's "Collision ID" decides.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;

  // Heart pickups and hits: health += amount (truncated), with a grunt for a loss and the
  // coin sound otherwise; at 0 the player dies (level ending set, component inactive).
  // Nothing without a space "HUD".
  void ChangeHealth(float amount);
  // The same change without sound or death; redraws the health text and bar.
  void UpdateHealthBar(float amount);
  // The forge's heart upgrade: stores level, raises the maximum health by 10, health unchanged.
  void UpgradeMaxHealth(int level);
  // Arrow pickups: one bolt more, up to the maximum, with the coin sound.
  void AddArrow();
  // Currency pickups: currency += amount (truncated), with the coin sound.
  void AddEvrin(float amount);
  // Makes the generated room under the player current: activates and shows it (unless
  // paused), switches its spawner on, moves the minimap marker and camera; every other
  // room is switched off. Doors, room flow, room transitions, pause and resume call it.
  void UpdateCurrentRoom();
  // The level the level end leads to from the current one, by the player's health and the
  // run's "Game Level": forge, generated levels, boss, and the win or death menu.
  std::string NextLevelPath() const;

  // The weapon that carriedWeapon names (0 sword, 1 flail, 2 shield); null outside that range.
  Weapon* CarriedWeapon() const;
  // The generated room the player stands in, or null.
  ZEK::GameObject* CurrentRoom() const { return currentRoom.Get(); }
  // The player faces right while its local x scale is positive.
  bool FacingRight() const;

  int strikePhase = 0;  // of the running strike: 0 before its hit window, 1 in it, 2 after it
  ZEK::StateMachine<PlayerController> stateMachine;
  bool dodging = false;
  bool attacking = false;     // an attack state runs (read by the animation controller)
  bool hurt = false;          // the hurt state is due or running
  float crossbowTime = 0.0f;  // seconds left of the crossbow state
  bool reloadPlayed = false;
  int comboStep = 0;      // 1, 2 or 3 while a sword strike (or the flail swing, 1) runs
  int carriedWeapon = 0;  // CarriedWeaponIndex
  std::unique_ptr<Weapon> sword;
  std::unique_ptr<Weapon> flail;
  std::unique_ptr<Weapon> shield;
  ZEK::ObjectHandle camera;  // "camera1" of the first space, with its TransformComp and CameraController
  ZEK::ObjectHandle shadow;  // the drop shadow made from the archetype "Shadow"
  float arrowDamage = 5.0f;
  int maxHealth = 50;
  int maxArrows = 6;
  ZEK::ObjectHandle shieldObject;  // the blocking collider while the shield is raised
  ZEK::Vector2 knockback;          // direction of the last hit: player minus attacker
  bool blocking = false;           // the shield is raised
  bool shieldCharging = false;
  bool chargeStopped = false;  // a shield charge ran into an enemy and recovers
  float chargeStopTimer = 0.5f;
  float chargeStopTime = 0.5f;
  float charge = 0.0f;     // seconds the attack key has been held for a shield charge
  float maxCharge = 1.0f;  // hold time at which the charge starts by itself
  bool chargeReleased = false;
  bool flailHit = false;         // the running flail swing has hit something (set by enemies and breakables)
  bool specialAttack = false;    // an attack started out of a dodge (cleared by the animation controller)
  ZEK::ObjectHandle healthText;  // "healthText" of "HUD"
  float swordImpulse[3] = {50.0f, 50.0f, 200.0f};         // lunge speeds of the three strikes
  float flailImpulse[4] = {10.0f, -30.0f, 10.0f, 30.0f};  // inspector values only
  ZEK::ObjectHandle ambientLight;                         // "AmbientLight" of "Lights"
  ZEK::ObjectHandle playerLight;                          // "PlayerLight" of "Lights"
  float baseSpeed = 400.0f;                               // the walking speed restored after a block or a diagonal
  ZEK::RigidBody* body = nullptr;
  Emitter* emitter = nullptr;  // every player sound plays through it
  ZEK::SkeletonAnimComp* skeleton = nullptr;
  float movementSpeed = 400.0f;
  int healthUpgrade = 1;
  int arrowUpgrade = 1;
  float dodgeSpeed = 5.0f;
  float dodgeTime = 0.5f;
  float dodgeTimer = 0.5f;
  float attackTime = 0.5f;  // 1.2 for a flail swing
  float attackTimer = 0.5f;
  float chargeTime = 0.5f;  // seconds a shield charge runs before the player may steer out
  float crossbowCooldown = 200.0f;
  float hurtTimer = 0.5f;
  int arrows = 5;
  int currency = 0;  // Evrin carried
  int health = 50;
  float healthBarWidth = 100.0f;
  ZEK::ObjectHandle swordHitbox;  // the attack colliders of the running strike
  ZEK::ObjectHandle flailHitbox;
  ZEK::ObjectHandle currentRoom;
  bool levelEnding = false;         // set by the death and by the exit door; never cleared
  float fade = 0.0f;                // the loading screen's opacity during the level end
  ZEK::ObjectHandle minimapMarker;  // "MiniPlayer" of "MiniMap"
  bool infiniteArrows = false;
  bool invulnerable = false;
  ZEK::ObjectHandle flashOverlay;  // "LowLife" of "HUD", whose Renderable flashes (hidden while clear)
  bool flashIdle = true;           // false requests a damage flash
  bool flashRunning = false;
  float flashTime = 1.5f;
  float flashTimer = 1.5f;
  ZEK::ObjectHandle currencyText;            // "EvrinText" of "HUD"
  ZEK::ObjectHandle arrowText;               // "ArrowText" of "HUD"
  PlayerController* playerRecord = nullptr;  // the own object's first PlayerController
  ZEK::ObjectHandle roomSeen;                // the current room as the boss-HUD check last saw it
  bool bossHudShown = false;
  ZEK::TransformComp* transform = nullptr;  // own

 private:
  // Level start, in its steps.
  void FindLinkedObjects();
  void MakeShadow();
  void MakeWeapons();
  void LoadRun();
  void ShowForgeTexts(int gameLevel);
  void SetUpHud();
  void ActivateSpaces();
  // Frame steps.
  void PlaceShadow();
  void CheckBossHud();
  void FollowLights();
  void RunFlash();
  void HandleKeys();
  void FollowShield();
  void StepLevelEnd();
  // The health text, then the bar grown by change units of health from its left end.
  void RedrawHealth(float change);
  void ShowArrowCount();
  void EnterRoom(ZEK::GameObject* room);

  // The states (PlayerStates.cpp) and their combat (PlayerCombat.cpp).
  void BuildStates();
  void IdleUpdate();
  void WalkUpdate();
  void DodgeEnter();
  void DodgeUpdate();
  void DodgeExit();
  void RollUpdate();
  void BlockUpdate();
  void CrossbowEnter();
  void CrossbowUpdate();
  void AttackEnter();
  void AttackUpdate();
  void AttackExit();
  void SecondStrikeEnter();
  void SecondStrikeUpdate();
  void SecondStrikeExit();
  void ThirdStrikeEnter();
  void ThirdStrikeUpdate();
  void ThirdStrikeExit();
  void HurtEnter();
  void HurtUpdate();
  float AdvanceStrike(float opensAt);
  // Sword strike 1, 2 or 3 (states 4, 5, 6).
  void SwordStrike(int step);
  void BreakStrike(int step, int next);
  void EndStrike();
  void FlailSwing();
  void ShieldCharge();
  void Lunge(float speed);
  // An "Attack" collider object of the first space, offset in front of the player.
  ZEK::GameObject* MakeHitbox(const char* objectName, float offset, const ZEK::Vector2& size);
  void RaiseShield();
  void LowerShield();
  void FireBolt();
  void SetTint(float r, float g, float b, float a);
  void PlaySound(const char* path);

  // Hits (PlayerHits.cpp).
  bool CanBeHit() const { return !dodging && !shieldCharging && !hurt; }
  void TakeHit(const ZEK::GameObject* attacker, float damage);
  // An enemy body touching the player: a charge stops, a roll passes, otherwise a hit.
  void BodyContact(const ZEK::GameObject* enemy, float damage);
  void StopCharge();

  bool reportedNoShadow = false;  // each content fault is reported once per level
  bool reportedNoTile = false;
  bool reportedNoLoadingScreen = false;
};
