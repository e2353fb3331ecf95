#pragma once
// Every forge station. Its owner's name says which: "ForgeInteractionZone" is
// the shop (Left/Right cycle the offered weapon, heart or arrow upgrade, Tab or
// joystick button 3 buys it with currency, then a 4-second hammering during
// which ForgePurchaseLock holds the player still); "SwordSwapper",
// "ShieldSwapper" and "FlailSwapper" make their weapon the carried one. Every
// station tints the forge fire towards the offered upgrade's colour and keeps
// ForgeNothingAffordable up to date; the zone also starts the forge set piece.
//
// It owns nothing. The objects it shows, hides and moves are held by handle
// and skipped when the level lacks them (a swapper without children, no
// "AmbientFireLight", no hammer); the player is the object "Player". The
// collision handlers react only to the collider "Player" touching the owner.
// Only the upgrade stations tint the fire. The hammer sound's loop is switched
// on and off through the Emitter, which leaves a voice alone once it has been
// recycled for another sound.
#include <array>
#include <string>
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class Emitter;
class PlayerController;

namespace ZEK {
class ICollider;
}

class InteractableBehavior : public ZEK::Behavior {
  ZEK_TYPE(InteractableBehavior, ZEK::Behavior)

 public:
  // The kinds ("type" in JSON); the forge zone's kind is the offered upgrade.
  enum Kind {
    kWeaponUpgrader = 0,
    kHeartUpgrader = 1,
    kArrowUpgrader = 2,
    kSwordSwapper = 3,
    kShieldSwapper = 4,
    kFlailSwapper = 5,
    kNone = 6,
  };

  // "type", "weapons_required", "hearts_required", "arrows_required"; "GUIVal" is written only.
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void OnLevelStart() override;
  void Update() override;
  // The player enters, stays in and leaves the station's collider.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void OnCollisionPersisted(ZEK::OnCollisionPersistedEvent* event) override;
  void OnCollisionExit(ZEK::OnCollisionExitEvent* event) override;
  void Inspect() override;

  int kind = kNone;
  std::string ownerName;  // the owning object's name, copied at level start
  int weaponPrice = 50;
  int heartPrice = 50;
  int arrowPrice = 50;
  int inspectorChoice = 0;               // the editor's kind list ("GUIVal")
  ZEK::ObjectHandle player;              // "Player", with its PlayerController and RigidBody
  Emitter* emitter = nullptr;            // own: the hammer sound
  ZEK::ObjectHandle hudWeaponIcons[3];   // "SwordIcon", "ShieldIcon", "FlailIcon" of "HUD"
  ZEK::ObjectHandle weaponDisplays[3];   // "sword", "shield", "flail"
  ZEK::ObjectHandle controlHints[2];     // "keyboard controls", "controller controls"
  ZEK::ObjectHandle priceCards[3];       // "WeaponCard", "HeartCard", "ArrowCard" (TextRenderable, own or a child's)
  ZEK::ObjectHandle upgradePictures[3];  // "damageUpgrade", "heartUpgrade", "arrowUpgrade"
  ZEK::ObjectHandle currencyIcon;        // "evrinIcon"
  ZEK::ObjectHandle hammer;              // "pilon martillus" (forge zone only)
  ZEK::ObjectHandle swapperHint;         // the owner's third child (swappers only)
  // The ParticleSystems of "ParticleSystem1", "ParticleSystem2", "ParticleSystem3" and
  // "Fire", in that order, each when its object exists; their "BeginColors" at level start.
  std::vector<ZEK::ObjectHandle> fireSystems;
  std::vector<std::array<float, 4>> savedFireColours;
  ZEK::ObjectHandle fireLight;  // "AmbientFireLight"
  float baseLightColour[4] = {253.0f / 255.0f, 219.0f / 255.0f, 93.0f / 255.0f, 1.0f};
  float particleTarget[3] = {0.0f, 0.0f, 0.0f};  // colours the fire blends towards
  float lightTarget[3] = {0.0f, 0.0f, 0.0f};
  float glow = 0.0f;  // blend factor of the fire colour, in [0, 1]
  bool glowing = false;
  bool playerInside = false;
  bool purchaseRunning = false;
  float purchaseTime = 0.0f;  // seconds since the purchase began
  bool fireCalmed = false;
  ZEK::ObjectHandle sparkles;  // the current "sparkles" burst
  float sparkleTime = 0.0f;
  ZEK::Vector3 savedPicturePosition;  // the upgrade picture's world position before the purchase
  bool fireComplete = false;          // "ParticleSystem1" to "ParticleSystem3" were found

 private:
  bool IsZone() const;
  void FindStationObjects();
  void FindFire();
  void PriceByProgress();
  // The controller of other's object when the event is the player touching this station.
  PlayerController* PlayerOf(const ZEK::GameObject* object, const ZEK::ICollider* other);
  bool NothingAffordable(const PlayerController& buyer) const;
  void StartSetPiece();
  void Select();
  void HighlightSwapper();
  void Act(PlayerController& buyer);
  bool CanBuy(const PlayerController& buyer, int price) const;
  void BuyWeaponUpgrade(PlayerController& buyer);
  void BuyHeartUpgrade(PlayerController& buyer);
  void BuyArrowUpgrade(PlayerController& buyer);
  void Swap(PlayerController& buyer);
  void StartPurchase(const PlayerController& buyer);
  void UpdateControlHints();
  void StopPlayer();
  void SpawnSparkles();
  void DestroySparkles();
  void ScaleFire(float lifeVariation, float sizeFactor);
  void RunPurchase();
  void BeginHammering();
  void EndHammering();
  void FollowKindColours();
  void UpdateFireColour();
};
