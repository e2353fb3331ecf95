// "Test_Player", a level for the player's window test only: the player on a forge floor
// with two coloured markers to see it move against (green to its right, blue below it),
// its camera, HUD, minimap and loading screen. No game level leads to it.
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Scene/Scene.h"
#include "GameContent.h"
#include "PlayerContent.h"

namespace {

constexpr int kRows = 8, kColumns = 16;
constexpr int kTile = 256;

void AddFloor(ZEK::Space* main) {
  ZEK::GameObject* object =
      Tools::Level::AddObject(main, "Floor", -kColumns * kTile / 2.0f, -kRows * kTile / 2.0f, 0, 1, 1);
  auto* map = object->AddComponent<ZEK::TileMap>();
  map->SetName("TileMap");
  map->SetGrid(kRows, kColumns, kColumns * kTile, kRows * kTile);
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < kColumns; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = 1;
      tile->TextureName = "Floor_Forge.png";
    }
}

// A plain square of one pure colour, easy to find on the screen.
void AddMarker(ZEK::Space* main, const char* name, float x, float y, float r, float g, float b) {
  ZEK::GameObject* marker = Tools::Level::AddSprite(main, name, Tools::Level::ImageKey("Default.png"), x, y, 5, 80, 80);
  float* tint = marker->GetComponent<ZEK::Renderable>()->tint;
  tint[0] = r;
  tint[1] = g;
  tint[2] = b;
}

bool WritePlayerTestLevel(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  ZEK::Space* main = Tools::Level::FreshScene();
  PlayerContent::AddPlayerCamera(main);
  AddFloor(main);
  AddMarker(main, "MarkerRight", 500, 0, 0, 1, 0);
  AddMarker(main, "MarkerDown", 0, -330, 0, 0, 1);  // clear of the HUD in the top-left corner
  PlayerContent::AddPlayer(main, 0, 0);
  PlayerContent::AddLowLifeFlash(PlayerContent::AddHud());
  PlayerContent::AddMiniMap();
  PlayerContent::AddLoadingScreen(false);
  bool ok = Tools::Level::WriteScene(data + "/Levels/Test_Player.json");

  std::vector<std::string> resources = {Tools::Level::ImageKey("Floor_Forge.png")};
  for (const auto& part : {PlayerContent::PlayerResources(), PlayerContent::HudResources(),
                           PlayerContent::MiniMapResources(), PlayerContent::LoadingScreenResources(false)})
    resources.insert(resources.end(), part.begin(), part.end());
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_Test_Player.json", resources) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace

GAME_CONTENT_STEP("Player test level", WritePlayerTestLevel);
