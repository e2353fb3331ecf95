/*
 * Turns a room object and its named children into a working room and runs it until its doors open.
 * OnLevelStart sorts the children by name into doors, spawners, an enemy spawner and creatures,
 * gives each the start it needs, sets the room's size, places its minimap tile, enters the room in
 * GeneratedRooms and leaves it inactive. Update then waits until the enemy spawner, if there is
 * one, has finished and no listed enemy lives, and opens the doors once. Children and enemies are
 * held by handle, so one that has been destroyed is skipped.
 */
#include "Game/Generator/DefaultRooms.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Generator/Spawners.h"
#include "Game/Inspectors.h"
#include "Game/Player/Breakables.h"
#include "Game/Player/InteractableBehavior.h"

namespace Generator {

namespace {

constexpr float kRoomWidth = 4000.0f, kRoomHeight = 2000.0f;
constexpr const char* kDoorSound = ".\\data\\Sounds\\Doors.mp3";

// Hand-placed rooms that keep the size their template gives them.
bool KeepsTemplateSize(const std::string& name) {
  // Matched against the owner object's name, not against roomName.
  for (const char* special : {"Tuto1", "Tuto2", "Tuto3", "CorridorOfDoom", "ForgeRoom"})
    if (name == special) return true;
  return false;
}

bool IsSpecialDoor(const std::string& name) { return name == "SpeDoor1" || name == "SpeDoor2"; }

bool IsDoorName(const std::string& name) {
  // Ordinary doors have 'D' as their second letter, as in "LD". "ExitDoor" and the two special
  // doors do not fit that pattern, so they are named in full.
  return NameLetter(name, 1) == 'D' || name == "ExitDoor" || IsSpecialDoor(name);
}

bool IsStatueName(const std::string& name) {
  for (const char* statue : {"StatueZeus", "StatueMino", "StatueSpartan", "StatueArcher"})
    if (name == statue) return true;
  return false;
}

// A behaviour a room starts on one of its children: its level start, then enabled.
template <class T>
T* StartChildBehavior(ZEK::GameObject* child) {
  // A child without the component is left as it is, and the null result lets the caller skip its
  // own follow-up.
  T* behavior = child->GetComponent<T>();
  if (!behavior) return nullptr;
  behavior->OnLevelStart();
  behavior->SetEnabled(true);
  return behavior;
}

void PlayDoorSound() {
  // The sound comes from the player's emitter, not from the room or a door; without a player or an
  // emitter the doors open silently.
  ZEK::GameObject* player = FindInFirstSpace("Player");
  auto* emitter = player ? player->GetComponent<Emitter>() : nullptr;
  if (!emitter) return;
  emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(kDoorSound);
  emitter->Play();
}

}  // namespace

void DefaultRooms::ToJson(ZEK::json& out) const {
  out["Name"] = "DefaultRooms";
  out["Room Name"] = roomName;
}

void DefaultRooms::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  // Cutting the name here keeps it within the fixed buffer that Inspect copies it into.
  roomName = ZEK::ReadString(in, "Room Name", roomName).substr(0, kRoomNameLength);
}

void DefaultRooms::OnLevelStart() {
  if (!owner) return;
  roomTransform = owner->GetComponent<ZEK::TransformComp>();
  roomCollider = owner->GetComponent<ZEK::ICollider>();
  if (roomCollider) {
    roomCollider->SetEnabled(true);
    // A room only marks a region: whatever the collision table says of an id, it pushes nothing.
    roomCollider->isGhost = true;
    roomCollider->Start();
    roomCollider->SetCollisionId("Room");
  }
  MakeGeneratedRoomsReady();
  // The steps from here on build on each other: pairing needs the lists filled by AdoptChildren,
  // and the minimap tile is computed from the world transform, so the new size must be set and the
  // transforms refreshed before it.
  AdoptChildren();
  if (roomTransform && !KeepsTemplateSize(owner->name)) {
    roomTransform->local.scale = {kRoomWidth, kRoomHeight};
  }
  RefreshTransforms(owner);
  PairSpawnersWithDoors();
  CreateMiniMapTile();
  // The special doors are linked to each other only when both exist; a single one stays unlinked.
  if (ZEK::GameObject* first = speDoor1.Get(); first && speDoor2.IsAlive())
    if (auto* door = first->GetComponent<Doors>()) door->Link(speDoor2.Get());
  Register();
  // Comes last, once the children have been started and the room registered.
  owner->SetActive(false);
}

void DefaultRooms::AdoptChildren() {
  // Emptying the lists first lets a second level start rebuild them without double entries.
  doors.clear();
  spawners.clear();
  speDoor1.Reset();
  speDoor2.Reset();
  // A copy: an adopted child may attach objects of its own below the room.
  const std::vector<ZEK::GameObject*> children = owner->children;
  for (ZEK::GameObject* child : children) {
    if (child->name == "SpeDoor1") speDoor1 = ZEK::ObjectHandle(child);
    if (child->name == "SpeDoor2") speDoor2 = ZEK::ObjectHandle(child);
    RegisterChild(child);
  }
}

// Each spawner takes the first door whose name starts with the spawner's letter.
void DefaultRooms::PairSpawnersWithDoors() {
  for (const ZEK::ObjectHandle& handle : spawners) {
    ZEK::GameObject* spawnerObject = handle.Get();
    auto* spawner = spawnerObject ? spawnerObject->GetComponent<Spawners>() : nullptr;
    if (!spawner) continue;
    // Dropping the old door first means that a spawner with no matching door ends up with none
    // instead of one from an earlier start. For example, a spawner "LS" takes the door "LD".
    spawner->door.Reset();
    const char letter = NameLetter(spawnerObject->name, 0);
    for (const ZEK::ObjectHandle& door : doors) {
      ZEK::GameObject* doorObject = door.Get();
      if (doorObject && NameLetter(doorObject->name, 0) == letter) {
        spawner->door = door;
        break;
      }
    }
  }
}

void DefaultRooms::Register() {
  // Rooms in any other space still get their children started, but they stay out of the list that
  // neighbours are looked up in.
  if (owner->space != ZEK::Scene::Get()->FindSpace("Main")) return;
  const ZEK::ObjectHandle self(owner);
  // The search keeps a room that starts twice from being listed twice.
  if (std::find(GeneratedRooms.begin(), GeneratedRooms.end(), self) == GeneratedRooms.end())
    GeneratedRooms.push_back(self);
}

void DefaultRooms::Update() {
  MakeGeneratedRoomsReady();
  if (!active || generationPending) return;
  // Runs before the door checks, so a room without an enemy spawner can open its doors in the same
  // frame.
  if (HasEnemies() && ZEK::Input::Get()->keys['K'] == 2) ClearEnemies();
  // Empty means the room never had an enemy spawner. Its doors then open in the first active frame
  // without a living enemy, which for a room with no enemies at all is the first one.
  if (enemySpawner.IsEmpty()) {
    if (!doorsOpened && !HasEnemies()) OpenDoors();
    return;
  }
  if (!spawnerFinished) {
    // A spawner that is gone has nothing more to place.
    const EnemySpawner* spawner = EnemySpawner::Of(enemySpawner.Get());
    // Returning after this check, even when it has just succeeded, puts the opening of the doors
    // off to the next frame at the earliest.
    spawnerFinished = !spawner || spawner->finished;
    return;
  }
  if (!HasEnemies() && !doorsOpened) OpenDoors();
}

void DefaultRooms::Inspect() {
  // The buffer is zero-filled and one character longer than the longest name, because
  // std::string::copy writes no terminator.
  char buffer[kRoomNameLength + 1] = {};
  roomName.copy(buffer, kRoomNameLength);
  if (ImGui::InputText("Name", buffer, sizeof buffer)) roomName = buffer;
  ImGui::NewLine();
  RemoveComponentButton(this);
}

// Only doors that lead somewhere open: a door whose side got no room stays a shut door.
void DefaultRooms::OpenDoors() {
  for (const ZEK::ObjectHandle& handle : doors) {
    ZEK::GameObject* object = handle.Get();
    auto* door = object ? object->GetComponent<Doors>() : nullptr;
    if (door && (door->linkedDoor.IsAlive() || object->name == "ExitDoor")) door->opening = true;
  }
  // Set even if no door qualified, since Update relies on it to call this, and so play the sound,
  // only once.
  doorsOpened = true;
  PlayDoorSound();
}

void DefaultRooms::ClearEnemies() {
  while (!enemies.empty()) {
    ZEK::GameObject* enemy = enemies.front().Get();
    // The handle leaves the list before the enemy is destroyed, so the list no longer names it
    // while it goes. Taking the front anew on each pass also holds no iterator across the
    // destruction.
    enemies.erase(enemies.begin());
    if (enemy) ZEK::DestroyObject(enemy, FirstSpace());
  }
}

bool DefaultRooms::HasEnemies() const {
  // Asks for living enemies, not for entries: an enemy destroyed without RemoveEnemy leaves a dead
  // handle that does not keep the doors shut.
  return std::any_of(enemies.begin(), enemies.end(), [](const ZEK::ObjectHandle& e) { return e.IsAlive(); });
}

void DefaultRooms::RemoveEnemy(ZEK::GameObject* enemy) {
  if (enemies.size() == 1) {
    enemies.clear();
    return;
  }
  const ZEK::ObjectHandle gone(enemy);
  std::erase(enemies, gone);
}

void DefaultRooms::AddEnemy(ZEK::GameObject* enemy) {
  if (enemy) enemies.emplace_back(enemy);
}

void DefaultRooms::MarkVisited() {
  if (visited) return;
  ZEK::Space* miniMap = ZEK::Scene::Get()->FindSpace("MiniMap");
  const ZEK::TransformComp* tile = TransformOf(miniMapTile.Get());
  // Leaving without setting visited lets a later call try again once the tile exists.
  if (!miniMap || !tile) return;
  const ZEK::Vector3 at{tile->world.position.x, tile->world.position.y, tile->world.translation.z + 1.0f};
  ZEK::ArchetypeManager::Get()->InstantiateAt(miniMap, at, "X");
  visited = true;
}

void DefaultRooms::ActivateSpawner() {
  if (EnemySpawner* spawner = EnemySpawner::Of(enemySpawner.Get())) spawner->activated = true;
}

ZEK::GameObject* DefaultRooms::FindDoor(char letter) const {
  for (const ZEK::ObjectHandle& handle : doors) {
    ZEK::GameObject* object = handle.Get();
    // The exit door leads out of the level, never to a neighbour.
    if (!object || object->name == "ExitDoor") continue;
    const auto* door = object->GetComponent<Doors>();
    // Compares the letter stored in the Doors component, whereas the pairing with spawners goes by
    // the object's name. The special doors are not in this list and so are never returned.
    if (door && door->doorLetter == letter) return object;
  }
  return nullptr;
}

void DefaultRooms::LinkStandingNeighbours() {
  if (!roomTransform) return;
  for (const ZEK::ObjectHandle& handle : doors) {
    ZEK::GameObject* object = handle.Get();
    auto* door = object ? object->GetComponent<Doors>() : nullptr;
    // A door that already leads somewhere keeps its link, so calling this again only fills gaps.
    if (!door || door->linkedDoor.IsAlive() || object->name == "ExitDoor") continue;
    const ZEK::Vector2 spot = NeighbourSpot(*roomTransform, door->doorLetter);
    // A 1 by 1 probe at the neighbour's spot is enough to find a room covering it, and passing the
    // owner leaves this room out of the search.
    if (ZEK::GameObject* neighbour = FindRoomOverlapping({spot.x, spot.y, 1.0f, 1.0f}, owner)) door->Link(neighbour);
  }
}

void DefaultRooms::CreateMiniMapTile() {
  ZEK::Space* miniMap = ZEK::Scene::Get()->FindSpace("MiniMap");
  if (!miniMap || !roomTransform) return;
  const ZEK::TransformRecord& w = roomTransform->world;
  const float sx = std::floor(w.scale.x), sy = std::floor(w.scale.y);
  // The floored size is the divisor below, so a room less than one unit wide or high must stop
  // here.
  if (sx == 0.0f || sy == 0.0f) {
    ZEK::LogLine("Room \"%s\": no minimap tile for a room of size %g x %g", owner->GetName(), sx, sy);
    return;
  }
  // Scales the position so that one room size becomes one tile of 50 by 80. A 4000 by 2000 room at
  // (8000, -2000) gets its tile at (100, -80), and the room next to it on the right, at x 12000,
  // gets x 150, so the tiles touch.
  const ZEK::Vector3 at{std::floor(w.position.x) * 50.0f / sx, std::floor(w.position.y) * 80.0f / sy, 0.0f};
  // The room name selects the picture, so each room name needs an archetype of that name with
  // "Mini" in front.
  const std::string archetype = "Mini" + roomName;
  ZEK::GameObject* tile = ZEK::ArchetypeManager::Get()->InstantiateAt(miniMap, at, archetype);
  if (!tile) {
    ZEK::LogLine("Room \"%s\": no minimap tile archetype \"%s\"", owner->GetName(), archetype.c_str());
    return;
  }
  if (auto* transform = tile->GetComponent<ZEK::TransformComp>()) transform->SetScale({50.0f, 80.0f});
  if (auto* picture = tile->GetComponent<ZEK::Renderable>()) {
    picture->tint[0] = picture->tint[1] = picture->tint[2] = 1.0f;
    picture->tint[3] = 0.5f;
  }
  miniMapTile = ZEK::ObjectHandle(tile);
}

void DefaultRooms::RegisterChild(ZEK::GameObject* child) {
  const std::string& childName = child->name;
  if (IsDoorName(childName)) {
    auto* door = child->GetComponent<Doors>();
    if (!door) {
      ZEK::LogLine("Room \"%s\": door \"%s\" has no Doors component", owner->GetName(), child->GetName());
      return;
    }
    door->SetEnabled(true);
    door->OnLevelStart();
    door->room = ZEK::ObjectHandle(owner);
    // Special doors are started and told their room like the rest, but staying out of this list
    // keeps them from being opened by OpenDoors or linked to neighbours.
    if (!IsSpecialDoor(childName)) doors.emplace_back(child);
    return;
  }
  // A name with 'S' in second place is only a hint: without a Spawners component the child goes on
  // to the checks by full name.
  if (NameLetter(childName, 1) == 'S') {
    if (auto* spawner = child->GetComponent<Spawners>()) {
      spawner->SetEnabled(true);
      spawner->OnLevelStart();
      spawner->room = ZEK::ObjectHandle(owner);
      spawners.emplace_back(child);
      return;
    }
  }
  RegisterOtherChild(child);
}

void DefaultRooms::RegisterOtherChild(ZEK::GameObject* child) {
  const std::string& childName = child->name;
  if (childName == "Enemy Spawner" || childName == "Dummy Spawner") {
    EnemySpawner* spawner = EnemySpawner::Of(child);
    if (!spawner) {
      ZEK::LogLine("Room \"%s\": \"%s\" has no spawner component", owner->GetName(), child->GetName());
      return;
    }
    // There is one handle for both kinds, so if a room has several such children, the last one
    // decides when the doors open.
    enemySpawner = ZEK::ObjectHandle(child);
    spawner->OnLevelStart();
    spawner->SetEnabled(true);
    spawner->room = ZEK::ObjectHandle(owner);
  } else if (childName == "Skeleton") {
    // Started but not counted among the enemies, so a skeleton placed under this name does not
    // hold the doors shut, unlike "Boss" and "SkeMiniBoss" below.
    StartChildBehavior<SkeletonBehavior>(child);
  } else if (childName == "SwordSwapper") {
    StartChildBehavior<InteractableBehavior>(child);
  } else if (childName == "Boss") {
    if (auto* boss = StartChildBehavior<BossBehavior>(child)) boss->startRoom = ZEK::ObjectHandle(owner);
    // Added whether or not the behaviour was found, so the doors wait for this object to be gone
    // in either case.
    AddEnemy(child);
  } else if (childName == "SkeMiniBoss") {
    StartChildBehavior<SkeletonBehavior>(child);
    AddEnemy(child);
  } else if (IsStatueName(childName)) {
    StartChildBehavior<Breakables>(child);
  } else if (childName == "Cliff") {
    if (auto* map = child->GetComponent<ZEK::TileMap>()) {
      map->tint[0] = map->tint[1] = map->tint[2] = 1.0f;
      map->tint[3] = 0.75f;
    }
  }
}

}  // namespace Generator
