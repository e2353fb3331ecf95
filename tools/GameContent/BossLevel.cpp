// The level "Boss": the gate room where the player arrives, whose spawner
// builds the arena "BossRoom" to its right, the room flow that ends the
// generation once both rooms stand, the boss music and the boss's health bar.
// The pieces other generators build are marked "Next round" below.
#include <filesystem>

#include "BossContent.h"
#include "Common/Level/LevelBuilder.h"
#include "Common/Level/RoomKit.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Generator/Spawners.h"
#include "GameContent.h"

namespace BossContent {

using Tools::Level::DoorPlace;
using Tools::Level::ImageKey;
using Tools::Level::SoundKey;
using ZEK::GameObject;

namespace {

const std::vector<DoorPlace>& GateDoors() {
  static const std::vector<DoorPlace> kDoors = {{'R', "RDoor", 0.0f}};
  return kDoors;
}

}  // namespace

GameObject* AddBossGate(ZEK::Space* main) {
  GameObject* gate = Tools::Level::AddRoom(main, "BossGate", "Gate", 0.0f, 0.0f);
  Tools::Level::AddRoomShell(gate, Tools::Level::LookOf("Boss"), GateDoors());
  // At the arena's centre: in "Boss" a spawner builds "BossRoom" where it stands.
  GameObject* spawner = Tools::Level::AddRoomChild(gate, "RSpawner", kArenaX, kArenaY, 0.0f, 100.0f, 100.0f);
  auto* spawns = spawner->AddComponent<Generator::Spawners>();
  spawns->SetName("Spawners");
  spawns->spawnDirection = 'R';
  return gate;
}

GameObject* AddRoomFlow(ZEK::Space* main) {
  GameObject* flow = Tools::Level::AddObject(main, "RoomFlow", 0, 0, 0, 1, 1);
  flow->AddComponent<Generator::RoomFlow>()->SetName("RoomFlow");
  return flow;
}

GameObject* AddBossMusic(ZEK::Space* main) {
  GameObject* music = Tools::Level::AddObject(main, "BossMusic", 0, 0, 0, 1, 1);
  auto* emitter = music->AddComponent<Emitter>();
  emitter->SetName("Emitter");
  emitter->Filename = SoundKey("Music_Boss.mp3");
  emitter->IsMusic = emitter->Looped = emitter->PlayOnInit = true;
  return music;
}

void AddBossHealthBar(ZEK::Space* hud) {
  constexpr float kY = -470.0f;
  Tools::Level::AddSprite(hud, "BossFrame", ImageKey("BossHealthFrame.png"), 0, kY, 1, 960, 56);
  Tools::Level::AddSprite(hud, "BossHealth", ImageKey("BossHealthFill.png"), 0, kY, 2, kBarWidth, 28);
  Tools::Level::AddSprite(hud, "BossHead", ImageKey("BossHead.png"), -530, kY, 3, 96, 96);
}

std::vector<std::string> BossResources() {
  std::vector<DoorPlace> doors = GateDoors();
  doors.insert(doors.end(), {{'L', "LDoor", 0.0f}, {'T', "ExitDoor", 0.0f}});
  std::vector<std::string> keys = Tools::Level::RoomPictures(Tools::Level::LookOf("Boss"), doors);
  for (const char* picture :
       {"BossHealthFrame.png", "BossHealthFill.png", "BossHead.png", "MiniMapRoom.png", "MiniMapBoss.png"})
    keys.push_back(ImageKey(picture));
  keys.push_back(".\\data\\Spine\\Minotaur.anim");
  for (const char* sound :
       {"Rhinosaur_Howl2.mp3", "Rhinosaur_Growl2.mp3", "Rhinosaur_DeathGrowl2.mp3", "Doors.mp3", "Music_Boss.mp3"})
    keys.push_back(SoundKey(sound));
  return keys;
}

}  // namespace BossContent

namespace {

using namespace BossContent;

bool WriteBossLevel(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  ZEK::Space* main = Tools::Level::FreshScene();
  // Next round (player): "camera1" gets its CameraController, and "Player" stands at
  // (kPlayerStartX, kPlayerStartY, 1); the camera waits there until then.
  Tools::Level::AddGameCamera(main)->GetComponent<ZEK::TransformComp>()->SetPosition(
      {kPlayerStartX, kPlayerStartY, 20.0f});
  AddRoomFlow(main);
  AddBossGate(main);
  AddBossMusic(main);
  ZEK::Space* hud = ZEK::Scene::Get()->AddSpace("HUD");
  // Next round (player): the HUD's camera, health bar, texts, icons and "LowLife".
  AddBossHealthBar(hud);
  // Next round (player): the spaces "MiniMap" ("camera1", "Fondou", "MiniPlayer") and
  // "Loading Screen" (its object "Loading Screen"), and "Lights" when the level is lit.
  // Next round (generator): "New Cam" with RoomTransitions in "HUD" is not needed in "Boss".
  // Next round (menus): the pause spaces ("Pause", "RestartMenu", the options and quit pages).
  bool ok = Tools::Level::WriteScene(data + "/Levels/Boss.json");
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_Boss.json", BossResources()) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace

GAME_CONTENT_STEP("BossLevel", WriteBossLevel);
