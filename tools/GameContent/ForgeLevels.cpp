// The forge levels "FirstForge" (after the main menu or the tutorial; its prices are the
// file's 50) and "Forge" (between the generated levels; the shop prices by progress at its
// start, the exit door starts open), each with its resource list.
//
// The forge's own objects are complete here. The player with its HUD and camera, the
// minimap and the loading screen, and the pause spaces are the next round's: the places
// where their builders go are marked NEXT ROUND below, in the order the level needs them.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "ForgeContent.h"
#include "GameContent.h"

namespace GameContent::Forge {

namespace {

// Everything the scene names and the archetypes it holds or its code makes, and what the
// forge's code loads by name.
std::vector<std::string> LevelResources(const std::string& data) {
  ZEK::json level = ZEK::json::object();
  ZEK::Scene::Get()->ToJson(level);
  std::set<std::string> keys;
  Tools::Level::CollectResourceKeys(level, keys);
  std::vector<std::string> archetypes = ArchetypesMadeByCode();
  archetypes.insert(archetypes.end(), BreakableArchetypes().begin(), BreakableArchetypes().end());
  for (const std::string& name : archetypes) {
    ZEK::json archetype;
    if (ZEK::LoadJsonFile(data + "/Archetypes/" + name + ".json", archetype))
      Tools::Level::CollectResourceKeys(archetype, keys);
  }
  keys.insert(CodeResources().begin(), CodeResources().end());
  for (const std::string& common : Tools::Level::CommonResources()) keys.erase(common);
  return {keys.begin(), keys.end()};
}

bool WriteForgeLevel(const std::string& data, const std::string& name) {
  ZEK::Space* main = Tools::Level::FreshScene();
  // NEXT ROUND: the player's camera builder (camera1 with its CameraController). Until then
  // a plain camera1 looks at the whole platform.
  ZEK::GameObject* camera = Tools::Level::AddGameCamera(main);
  camera->GetComponent<ZEK::TransformComp>()->SetPosition(kOverview);
  AddSetPiece(main);
  AddExit(main);
  // NEXT ROUND: the player at kPlayerStart (its object "Player" with its shadow, hitboxes
  // and shield), added here so the breakables below are listed after it.
  AddBreakables(main);
  AddLights();
  ZEK::Space* hud = ZEK::Scene::Get()->AddSpace("HUD");
  // NEXT ROUND: the player's HUD (its camera, health, currency and bolt counters) in hud.
  AddHudIcons(hud);
  // NEXT ROUND: the minimap ("MiniMap"), the loading screen ("Loading Screen") and the
  // pause spaces ("Pause" and its pages), in that order after the HUD.
  bool ok = Tools::Level::WriteScene(data + "/Levels/" + name + ".json");
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_" + name + ".json", LevelResources(data)) && ok;
  return ok;
}

bool WriteForgeLevels(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = WriteForgeLevel(data, "FirstForge");
  ok = WriteForgeLevel(data, "Forge") && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace

}  // namespace GameContent::Forge

using GameContent::Forge::WriteForgeLevels;
// After "World: archetypes", whose files the resource lists read.
GAME_CONTENT_STEP("World: forge levels", WriteForgeLevels);
