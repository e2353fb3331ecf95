// The room generator's content: the room archetypes of "Gen2" and "Gen3", their
// exit rooms, the tutorial rooms, the minimap tiles and the visited mark, the
// levels "Gen2", "Gen3" and "FirstRoom" with their resource lists, and the
// collision rows the doors need.
#include <filesystem>
#include <string>
#include <vector>

#include "Common/Level/ContentFiles.h"
#include "Common/Level/LevelBuilder.h"
#include "Enemies.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/Display_Controls.h"
#include "GameContent.h"
#include "PlayLevel.h"
#include "PlayerContent.h"
#include "RoomParts.h"
#include "Rooms.h"

namespace {

using GameContent::Rooms::RoomPlan;
using Tools::Level::FreshScene;
using ZEK::GameObject;
using ZEK::Space;

// What the tutorial shows besides its layouts: the controls and a bolt refill.
void AddTutorialProps(GameObject* room, const std::string& name) {
  using namespace GameContent::Rooms;
  if (name == "Tuto1") {
    // Beside the player's start, to the right, clear of the HUD and the minimap: the camera
    // keeps the player at the centre of the view. It shows the pad's layout once a pad is used.
    GameObject* controls = AddPart(room, "Controls", 520, 160, 0.5f, 760, 428);
    AddPicture(controls, "keyboard_controlls_tutorial.png");
    controls->AddComponent<Display_Controls>()->SetName("Display_Controls");
  } else if (name == "Tuto2") {
    GameObject* refill = AddPart(room, "ArrowSpawner", -900, -300, kFlatZ, 128, 48);
    AddPicture(refill, "DropArrow.png");
    AddBox(refill, "ArrowSpawner", 0, 0, 0, 40, true);
  }
}

GameObject* BuildPlannedRoom(Space* main, const RoomPlan& plan) {
  GameObject* room = GameContent::Rooms::BuildRoom(main, plan);
  AddTutorialProps(room, plan.name);
  return room;
}

std::vector<RoomPlan> ArchetypePlans() {
  using namespace GameContent::Rooms;
  std::vector<RoomPlan> plans;
  for (int digit : {1, 2}) {
    for (const RoomPlan& plan : GeneratedRoomPlans(digit)) plans.push_back(plan);
    for (const RoomPlan& plan : ExitRoomPlans(digit)) plans.push_back(plan);
  }
  for (const RoomPlan& plan : TutorialRoomPlans()) plans.push_back(plan);
  return plans;
}

bool WriteRoomArchetypes(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Archetypes/Main", ec);
  bool ok = true;
  for (const RoomPlan& plan : ArchetypePlans()) {
    GameObject* room = BuildPlannedRoom(FreshScene(), plan);
    ok = Tools::Level::WriteArchetype(data, plan.name, *room) && ok;
  }
  FreshScene();
  Space* miniMap = ZEK::Scene::Get()->AddSpace("MiniMap");
  // Every name the tutorial uses is among the generated levels' names.
  for (const std::string& roomName : GameContent::Rooms::RoomNamesOf(1)) {
    ok = Tools::Level::WriteArchetype(data, "Mini" + roomName,
                                      *GameContent::Rooms::BuildMiniMapTile(miniMap, roomName)) &&
         ok;
  }
  ok = Tools::Level::WriteArchetype(data, "X", *GameContent::Rooms::BuildVisitedMark(miniMap)) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

// The enemies the rooms' spawners place, and the fury's feather.
std::vector<std::string> LevelArchetypes(int digit) {
  std::vector<std::string> names = {"Skeleton", "RangedCyclops", "Satyr", "Fury", "featherAttack"};
  for (const RoomPlan& plan : ArchetypePlans())
    if (plan.digit == digit) names.push_back(plan.name);
  for (const std::string& roomName : GameContent::Rooms::RoomNamesOf(digit)) names.push_back("Mini" + roomName);
  names.push_back("X");
  return names;
}

bool WriteRoomLevel(const std::string& data, const std::string& level, int digit, GameObject* (*addFirstRoom)(Space*)) {
  using namespace GameContent::Rooms;
  Space* main = GameContent::StartPlayLevel(0, -50);
  AddRoomFlow(main);
  addFirstRoom(main);
  // The player stands in the first room, clear of its doors' lanes.
  PlayerContent::AddPlayer(main, 0, -50);
  ZEK::Scene* scene = ZEK::Scene::Get();
  Space* lights = scene->AddSpace("Lights");
  AddLights(lights, scene->AddSpace("ScreenQuad"), LevelPalette(digit));
  GameContent::PlayLevelOverlays overlays;
  overlays.generated = overlays.wipes = true;
  overlays.tutorial = digit == GameContent::Rooms::kSandstoneLook;
  // The rooms' enemies load their alert, beam and sounds by name.
  std::vector<std::string> codeKeys = RoomResources(digit);
  codeKeys.insert(codeKeys.end(), GameContent::EnemyResources().begin(), GameContent::EnemyResources().end());
  return GameContent::WritePlayLevel(data, level, overlays, LevelArchetypes(digit), codeKeys);
}

GameObject* AddStartRoom1(Space* main) { return BuildPlannedRoom(main, GameContent::Rooms::StartRoomPlan(1)); }
GameObject* AddStartRoom2(Space* main) { return BuildPlannedRoom(main, GameContent::Rooms::StartRoomPlan(2)); }
GameObject* AddFirstTutorialRoom(Space* main) {
  return BuildPlannedRoom(main, GameContent::Rooms::TutorialRoomPlans().front());
}

bool WriteRoomLevels(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = WriteRoomLevel(data, "Gen2", 1, AddStartRoom1);
  ok = WriteRoomLevel(data, "Gen3", 2, AddStartRoom2) && ok;
  ok = WriteRoomLevel(data, "FirstRoom", 0, AddFirstTutorialRoom) && ok;
  return ok;
}

// A shut door stops the player; an open one is a ghost and only reports the contact.
bool WriteDoorCollisions(const std::string& data) {
  std::error_code ec;
  std::filesystem::create_directories(data + "/CollisionTable", ec);
  return Tools::Level::SetCollisionRows(data, {{"Door", "Player", 2}});
}

}  // namespace

GAME_CONTENT_STEP("RoomArchetypes", WriteRoomArchetypes);
GAME_CONTENT_LEVEL("Rooms", WriteRoomLevels);
GAME_CONTENT_STEP("RoomCollisions", WriteDoorCollisions);
