#pragma once
// A neighbour spawner: a child of a room named with its side's letter first
// and 'S' second, placed where the neighbouring room's centre will be, with
// Generator::Checkers children next to that spot. During its first half
// second it looks for a room already standing on its spot (and links its door
// to it, disabling itself); in the first update after one second it builds a
// room there ("Tuto2"/"Tuto3" in "FirstRoom", "BossRoom" in "Boss", else a
// room whose doors its checkers' findings choose), places, starts and links
// it. One room is built per frame, so a spawner that is due may wait a frame
// or two. It works whatever its room's active state; a neighbour's checker may
// disable it first. Right before it builds it looks at its spot once more and
// links to a room that has come to stand there instead. The new room's other
// doors are linked to the neighbours already standing beside it. A spawner
// that gets no room gives up for good, with a line; its door then stays shut.
//
// It owns nothing: its room, door and checkers are held by handle. JSON: "Name"
// (always "Spawners") and "Spawn Direction" (a character code); "Disable
// Spawner" is not saved. No IBase keys.
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class TransformComp;
}

namespace Generator {

class Spawners : public ZEK::Behavior {
  ZEK_TYPE(Spawners, ZEK::Behavior)

 public:
  // Directions of the occupied and has-door flags.
  enum Direction { kB = 0, kL = 1, kR = 2, kT = 3 };

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Takes the own transform and adopts the checker children (each started and enabled).
  void OnLevelStart() override;
  void Update() override;
  void Inspect() override;

  // Creates, places, starts and links this spawner's room; nothing once spawned. When a room
  // has already been built in this frame it waits (not spawned) for a later update.
  void SpawnRoom();
  // "Tuto2" after "Tuto1", "Tuto3" after "Tuto2"; null from any other room.
  ZEK::GameObject* SpawnTutorialRoom();
  // A room chosen from the checkers' findings (the room-code choice), or null.
  ZEK::GameObject* ChooseRoom();

  std::vector<ZEK::ObjectHandle> checkers;  // the checker children, in child order
  char spawnDirection = 0;                  // "Spawn Direction": the room's side, the way to the new room
  bool occupied[4] = {};                    // by Direction: a checker of that direction found a room
  bool neighbourHasDoor[4] = {};            // that room has the door facing the spot
  bool spawned = false;                     // the room is made (or was tried)
  bool disabled = false;                    // "Disable Spawner": it does nothing
  ZEK::TransformComp* transform = nullptr;  // own
  ZEK::ObjectHandle room;                   // the room the spawner belongs to; set by the room
  ZEK::ObjectHandle door;                   // the room's door on the spawner's side; set by the room
  float timer = 0.0f;                       // seconds of the spawner's life

 private:
  // The room (not the own one) that stands on the spawner's spot, or null.
  ZEK::GameObject* RoomOnSpot() const;
  void LinkDoorTo(ZEK::GameObject* newRoom);
  // The room the current level makes here: the tutorial chain, the boss room or a choice.
  ZEK::GameObject* MakeRoom();
};

}  // namespace Generator
