#include "Game/Generator/RoomFlow.h"

#include <algorithm>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Inspectors.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"

namespace Generator {

namespace {

// Seconds the room count must hold still before generation counts as over.
constexpr float kStableSeconds = 10.0f;
constexpr float kMapSmall = 270.0f, kMapLarge = 960.0f;
// What a frame that builds no room spends making rooms ahead, and how many of each it keeps.
constexpr double kPrepareSeconds = 0.0002;
constexpr float kGrowthOverSeconds = 2.0f;
// The first rooms built all have three doors, often the same three: more of those are kept.
constexpr std::size_t kRoomsKept = 2, kFirstRoomsKept = 3, kExitsKept = 1;
const ZEK::Vector3 kFarAway{1000000.0f, 1000000.0f, 0.0f};

// The damage and upgrade count of a weapon the player may lack (then the new-game values stay).
void CopyWeapon(const Weapon* weapon, float& damage, int& upgrades) {
  if (!weapon) return;
  damage = weapon->GetDamage();
  upgrades = weapon->GetUpgrades();
}

void RefreshPlayerRoom() {
  if (PlayerController* player = FindPlayerController()) player->UpdateCurrentRoom();
}

// The rooms built while the level grew joined the render list after the player, and a
// camera draws the list in order: the clear texels of the player's picture (and shadow)
// wrote depth before a floor behind them was drawn and cut holes in it. Listed again, last,
// they draw over the floors.
void ListAfterTheRooms(ZEK::GameObject* object) {
  ZEK::Space* space = object ? object->space : nullptr;
  if (!space) return;
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  graphics->RemoveObject(object, space);
  std::vector<ZEK::GameObject*> tree{object};
  for (std::size_t i = 0; i < tree.size(); ++i) {
    graphics->AddRenderables(tree[i], space);
    tree.insert(tree.end(), tree[i]->children.begin(), tree[i]->children.end());
  }
}

void ListPlayerAfterTheRooms() {
  ZEK::GameObject* player = FindInFirstSpace("Player");
  const auto* controller = player ? player->GetComponent<PlayerController>() : nullptr;
  ListAfterTheRooms(player);
  if (controller) ListAfterTheRooms(controller->shadow.Get());
}

std::string ExitDigit(const std::string& level) {
  if (level == "Gen2") return "1";
  if (level == "Gen3") return "2";
  return "";
}

// The room the dead end's door c leads to, or null.
ZEK::GameObject* NeighbourThrough(const DefaultRooms& deadEnd, char c) {
  for (const ZEK::ObjectHandle& handle : deadEnd.doors) {
    ZEK::GameObject* door = handle.Get();
    if (!door || NameLetter(door->name, 0) != c) continue;
    const auto* doors = door->GetComponent<Doors>();
    ZEK::GameObject* linked = doors ? doors->linkedDoor.Get() : nullptr;
    return linked ? linked->parent : nullptr;
  }
  return nullptr;
}

}  // namespace

void RoomFlow::ToJson(ZEK::json& out) const { out["Name"] = "RoomFlow"; }

void RoomFlow::FromJson(const ZEK::json& in) { name = ZEK::ReadString(in, "Name", name); }

void RoomFlow::OnLevelStart() {
  stableTime = 0.0f;
  stableCount = 0;
  done = false;
  failedExits.clear();
  noExitPlace = false;
  generationOverSeen = false;
  levelCounter = LoadGameLevel();
  PreloadRooms(ZEK::GameEditor::Get()->GetCurrentLevelName());
}

RoomFlow::~RoomFlow() { ZEK::ArchetypeManager::Get()->DropPrepared(); }

namespace {

// The "Room Name" an archetype's room takes, which names its minimap tile.
std::string RoomNameIn(const ZEK::json* tree) {
  const ZEK::json* components = tree ? ZEK::FindKey(*tree, "components") : nullptr;
  if (!components || !components->is_array()) return {};
  for (const ZEK::json& component : *components)
    if (ZEK::ReadString(component, "_type") == "DefaultRooms")
      return ZEK::ReadString(component, "Room Name").substr(0, kRoomNameLength);
  return {};
}

// Each room with its tile, in the order they are made: the three-door rooms (the first
// built, several in a row) first, then every room once, then twice, then the exit rooms.
void PlanLevelObjects(const std::vector<std::string>& rooms, const std::vector<std::string>& exits) {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  ZEK::Space* miniMap = ZEK::Scene::Get()->FindSpace("MiniMap");
  const auto plan = [&](const std::vector<std::string>& names, std::size_t doors, std::size_t copies) {
    for (const std::string& name : names) {
      const std::string roomName = RoomNameIn(archetypes->Preload(name));
      if (doors && roomName.size() != doors) continue;
      archetypes->PlanPrepared(FirstSpace(), {name}, copies);
      if (!roomName.empty()) archetypes->PlanPrepared(miniMap, {"Mini" + roomName}, copies);
    }
  };
  plan(rooms, 3, kFirstRoomsKept);
  plan(rooms, 0, 1);
  plan(rooms, 0, kRoomsKept);
  plan(exits, 0, kExitsKept);
}

}  // namespace

// The rooms the level can make are read now, while it loads, rather than in the frames
// that grow it; a generated level plans the objects its growing frames make ahead.
void RoomFlow::PreloadRooms(const std::string& level) {
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  archetypes->DropPrepared();
  if (level == "Forge" || level == "FirstForge" || level == "Rooms") return;
  std::vector<std::string> names{"X"};
  if (level == "FirstRoom") {
    names.insert(names.end(), {"Tuto2", "Tuto3"});
  } else if (level == "Boss") {
    names.push_back("BossRoom");
  } else {
    const std::vector<std::string> rooms = RoomArchetypeNames(level);
    std::vector<std::string> exits;
    for (char c : kDoorLetters) exits.push_back(ExitArchetype(c, level));
    names.insert(names.end(), rooms.begin(), rooms.end());
    names.insert(names.end(), exits.begin(), exits.end());
    if (ZEK::GameEditor::Get()->playing) {
      PlanLevelObjects(rooms, exits);
    }
  }
  for (const std::string& name : names) archetypes->Preload(name);
}

// After every update of the frame, so a frame that built a room is left alone. A room's
// spawners build within about a second of it: once no room has come for two, only the exit
// room is still to come, and the rooms made ahead go, one a frame, while the wait runs out.
void RoomFlow::LateUpdate() {
  if (!generationPending) {
    // The exit rooms not used go from the frame after the one that placed the exit.
    if (generationOverSeen) ZEK::ArchetypeManager::Get()->DropUnplanned(1);
    ZEK::ArchetypeManager::Get()->RestrictPlan({});
    generationOverSeen = true;
    return;
  }
  if (RoomBuiltThisFrame()) return;
  ZEK::ArchetypeManager* archetypes = ZEK::ArchetypeManager::Get();
  if (stableTime < kGrowthOverSeconds) {
    archetypes->PrepareStep(kPrepareSeconds);
    return;
  }
  const std::string level = ZEK::GameEditor::Get()->GetCurrentLevelName();
  std::vector<std::string> exits;
  for (char c : kDoorLetters) exits.push_back(ExitArchetype(c, level));
  archetypes->RestrictPlan(exits);
  archetypes->DropUnplanned(1);
}

void RoomFlow::Update() {
  UpdateMapZoom();
  ZEK::GameObject* player = FindInFirstSpace("Player");
  if (!player) return;
  MakeGeneratedRoomsReady();
  const std::string level = ZEK::GameEditor::Get()->GetCurrentLevelName();
  if ((level == "Forge" || level == "FirstForge" || level == "Rooms") && !done) {
    StartForge(player);
    return;
  }
  if (ZEK::Input::Get()->keys['P'] == 2) {
    if (generationPending) {
      player->SetActive(false);
    } else if (GoToExitRoom(player)) {
      return;
    } else {
      player->SetActive(true);
    }
  } else {
    player->SetActive(!generationPending);
  }
  PlaceExitRoom();
}

void RoomFlow::StartForge(ZEK::GameObject* player) {
  RefreshPlayerRoom();
  player->SetActive(true);
  done = true;
  generationPending = false;
  const std::vector<ZEK::GameObject*> rooms = LiveGeneratedRooms();
  exitRoom = ZEK::ObjectHandle(rooms.empty() ? nullptr : rooms.front());
}

bool RoomFlow::GoToExitRoom(ZEK::GameObject* player) {
  const ZEK::TransformComp* exit = TransformOf(exitRoom.Get());
  ZEK::TransformComp* placed = TransformOf(player);
  if (!exit || !placed) return false;
  placed->SetPosition({exit->world.position.x, exit->world.position.y, 0.0f});
  RefreshPlayerRoom();
  return true;
}

void RoomFlow::UpdateMapZoom() {
  ZEK::Space* miniMap = ZEK::Scene::Get()->FindSpace("MiniMap");
  if (!miniMap) return;
  const ZEK::Input* input = ZEK::Input::Get();
  mapZoomed = input->keys['M'] != 0 || input->joyButtons[9] != 0;
  const float size = mapZoomed ? kMapLarge : kMapSmall;
  ZEK::GameObject* cameraObject = miniMap->FindObject("camera1");
  if (auto* camera = cameraObject ? cameraObject->GetComponent<ZEK::Camera>() : nullptr) {
    camera->viewrectX = camera->viewrectY = size;
    if (camera->GetTransform()) camera->UpdateMatrices();
  }
  if (ZEK::TransformComp* backdrop = TransformOf(miniMap->FindObject("Fondou"))) backdrop->SetScale({size, size});
}

void RoomFlow::Inspect() { RemoveComponentButton(this); }

void RoomFlow::PlaceExitRoom() {
  if (done) return;
  MakeGeneratedRoomsReady();
  const std::string level = ZEK::GameEditor::Get()->GetCurrentLevelName();
  const int count = static_cast<int>(GeneratedRooms.size());
  if (level == "FirstRoom" || level == "Boss") {
    if (count == (level == "FirstRoom" ? 3 : 2)) Finish();
    return;
  }
  if (stableCount == 0) stableCount = count;
  // Ten seconds of play, however long the frames are (a frame time of 0 adds nothing).
  if (count == stableCount && stableTime >= kStableSeconds) {
    ReplaceDeadEnd(level);
    RefreshPlayerRoom();
    if (generationPending) ListPlayerAfterTheRooms();
    generationPending = false;
  }
  const int now = static_cast<int>(GeneratedRooms.size());
  if (!done && now != stableCount) {
    stableCount = now;
    stableTime = 0.0f;
  }
  stableTime += static_cast<float>(std::max(ZEK::FRC::Get()->frameTime, 0.0));
}

void RoomFlow::Finish() {
  done = true;
  RefreshPlayerRoom();
  generationPending = false;
  ListPlayerAfterTheRooms();
  const std::vector<ZEK::GameObject*> rooms = LiveGeneratedRooms();
  exitRoom = ZEK::ObjectHandle(rooms.empty() ? nullptr : rooms.back());
}

// The latest one-door room but the first becomes the exit room; candidates whose exit
// archetype is missing or cannot be joined to the level are passed over. A level that has
// no such room gets its exit room built onto a door that leads nowhere.
void RoomFlow::ReplaceDeadEnd(const std::string& level) {
  const std::vector<ZEK::ObjectHandle> rooms = GeneratedRooms;
  for (std::size_t i = rooms.size(); i-- > 1;) {
    ZEK::GameObject* room = rooms[i].Get();
    auto* deadEnd = room ? room->GetComponent<DefaultRooms>() : nullptr;
    if (!deadEnd || deadEnd->roomName.size() >= 2) continue;
    const char c = NameLetter(deadEnd->roomName, 0);
    if (!IsDoorLetter(c) || !ExitArchetypeUsable(ExitArchetype(c, level))) continue;
    if (ReplaceRoom(*room, *deadEnd, c, ExitArchetype(c, level))) return;
  }
  AttachExitRoom(level);
}

std::string RoomFlow::ExitArchetype(char c, const std::string& level) {
  return std::string(1, c) + "+Exit" + ExitDigit(level) + "_1";
}

bool RoomFlow::ExitArchetypeUsable(const std::string& archetype) {
  if (failedExits.count(archetype)) return false;
  if (ZEK::ArchetypeManager::Get()->IsListed(archetype)) return true;
  ZEK::LogLine("RoomFlow: no exit-room archetype \"%s\"; another place is tried", archetype.c_str());
  failedExits.insert(archetype);
  return false;
}

bool RoomFlow::ReplaceRoom(ZEK::GameObject& room, DefaultRooms& deadEnd, char c, const std::string& archetype) {
  ZEK::TransformComp* oldPlace = TransformOf(&room);
  if (!oldPlace) return false;
  const ZEK::Vector3 at{oldPlace->local.position.x, oldPlace->local.position.y, oldPlace->local.translation.z};
  ZEK::GameObject* neighbour = NeighbourThrough(deadEnd, c);
  oldPlace->SetPosition(kFarAway);
  if (!PlaceExit(archetype, at, c, neighbour)) {
    oldPlace->SetPosition(at);
    return false;
  }
  ZEK::DestroyObject(deadEnd.miniMapTile.Get(), ZEK::Scene::Get()->FindSpace("MiniMap"));
  return true;
}

// The latest room first: a door of it that leads nowhere, with its side free, takes the exit room.
void RoomFlow::AttachExitRoom(const std::string& level) {
  if (noExitPlace) return;
  const std::vector<ZEK::ObjectHandle> rooms = GeneratedRooms;
  for (std::size_t i = rooms.size(); i-- > 0;) {
    ZEK::GameObject* room = rooms[i].Get();
    const auto* rooms_ = room ? room->GetComponent<DefaultRooms>() : nullptr;
    if (!rooms_ || !rooms_->roomTransform) continue;
    for (const ZEK::ObjectHandle& handle : rooms_->doors) {
      const ZEK::GameObject* object = handle.Get();
      const auto* door = object ? object->GetComponent<Doors>() : nullptr;
      if (!door || door->linkedDoor.IsAlive() || object->name == "ExitDoor") continue;
      const ZEK::Vector2 spot = NeighbourSpot(*rooms_->roomTransform, door->doorLetter);
      const char c = OppositeDoor(door->doorLetter);
      if (FindRoomOverlapping({spot.x, spot.y, 1.0f, 1.0f}, nullptr) || !ExitArchetypeUsable(ExitArchetype(c, level)))
        continue;
      if (PlaceExit(ExitArchetype(c, level), {spot.x, spot.y, 0.0f}, c, room)) return;
    }
  }
  if (ReplaceBranchingRoom(level)) return;
  ZEK::LogLine("RoomFlow: the level has no place for an exit room");
  noExitPlace = true;
}

// Every door leads somewhere: the latest room the level can do without (every other room
// still reachable from the first) becomes the exit room, entered from one of its neighbours;
// its other neighbours' doors to it lead nowhere from then on.
bool RoomFlow::ReplaceBranchingRoom(const std::string& level) {
  const std::vector<ZEK::ObjectHandle> rooms = GeneratedRooms;
  for (std::size_t i = rooms.size(); i-- > 1;) {
    ZEK::GameObject* room = rooms[i].Get();
    auto* branching = room ? room->GetComponent<DefaultRooms>() : nullptr;
    if (!branching || !ReachableWithout(*room)) continue;
    for (const ZEK::ObjectHandle& handle : branching->doors) {
      const auto* door = handle.Component<Doors>();
      if (!door || !door->linkedDoor.IsAlive() || !ExitArchetypeUsable(ExitArchetype(door->doorLetter, level)))
        continue;
      const ZEK::ObjectHandle entrance = door->linkedDoor;
      if (!ReplaceRoom(*room, *branching, door->doorLetter, ExitArchetype(door->doorLetter, level))) continue;
      for (const ZEK::ObjectHandle& other : branching->doors)
        if (auto* left = other.Component<Doors>(); left && left->linkedDoor != entrance)
          if (auto* partner = left->linkedDoor.Component<Doors>()) partner->linkedDoor.Reset();
      return true;
    }
  }
  return false;
}

// Whether every room of the level but gone can still be reached from the first through linked doors.
bool RoomFlow::ReachableWithout(const ZEK::GameObject& gone) const {
  const std::vector<ZEK::GameObject*> rooms = LiveGeneratedRooms();
  std::vector<const ZEK::GameObject*> reached{rooms.front()}, next{rooms.front()};
  while (!next.empty()) {
    const ZEK::GameObject* room = next.back();
    next.pop_back();
    const auto* rooms_ = room->GetComponent<DefaultRooms>();
    for (const ZEK::ObjectHandle& handle : rooms_ ? rooms_->doors : std::vector<ZEK::ObjectHandle>{}) {
      const auto* door = handle.Component<Doors>();
      const ZEK::GameObject* linked = door ? door->linkedDoor.Get() : nullptr;
      const ZEK::GameObject* beyond = linked ? linked->parent : nullptr;
      if (!beyond || beyond == &gone || std::find(reached.begin(), reached.end(), beyond) != reached.end()) continue;
      reached.push_back(beyond);
      next.push_back(beyond);
    }
  }
  for (const ZEK::GameObject* room : rooms) {
    const ZEK::TransformComp* place = TransformOf(room);
    const bool away = place && place->world.position.x >= kFarAway.x;
    if (room != &gone && !away && std::find(reached.begin(), reached.end(), room) == reached.end()) return false;
  }
  return true;
}

// Makes and starts the exit room and joins its door c to the neighbour; withdraws it (one
// line, the archetype not tried again) when it makes no room or has no such door.
bool RoomFlow::PlaceExit(const std::string& archetype, const ZEK::Vector3& at, char c, ZEK::GameObject* neighbour) {
  ZEK::GameObject* exit = ZEK::ArchetypeManager::Get()->InstantiateAt(FirstSpace(), at, archetype);
  auto* exitRooms = exit ? exit->GetComponent<DefaultRooms>() : nullptr;
  if (!exitRooms) {
    ZEK::LogLine("RoomFlow: \"%s\" made no room", archetype.c_str());
    if (exit) ZEK::DestroyObject(exit, FirstSpace());
    failedExits.insert(archetype);
    return false;
  }
  exitRooms->OnLevelStart();
  exitRooms->SetEnabled(true);
  ZEK::GameObject* entrance = exitRooms->FindDoor(c);
  if (neighbour && !entrance) {
    ZEK::LogLine("RoomFlow: \"%s\" has no door '%c' besides its exit door", archetype.c_str(), c);
    Withdraw(*exit, *exitRooms);
    failedExits.insert(archetype);
    return false;
  }
  if (neighbour) entrance->GetComponent<Doors>()->Link(neighbour);
  exitDoorLetter = OppositeDoor(c);
  exitRoom = ZEK::ObjectHandle(exit);
  done = true;
  return true;
}

// An exit room that cannot be used leaves the level again, tile and list entry included.
void RoomFlow::Withdraw(ZEK::GameObject& exit, DefaultRooms& rooms) {
  std::erase(GeneratedRooms, ZEK::ObjectHandle(&exit));
  ZEK::DestroyObject(rooms.miniMapTile.Get(), ZEK::Scene::Get()->FindSpace("MiniMap"));
  ZEK::DestroyObject(&exit, FirstSpace());
}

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
