// The level "Boss": the gate room where the player arrives, whose spawner
// builds the arena "BossRoom" to its right, the room flow that ends the
// generation once both rooms stand, the boss music, the lights and the boss's
// health bar in the HUD.
#include <algorithm>
#include <filesystem>

#include "BossContent.h"
#include "Common/Level/LevelBuilder.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/Spawners.h"
#include "GameContent.h"
#include "PlayLevel.h"
#include "PlayerContent.h"
#include "RoomParts.h"
#include "Rooms.h"

namespace BossContent {

using Tools::Level::ImageKey;
using Tools::Level::SoundKey;
using ZEK::GameObject;
namespace Rooms = GameContent::Rooms;

GameObject* AddBossGate(ZEK::Space* main) {
  Rooms::RoomPlan plan;
  plan.name = "BossGate";
  plan.roomName = "Gate";
  plan.doorSides = "R";
  plan.spawners = false;  // its one spawner builds the arena, not a room of the codes
  plan.layout = Rooms::Layout::kBare;
  plan.digit = Rooms::kBasaltLook;
  GameObject* gate = Rooms::BuildRoom(main, plan);
  // At the arena's centre: in "Boss" a spawner builds "BossRoom" where it stands.
  GameObject* spawner = Rooms::AddPart(gate, "RSpawner", kArenaX, kArenaY, 0.0f, 100.0f, 100.0f);
  auto* spawns = spawner->AddComponent<Generator::Spawners>();
  spawns->SetName("Spawners");
  spawns->spawnDirection = 'R';
  return gate;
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
  // HUD units: a quarter of the screen's pixels.
  constexpr float kY = -117.5f;
  Tools::Level::AddSprite(hud, "BossFrame", ImageKey("BossHealthFrame.png"), 0, kY, 1, 240, 14);
  Tools::Level::AddSprite(hud, "BossHealth", ImageKey("BossHealthFill.png"), 0, kY, 2, kBarWidth, 7);
  Tools::Level::AddSprite(hud, "BossHead", ImageKey("BossHead.png"), -132.5f, kY, 3, 24, 24);
}

std::vector<std::string> BossResources() {
  std::vector<std::string> keys = Rooms::RoomResources(Rooms::kBasaltLook);
  for (const char* picture : {"BossHealthFrame.png", "BossHealthFill.png", "BossHead.png", "MiniMapBoss.png"})
    keys.push_back(ImageKey(picture));
  keys.push_back(".\\data\\Spine\\Minotaur.anim");
  for (const char* sound :
       {"Rhinosaur_Howl2.mp3", "Rhinosaur_Growl2.mp3", "Rhinosaur_DeathGrowl2.mp3", "Music_Boss.mp3"})
    keys.push_back(SoundKey(sound));
  return keys;
}

}  // namespace BossContent

namespace {

using namespace BossContent;

bool WriteBossLevel(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  ZEK::Space* main = GameContent::StartPlayLevel(kPlayerStartX, kPlayerStartY);
  GameContent::Rooms::AddRoomFlow(main);
  AddBossGate(main);
  AddBossMusic(main);
  PlayerContent::AddPlayer(main, kPlayerStartX, kPlayerStartY);
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::Space* lights = scene->AddSpace("Lights");
  Rooms::AddLights(lights, scene->AddSpace("ScreenQuad"), Rooms::LevelPalette(Rooms::kBasaltLook));
  // The doors move the player directly here: no wipes.
  GameContent::PlayLevelOverlays overlays;
  overlays.hudExtras = AddBossHealthBar;
  return GameContent::WritePlayLevel(data, "Boss", overlays, {"BossRoom", "MiniBoss", "MiniGate"}, BossResources());
}

}  // namespace

GAME_CONTENT_LEVEL("Boss", WriteBossLevel);
