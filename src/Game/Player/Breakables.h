#pragma once
// Makes a level object breakable by the player's attacks. Statues (the
// objects named "StatueZeus", "StatueMino", "StatueSpartan", "StatueArcher",
// "DummySpartan") show cracked pictures hit by hit and stay; every other
// object is a vessel, which shatters at the first hit ("Attack" or "arrow", or
// a shield charge), raises dust, may drop loot (outside "FirstRoom") and fades
// away. A flail swing breaks at most one object (the player's flail-hit flag).
//
// A shattered vessel's collider leaves the collision tests at once (disabled)
// and is removed at the vessel's next update, never from inside the collision
// pass that delivered the hit. Flail swings ("Attack" while the flail is
// carried) break one object each; bolts leave the player's flail flag alone.
//
// It owns nothing: the dust is an object of the first space held by handle,
// destroyed after 2 s; the sounds play through the player's Emitter. JSON: the
// IBase keys and "evrinProb", "heartProb", "arrowProb" (each read when present).
#include <string_view>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class Breakables : public ZEK::Behavior {
  ZEK_TYPE(Breakables, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Decides statue or vessel from the owner's name.
  void OnLevelStart() override;
  // The loot roll, the dust's end and a broken vessel's fade.
  void Update() override;
  // The hits.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void Inspect() override;

  // One of "StatueZeus", "StatueMino", "StatueSpartan", "StatueArcher", "DummySpartan".
  static bool IsStatueName(std::string_view name);

  float currencyChance = 50.0f;  // "evrinProb": percent chance that loot is currency
  float arrowChance = 30.0f;     // "arrowProb": shown and stored; the draw uses the other two
  float heartChance = 20.0f;     // "heartProb"
  bool lootPending = false;      // a break asked for a loot roll at the next update
  bool broken = false;           // a shattered vessel, or a statue on its last picture
  bool statue = false;
  ZEK::ObjectHandle dust;  // the dust of the last break
  float dustTime = 0.0f;
  float fadeDelay = 2.0f;  // seconds a shattered vessel waits before fading
  float alpha = 1.0f;
  ZEK::Vector3 breakPosition;   // the owner's world position at the last break
  bool colliderDoomed = false;  // the disabled collider is removed at the next update

 private:
  void Break();
  // A statue's next crack picture; the last one sets broken.
  void AdvancePicture();
  void RollLoot();
  void UpdateDust();
  void Fade();
};
