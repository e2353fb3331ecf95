#include "PlayLevel.h"

#include <set>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "MenuContent.h"
#include "PlayerContent.h"
#include "Rooms.h"

namespace GameContent {

namespace {

// Every player level can make what the player makes while it plays (its bolt and shadow,
// which PlayerResources lists) and the pickups a hit or a death drops.
const std::vector<std::string>& PickupArchetypes() {
  static const std::vector<std::string> kNames = {"AnimatedEvrin", "DropHeart", "DropArrow"};
  return kNames;
}

// A room makes its minimap tile, named for its doors, and the visited mark.
void AddRoomTiles(const ZEK::json& node, std::vector<std::string>& out) {
  if (node.is_object() && ZEK::ReadString(node, "_type") == "DefaultRooms")
    out.insert(out.end(), {"Mini" + ZEK::ReadString(node, "Room Name"), "X"});
  if (node.is_structured())
    for (const ZEK::json& child : node) AddRoomTiles(child, out);
}

void AddArchetypeKeys(const std::string& data, const std::string& name, std::set<std::string>& keys) {
  ZEK::json archetype;
  if (ZEK::LoadJsonFile(data + "/Archetypes/" + name + ".json", archetype))
    Tools::Level::CollectResourceKeys(archetype, keys);
}

// What the scene names (with the menus' hovered twins) first, then the rest once each.
std::vector<std::string> LevelResources(const std::string& data, const std::vector<std::string>& archetypes,
                                        const std::vector<std::string>& codeKeys, const PlayLevelOverlays& overlays) {
  std::vector<std::string> resources = MenuResources(*ZEK::Scene::Get());
  ZEK::json scene;
  ZEK::Scene::Get()->ToJson(scene);
  std::vector<std::string> made = archetypes;
  AddRoomTiles(scene, made);
  std::set<std::string> more;
  for (const std::string& name : made) AddArchetypeKeys(data, name, more);
  for (const std::string& name : PickupArchetypes()) AddArchetypeKeys(data, name, more);
  more.insert(codeKeys.begin(), codeKeys.end());
  for (const auto& list : {PlayerContent::PlayerResources(), PlayerContent::HudResources(),
                           overlays.miniMap ? PlayerContent::MiniMapResources() : std::vector<std::string>{},
                           PlayerContent::LoadingScreenResources(overlays.generated)})
    more.insert(list.begin(), list.end());
  std::set<std::string> listed(resources.begin(), resources.end());
  listed.insert(Tools::Level::CommonResources().begin(), Tools::Level::CommonResources().end());
  for (const std::string& key : more)
    if (listed.insert(key).second) resources.push_back(key);
  return resources;
}

// The player's HUD, the minimap, the loading screen and the pause pages, after the level's spaces.
void AddOverlays(const PlayLevelOverlays& overlays) {
  ZEK::Space* hud = PlayerContent::AddHud();
  if (overlays.wipes) Rooms::AddRoomTransitions(hud);
  if (overlays.hudExtras) overlays.hudExtras(hud);
  PlayerContent::AddLowLifeFlash(hud);
  if (overlays.miniMap) PlayerContent::AddMiniMap();
  PlayerContent::AddLoadingScreen(overlays.generated, overlays.tutorial);
  AddPauseSpaces(*ZEK::Scene::Get());
}

}  // namespace

ZEK::Space* StartPlayLevel(float x, float y) {
  ZEK::Space* main = Tools::Level::FreshScene();
  PlayerContent::AddPlayerCamera(main)->GetComponent<ZEK::TransformComp>()->SetPosition({x, y, 20.0f});
  return main;
}

bool WritePlayLevel(const std::string& data, const std::string& name, const PlayLevelOverlays& overlays,
                    const std::vector<std::string>& archetypes, const std::vector<std::string>& codeKeys) {
  AddOverlays(overlays);
  const std::string path = "data/Levels/" + name + ".json";
  bool ok = Tools::Level::WriteScene(data + "/Levels/" + name + ".json");
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_" + name + ".json",
                                       LevelResources(data, archetypes, codeKeys, overlays)) &&
       ok;
  ok = Tools::Level::WriteLevelList(data + "/Levels/Main/saved_levels.json", {path}) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace GameContent
