#pragma once
// A forge built in code for the forge stations' tests: the real player (its own
// frame switched off, its fields set by the tests), stations with ghost
// colliders that the real collision pass finds the player in, the price cards,
// upgrade pictures and HUD icons they show and hide, and the fire.
#include <string>

#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/InteractableBehavior.h"
#include "Game/Player/PlayerController.h"
#include "Game/UI/ButtonManager.h"
#include "GameFixture.h"

namespace GameTest {

constexpr int kKeyLeft = 37, kKeyRight = 39;

class ForgeScene : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    player = MakePlayer({.position = {900.0f, 0.0f, 1.0f}});
    player->enabled = false;  // its own frame belongs to the player's tests
  }

  // A station at position whose ghost collider is 300 by 300 units.
  InteractableBehavior* MakeStation(const std::string& name, int kind = InteractableBehavior::kNone,
                                    const ZEK::Vector3& position = {}) {
    ZEK::GameObject* object = MakeObject(name, position, {300.0f, 300.0f});
    AddCollider(object, "Interactable", true);
    auto* station = Add<InteractableBehavior>(object);
    station->kind = kind;
    return station;
  }

  // The zone with its three cards, pictures, the currency icon, the hints and the HUD icons.
  InteractableBehavior* MakeZone() {
    for (const char* card : {"WeaponCard", "HeartCard", "ArrowCard"})
      Add<ZEK::TextRenderable>(MakeObject(card))->SetText("50");
    for (const char* picture : {"damageUpgrade", "heartUpgrade", "arrowUpgrade"})
      Add<ZEK::Renderable>(MakeObject(picture, {200.0f, 100.0f, 3.0f}, {120.0f, 120.0f}));
    for (const char* shown : {"evrinIcon", "keyboard controls", "controller controls", "pilon martillus"})
      Add<ZEK::Renderable>(MakeObject(shown));
    ZEK::Space* hud = AddSpace("HUD");
    for (const char* icon : {"SwordIcon", "ShieldIcon", "FlailIcon"})
      Add<ZEK::Renderable>(MakeObject(icon, {}, {1.0f, 1.0f}, hud));
    return MakeStation("ForgeInteractionZone", InteractableBehavior::kWeaponUpgrader);
  }

  // "ParticleSystem1" to "ParticleSystem3" and "Fire", each beginning in the colour given.
  void MakeFire(float red = 1.0f, float green = 0.5f, float blue = 0.1f) {
    for (const char* name : {"ParticleSystem1", "ParticleSystem2", "ParticleSystem3", "Fire"}) {
      auto* system = MakeObject(name)->AddComponent<ZEK::ParticleSystem>();
      const float colour[4] = {red, green, blue, 1.0f};
      std::copy(colour, colour + 4, system->BeginColors);
    }
  }

  // The stations' level start alone: the player's own belongs to the player's tests.
  static void StartStations() {
    ZEK::LogicSystem::Get()->ForEachBehavior([](ZEK::Behavior* behaviour) {
      if (auto* station = dynamic_cast<InteractableBehavior*>(behaviour)) station->OnLevelStart();
    });
  }

  // The player walks to where and stays: the collision pass of the next frame finds it.
  void PlaceAt(const ZEK::Vector3& where) { player->owner->GetComponent<ZEK::TransformComp>()->SetPosition(where); }
  void WalkIn(const ZEK::Vector3& where = {0.0f, 0.0f, 1.0f}) {
    PlaceAt(where);
    RunFrames(2);
  }
  void WalkOut() {
    PlaceAt({900.0f, 0.0f, 1.0f});
    RunFrames(1);
  }
  // Tab, pressed while standing in a station.
  void Buy() {
    Press(kKeyTab);
    RunFrames(1);
  }

  static bool Shown(const char* name, ZEK::Space* space = nullptr) {
    ZEK::GameObject* object = (space ? space : Main())->FindObject(name);
    auto* drawable = object ? object->GetComponent<ZEK::Renderable>() : nullptr;
    auto* text = object ? object->GetComponent<ZEK::TextRenderable>() : nullptr;
    return (drawable && drawable->Visible) || (text && text->Visible);
  }
  static std::string CardText(const char* card) {
    return Main()->FindObject(card)->GetComponent<ZEK::TextRenderable>()->GetText();
  }

  PlayerController* player = nullptr;
};

}  // namespace GameTest
