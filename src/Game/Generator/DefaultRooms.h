#pragma once
// The component of a room: a room template of a generated level or a
// hand-placed room, on the room's top-level object in "Main" beside its
// TransformComp and ICollider ("Room"). When it starts it adopts its children
// by name (doors, neighbour spawners, its enemy spawner, template enemies, the
// sword swapper, statues, cliffs), gives a generated room its 4000 x 2000
// size, links its two special doors, puts its tile on the minimap, registers in
// GeneratedRooms (in "Main" only) and deactivates itself. While the room is
// current and generation is over, it keeps its doors shut until its enemy list
// is empty (and its enemy spawner has finished), then opens them once, with a
// sound. The player makes a room current (PlayerController::UpdateCurrentRoom).
//
// Only doors that are linked to a neighbour (and the exit door) ever open: a
// side whose neighbour was never built keeps a shut door. The room's collider
// ("Room") is a ghost, so a room pushes nothing whatever the collision table
// says of another id.
//
// It owns nothing: doors, spawners, enemies, the enemy spawner and the minimap
// tile are held by handle; an enemy that is gone no longer holds the doors.
// A child that lacks the component its name calls for is skipped with a line.
// JSON: "Name" (always "DefaultRooms") and "Room Name", whose first
// kRoomNameLength characters are kept; no IBase keys.
#include <string>
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class ICollider;
class TransformComp;
}  // namespace ZEK

namespace Generator {

class DefaultRooms : public ZEK::Behavior {
  ZEK_TYPE(DefaultRooms, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Starts the room; run for the level's rooms at level start and by whoever makes a room.
  void OnLevelStart() override;
  // Door opening, and the debug clear ('K').
  void Update() override;
  void Inspect() override;

  // Takes enemy off the enemy list (every death calls it). A list of exactly one entry is
  // emptied whatever it holds; otherwise every entry of enemy goes, the others keep their order.
  void RemoveEnemy(ZEK::GameObject* enemy);
  // Puts enemy on the enemy list (the enemy spawner, and the room for "Boss" and "SkeMiniBoss").
  void AddEnemy(ZEK::GameObject* enemy);
  // The enemy list holds an enemy that still exists; the doors stay shut while it does.
  bool HasEnemies() const;
  // Puts the visited mark (archetype "X") on the minimap tile, once. Doors call it.
  void MarkVisited();
  // Switches the enemy spawner on (its activated flag). The player calls it on entering.
  void ActivateSpawner();
  // The first door of the door list with that "Door Direction", or null; never "ExitDoor",
  // which leads out of the level rather than to a neighbour.
  ZEK::GameObject* FindDoor(char letter) const;
  // Links each door that has no link yet to the room already standing on its side, when that
  // room has the door facing back (a new room meets neighbours its checkers could not tell).
  void LinkStandingNeighbours();
  // The room's tile "Mini" + room name in "MiniMap" (once, from OnLevelStart).
  void CreateMiniMapTile();
  // Adopts one child by its name (OnLevelStart, in child order).
  void RegisterChild(ZEK::GameObject* child);

  ZEK::TransformComp* roomTransform = nullptr;  // own
  ZEK::ICollider* roomCollider = nullptr;       // own
  ZEK::ObjectHandle miniMapTile;                // the room's tile in "MiniMap"
  std::string roomName;                         // "Room Name": the room's door code, or what a special room stores
  bool doorsOpened = false;                     // the doors have been told to open (once)
  bool visited = false;                         // the visited mark is on the tile (once)
  bool spawnerFinished = false;                 // copy of the enemy spawner's finished flag
  std::vector<ZEK::ObjectHandle> doors;         // the door objects but the two special doors, in child order
  std::vector<ZEK::ObjectHandle> spawners;      // the neighbour-spawner objects, in child order
  std::vector<ZEK::ObjectHandle> enemies;       // this room's living enemies
  ZEK::ObjectHandle enemySpawner;               // the child "Enemy Spawner" or "Dummy Spawner"
  ZEK::ObjectHandle speDoor1, speDoor2;         // the special doors, linked to each other at start

 private:
  void AdoptChildren();
  void RegisterOtherChild(ZEK::GameObject* child);
  void PairSpawnersWithDoors();
  // Appends the room to GeneratedRooms once, when it lies in "Main".
  void Register();
  void OpenDoors();
  // The debug clear: every listed enemy destroyed.
  void ClearEnemies();
};

}  // namespace Generator
