#pragma once
// The final enemy of the level "Boss". Two machines: the behaviour machine
// (idle, intro, decide, chase, the four attacks with their wind-up and
// recovery, hit and death; ids below, which the BossAnimController reads)
// and the movement machine, which only turns the boss to the player. It uses
// no director, spawner or currency. Its collider is "Boss" and its strike
// boxes ("BasicAttack") carry "Axe"; the player's hit handling decides what
// those cost the player. Its health bar is "BossHealth" of "HUD".
//
// The room that holds it as the child "Boss" adopts it (OnLevelStart again,
// startRoom, the room's enemy list). Every way it leaves play takes it off that
// list first (the death state, the dodge contacts, any other destruction), so
// the room's doors open. It owns nothing: the player, strike object and start
// room are held by handle (a destroyed strike object is never reached); the
// melee box, a top-level object of the space rather than the boss's child, is
// destroyed with the boss. A level without "Player", "HUD" or "BossHealth"
// leaves the parts that need them undone (the boss then acts as if the player
// stood at kNoPlayerPoint, and does not walk).
// JSON: the IBase keys, "MinDistance", "MinTimeAxe", "AxeDeleteTimer" (written,
// never read back), then "Health", "MaxHealth", "HealthBarWidth" and
// "AttackPause", which a level tunes the fight with (a file without them keeps
// the defaults).
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/StateMachine.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class Emitter;
class PlayerController;

namespace ZEK {
class ICollider;
class RigidBody;
class SkeletonRenderable;
class Space;
class TransformComp;
}  // namespace ZEK

// The attack a decision draw picks: r is the draw (1 to 100), far whether the player is
// more than 250 away (in three dimensions); the weights are the four cumulative bands.
enum class BossAttack { kLeap, kCharge, kStrike, kMelee };
BossAttack ChooseBossAttack(int r, bool far, const float (&weights)[4]);

class BossBehavior : public ZEK::Behavior {
  ZEK_TYPE(BossBehavior, ZEK::Behavior)

 public:
  enum State {
    kIdle = 0,
    kIntro = 1,
    kDecide = 2,
    kChase = 3,
    kStrike = 5,
    kLeap = 6,
    kMelee = 7,
    kWindUp = 8,
    kChargeEnd = 9,
    kCharge = 10,
    kDeath = 12,
    kHit = 13,
  };
  enum Movement { kTurn = 0, kStill = 1, kInert = 2 };

  // Where the player stands for the idle and decide states when there is none.
  static constexpr ZEK::Vector3 kNoPlayerPoint{1000.0f, 1000.0f, 0.0f};
  static constexpr const char* kHowl = ".\\data\\Sounds\\Rhinosaur_Howl2.mp3";
  static constexpr const char* kGrowl = ".\\data\\Sounds\\Rhinosaur_Growl2.mp3";
  static constexpr const char* kDeathGrowl = ".\\data\\Sounds\\Rhinosaur_DeathGrowl2.mp3";
  static constexpr const char* kStrikeTexture = ".\\data\\Images\\Default.png";
  // Seconds of the melee's draw-back before its box lands, as "Mino_Attack" cuts through.
  static constexpr float kMeleeWindUp = 0.6f;

  BossBehavior();
  ~BossBehavior() override;

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Leaving play: off the room's list, and the melee box goes too.
  void Shutdown() override;
  // The per-frame bookkeeping, then both machines.
  void Update() override;
  void Inspect() override;
  void OnLevelStart() override;
  // Damage intake ("Attack", "arrow", "Player") and "Wall".
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  // Tints the picture white again.
  void OnCollisionExit(ZEK::OnCollisionExitEvent* event) override;

  // Charging or leaping: the moves in which its body is its weapon.
  bool Ramming() const;

  // health += amount, kept in [0, maxHealth], and the health bar follows; at 0 the
  // component turns inactive. Nothing without a space "HUD".
  void ChangeHealth(float amount);

  ZEK::StateMachine<BossBehavior> movementMachine;
  ZEK::Vector2 moveTarget;                  // of the turning state; never changed
  float moveSpeed = 0.0f;                   // of the turning state; never changed
  ZEK::StateMachine<BossBehavior> machine;  // the behaviour states
  bool strikeActive = false;                // a strike object of the strike or melee state is in play
  bool dying = false;                       // the death state has been entered
  ZEK::RigidBody* body = nullptr;
  ZEK::SkeletonRenderable* picture = nullptr;
  ZEK::TransformComp* transform = nullptr;
  ZEK::ICollider* collider = nullptr;  // own, "Boss"
  ZEK::ObjectHandle strikeObject;      // the current strike object, with its TransformComp
  Emitter* emitter = nullptr;
  ZEK::ObjectHandle startRoom;  // the player's room at the start, or the room that adopted it
  ZEK::Vector2 strikePos;       // strike placement
  ZEK::ObjectHandle player;     // "Player", with its TransformComp and PlayerController
  ZEK::Vector2 dashTarget;      // end point of the charge and of the leap
  bool playerTouched = false;   // set by a "Player" contact, cleared by the wind-up
  ZEK::Vector2 strikeSize;
  float strikeTimer = 0.0f;  // time in the strike and melee states
  float hitTimer = 0.0f;
  float deathTimer = 0.0f;
  ZEK::Space* mainSpace = nullptr;  // the scene's first space, which holds the boss
  float dashStep = 25.0f;           // charge step per frame
  float strikeGrowth = 75.0f;       // strike growth per frame
  float strikeMaxLength = 250.0f;
  float meleeTimer = 0.0f;  // age of the melee strike object
  bool meleeActive = false;
  bool playerContact = false;  // the player has touched the boss; cleared by the leap
  float contactTimer = 0.0f;
  bool windUpStarted = false;  // a wind-up towards the charge or the leap runs
  float strikeWidth = 70.0f;
  float strikeLength = 20.0f;  // signed
  bool strikeDone = false;     // the strike has reached its full length
  bool windUpPending = false;  // set by the wind-up and charge-end enters; read by the hit state
  bool staggerLock = false;    // the hit state has been entered since the last attack ended
  bool introDone = false;
  float introTimer = 0.0f;
  float engageDistance = 500.0f;   // decide: farther than this, chase
  float decideDistance = 1000.0f;  // idle: nearer than this, decide
  float chaseSpeed = 170.0f;
  float strikeDuration = 2.0f;
  float attackCooldown = 10.0f;  // time since the last attack ended; counts up to just above 5
  // "AttackPause": seconds after an attack before the next decision may attack (one more
  // after a hit); the player's opening.
  float attackPause = 2.0f;
  float hitDuration = 0.5f;
  ZEK::Vector2 knockback{70.0f, 0.0f};  // its sign follows the player's facing and stays
  float leapTimer = 0.0f;
  bool leapIntangible = false;                            // the leap's first 0.5 s
  bool dead = false;                                      // health reached 0
  float health = 175.0f;                                  // "Health"
  int maxHealth = 250;                                    // "MaxHealth"
  float healthBarWidth = 100.0f;                          // "HealthBarWidth": the bar's width at maxHealth
  float attackWeights[4] = {25.0f, 25.0f, 25.0f, 25.0f};  // w1 to w4 of the decision; fixed
  bool chooseLeap = false;                                // the attack drawn; exactly one is set after a draw
  bool chooseMelee = false;
  bool chooseStrike = false;
  bool chooseCharge = false;
  float minDistance = 200.0f;   // "MinDistance"; stored and shown only
  float minTimeAxe = 0.0075f;   // "MinTimeAxe"; stored and shown only
  float axeDeleteTimer = 0.5f;  // "AxeDeleteTimer"; stored and shown only
  bool faceLeft = false;        // where the player lies, at the last look
  bool faceRight = false;
  bool playerAbove = false;
  bool playerBelow = false;
  float dxAbs = 0.0f;  // distances to the player at the last look
  float dyAbs = 0.0f;
  float windUpTimer = 0.0f;
  float dodgeContacts = 100.0f;  // lowered by 2 per touch of a dodging, shield-carrying player
  bool leftRoom = false;         // taken off startRoom's enemy list (once)

 private:
  void BuildMachines();
  // Asks the behaviour machine for state. Once the boss is dead only the death is asked
  // for: a state's own update runs before the change and must not talk it out of dying.
  void Request(int state);
  // Bookkeeping step 5: the strike object's timer and its removal after 2 s.
  void TimeStrikeObject();

  // --- helpers (BossBehavior.cpp) ---
  ZEK::Vector3 Position() const;
  // The player's world position, or kNoPlayerPoint without one.
  ZEK::Vector3 PlayerPoint() const;
  ZEK::TransformComp* PlayerTransform() const;
  PlayerController* Player() const;
  void FetchPicture();
  void Tint(float r, float g, float b);
  void SetVelocity(const ZEK::Vector2& v);
  void MoveTo(float x, float y);  // world position (x, y, 0)
  void PlaySound(const char* path);
  // The carried weapon's damage, 0 without a player or weapon.
  float WeaponDamage() const;
  void TakeContact(const ZEK::ICollider& other);
  void OnDamaged();
  // Moves the bar by an applied health change (bar width per hit point), empty at 0 health.
  void MoveHealthBar(float applied);
  // Takes the boss off startRoom's enemy list, once, while the list still holds it.
  void LeaveRoom();
  // Destroys the strike object when it is still in play.
  void DestroyStrikeObject();

  // --- idle, intro, decide, chase, turn (BossMoves.cpp) ---
  void EnterIdle();
  void UpdateIdle();
  void EnterIntro();
  void UpdateIntro();
  void EnterDecide();
  void UpdateDecide();
  void LookAtPlayer();
  void DrawAttack();
  void EnterChase();
  void UpdateChase();
  void UpdateTurn();

  // --- attacks (BossAttacks.cpp) ---
  void EnterWindUp();
  void UpdateWindUp();
  void ExitWindUp();
  void EnterCharge();
  void UpdateCharge();
  void ExitCharge();
  void EnterChargeEnd();
  void UpdateChargeEnd();
  void ExitChargeEnd();
  // One dash step of s towards the charge's direction flags; true when near dashTarget.
  bool DashStep(float s);
  void EnterLeap();
  void UpdateLeap();
  void ExitLeap();
  void EnterMelee();
  void UpdateMelee();
  void ExitMelee();
  void EnterStrike();
  void UpdateStrike();
  void ExitStrike();
  void FaceByPlayer();
  void RemakeStrikeObject();
  void GrowStrike();
  // A hidden "BasicAttack" box with a ghost "Axe" collider at (position, 0) of size.
  ZEK::GameObject* MakeStrikeObject(const ZEK::Vector2& position, const ZEK::Vector2& size);

  // --- hit and death (BossBehavior.cpp) ---
  void EnterHit();
  void UpdateHit();
  void ExitHit();
  void ResumeAfterHit();
  void EnterDeath();
  void UpdateDeath();
  void ExitDeath();
};
