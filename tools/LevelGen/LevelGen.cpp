// Writes the start content into data/: the level "Intro", the showcase level,
// the new-level template, the level list, one resource list per level and their
// pictures ("MainMenu" is tools/GameContent's). The levels are built through the engine's own objects and written
// with Scene::WriteLevelFile, so the files are exactly what the
// engine writes when it saves them. Deterministic.
// Usage: LevelGen [data folder], default "data".
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/Intros.h"
#include "Images.h"

namespace {

using Tools::Level::AddGameCamera;
using Tools::Level::AddObject;
using Tools::Level::AddPicture;
using Tools::Level::FreshScene;
using Tools::Level::WriteScene;
using ZEK::GameObject;
using ZEK::Space;

bool WriteIntro(const std::string& path) {
  Space* main = FreshScene();
  AddGameCamera(main);
  AddPicture(main, "KQLogo", ".\\data\\Images\\KQLogo.png", 0.0f);
  AddPicture(main, "FmodLogo", ".\\data\\Images\\FmodLogo.png", 0.0f);
  AddPicture(main, "morlLogo", ".\\data\\Images\\morlLogo.png", 0.0f);
  GameObject* splashes = AddObject(main, "Intros", 0, 0, 0, 1, 1);
  splashes->AddComponent<ZEK::Intros>()->SetName("Intros");
  return WriteScene(path);
}

// A tile map of the four ground tiles with a turned edge row, a looping additive
// spark fountain and a one-shot smoke puff: a level to look at both systems with.
void AddTileFloor(Space* space) {
  GameObject* object = AddObject(space, "Floor", -600, -300, 0, 1, 1);
  ZEK::TileMap* map = object->AddComponent<ZEK::TileMap>();
  map->SetName("TileMap");
  map->SetGrid(6, 12, 1200, 600);
  const char* ground[] = {"TileStone.png", "TileGrass.png", "TileDirt.png", "TileWater.png"};
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 12; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = 1;
      tile->TextureName = row == 5 ? "TileEdge.png" : ground[(row + column) % 4];
      tile->Orientation = row == 5 ? 90 * (column % 4) : 0;
    }
}

void AddParticles(Space* space, const char* name, float x, const char* texture, bool additive, bool looping) {
  GameObject* object = AddObject(space, name, x, 0, 1, 1, 1);
  ZEK::ParticleSystem* particles = object->AddComponent<ZEK::ParticleSystem>();
  particles->SetName("ParticleSystem");
  particles->UsesTextures = true;
  particles->TextureName = texture;
  particles->UseBlending = additive;
  particles->Looping = looping;
  particles->ParticleNumb = looping ? 300 : 60;
  particles->VelocityY = 250;
  particles->VelocityVarX = 150;
  particles->VelocityVarY = 80;
  particles->AccY = -200;
  particles->SizeBegin = 24;
  particles->LifeTime = 1.5f;
  particles->LifeTimeVar = 0.5f;
  const float begin[4] = {1.0f, 0.8f, 0.3f, 1.0f}, end[4] = {0.8f, 0.2f, 0.1f, 0.0f};
  for (int i = 0; i < 4; ++i) {
    particles->BeginColors[i] = begin[i];
    particles->EndColors[i] = end[i];
  }
}

bool WriteShowcase(const std::string& path) {
  Space* main = FreshScene();
  AddGameCamera(main);
  AddTileFloor(main);
  AddParticles(main, "Sparks", -300, ".\\data\\Images\\ParticleSpark.png", true, true);
  AddParticles(main, "Smoke", 300, ".\\data\\Images\\ParticleSmoke.png", false, false);
  return WriteScene(path);
}

bool WriteTemplate(const std::string& path) {
  AddGameCamera(FreshScene());
  return WriteScene(path);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string data = argc > 1 ? argv[1] : "data";
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  std::filesystem::create_directories(data + "/Images", ec);
  bool ok = LevelGen::WriteImages(data + "/Images");
  ok = WriteIntro(data + "/Levels/Intro.json") && ok;
  ok = WriteTemplate(data + "/Levels/DefaultLevel.json") && ok;
  ok = WriteShowcase(data + "/Levels/Showcase.json") && ok;
  ok = Tools::Level::WriteLevelList(
           data + "/Levels/Main/saved_levels.json",
           {"data/Levels/Intro.json", "data/Levels/MainMenu.json", "data/Levels/Showcase.json"}) &&
       ok;
  ok = Tools::Level::WriteResourceList(
           data + "/Levels/Main/Load_Level_Intro.json",
           {".\\data\\Images\\KQLogo.png", ".\\data\\Images\\FmodLogo.png", ".\\data\\Images\\morlLogo.png"}) &&
       ok;
  ok = Tools::Level::WriteResourceList(
           data + "/Levels/Main/Load_Level_Showcase.json",
           {".\\data\\Images\\TileStone.png", ".\\data\\Images\\TileGrass.png", ".\\data\\Images\\TileDirt.png",
            ".\\data\\Images\\TileWater.png", ".\\data\\Images\\TileEdge.png", ".\\data\\Images\\ParticleSpark.png",
            ".\\data\\Images\\ParticleSmoke.png"}) &&
       ok;
  ZEK::Scene::Get()->Reset();
  if (!ok) std::fprintf(stderr, "LevelGen: some files were not written\n");
  return ok ? 0 : 1;
}
