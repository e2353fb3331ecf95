#include "Game/Generator/RoomFlow.h"

#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Inspectors.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"

namespace Generator {

namespace {

PlayerController* FindPlayerController() {
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::GameObject* player = scene->spaces.empty() ? nullptr : scene->spaces.front()->FindObject("Player");
  return player && !player->pendingDestruction ? player->GetComponent<PlayerController>() : nullptr;
}

// The damage and upgrade count of a weapon the player may lack (then the new-game values stay).
void CopyWeapon(const Weapon* weapon, float& damage, int& upgrades) {
  if (!weapon) return;
  damage = weapon->GetDamage();
  upgrades = weapon->GetUpgrades();
}

}  // namespace

void RoomFlow::ToJson(ZEK::json& out) const { out["Name"] = "RoomFlow"; }

void RoomFlow::FromJson(const ZEK::json& in) { name = ZEK::ReadString(in, "Name", name); }

void RoomFlow::OnLevelStart() {}

void RoomFlow::Update() {}

void RoomFlow::Inspect() { RemoveComponentButton(this); }

void RoomFlow::PlaceExitRoom() {}

bool RoomFlow::SaveProgression() {
  MakeGeneratedRoomsReady();
  const PlayerController* player = FindPlayerController();
  if (!player) return false;
  Progress progress;
  progress.gameLevel = levelCounter;
  progress.healthUpgrade = player->healthUpgrade;
  progress.maxHealth = player->maxHealth;
  progress.health = player->health;
  progress.arrowUpgrade = player->arrowUpgrade;
  progress.arrowDamage = static_cast<int>(player->arrowDamage);
  progress.maxArrows = player->maxArrows;
  progress.arrows = player->arrows;
  progress.evrin = player->currency;
  CopyWeapon(player->flail.get(), progress.flailDamage, progress.flailUpgrades);
  CopyWeapon(player->shield.get(), progress.shieldDamage, progress.shieldUpgrades);
  CopyWeapon(player->sword.get(), progress.swordDamage, progress.swordUpgrades);
  progress.carriedWeapon = player->carriedWeapon;
  progress.exitDoor = static_cast<unsigned char>(exitDoorLetter);
  return SaveProgress(progress);
}

}  // namespace Generator
