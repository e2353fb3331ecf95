// The forge levels "FirstForge" (after the main menu or the tutorial; its prices are the
// file's 50) and "Forge" (between the generated levels; the shop prices by progress at its
// start, the exit door starts open), each with its resource list.
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "ForgeContent.h"
#include "GameContent.h"
#include "PlayLevel.h"
#include "PlayerContent.h"

namespace GameContent::Forge {

namespace {

bool WriteForgeLevel(const std::string& data, const std::string& name) {
  ZEK::Space* main = StartPlayLevel(kPlayerStart.x, kPlayerStart.y);
  AddSetPiece(main);
  AddExit(main);
  // The player first, so the breakables are listed after it.
  PlayerContent::AddPlayer(main, kPlayerStart.x, kPlayerStart.y);
  AddBreakables(main);
  AddLights();
  PlayLevelOverlays overlays;
  overlays.miniMap = false;
  overlays.hudExtras = AddHudIcons;
  std::vector<std::string> archetypes = ArchetypesMadeByCode();
  archetypes.insert(archetypes.end(), BreakableArchetypes().begin(), BreakableArchetypes().end());
  return WritePlayLevel(data, name, overlays, archetypes, CodeResources());
}

bool WriteForgeLevels(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = WriteForgeLevel(data, "FirstForge");
  return WriteForgeLevel(data, "Forge") && ok;
}

}  // namespace

}  // namespace GameContent::Forge

using GameContent::Forge::WriteForgeLevels;
GAME_CONTENT_LEVEL("Forge", WriteForgeLevels);
