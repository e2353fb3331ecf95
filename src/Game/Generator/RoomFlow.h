#pragma once
// The life of a room-based level ("Gen2", "Gen3", "FirstRoom", "Boss" and the
// forges), on the object "RoomFlow" of "Main". Every frame it sizes the
// minimap from the map key ('M' or gamepad button 9), keeps the player
// inactive while the level is being generated and decides when generation is
// over: forges at once, "FirstRoom" and "Boss" at their fixed room counts, a
// generated level once its room count has not changed for 10 s, when a
// dead-end room is replaced by the exit room (whose "ExitDoor" ends the
// level). It holds the run's level counter ("Game Level"), which the player
// raises when a generated level is left and SaveProgression writes.
//
// The wait is ten seconds of frame time, whatever the frame rate reads. An exit
// archetype that is missing, makes no room or has no door on the dead end's
// side besides its "ExitDoor" is passed over with one line (the dead end is
// put back where it was) and the next dead end is tried. A level without a
// dead end that can take the exit gets its exit room on the free side of a
// door that leads nowhere, the latest room's first, and failing that in place
// of the latest room whose loss leaves every other room reachable; only a
// level where none of these can be done is left without an exit (one line).
//
// While a level grows, the frames that build no room make the rooms, exit rooms
// and minimap tiles it can use ahead (ArchetypeManager::PrepareStep, a fraction
// of a millisecond each); what is left over goes one object a frame after, or
// with the component.
//
// It owns nothing; the exit room is held by handle. JSON: "Name" (always
// "RoomFlow"); no IBase keys. The minimap drawing reads mapZoomed through the
// game's hook.
#include <set>
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

namespace Generator {

class DefaultRooms;

class RoomFlow : public ZEK::Behavior {
  ZEK_TYPE(RoomFlow, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Clears the counters; the level counter becomes "Game Level" of the progress file. The
  // room archetypes the level can make are read ahead.
  ~RoomFlow() override;
  void OnLevelStart() override;
  void Update() override;
  void LateUpdate() override;
  void Inspect() override;

  // Turns the level's latest dead-end room into the exit room once generation is over.
  void PlaceExitRoom();
  // Writes the progress file from the player of "Main" (its values and weapons), the level
  // counter and exitDoorLetter. Without a player or controller nothing is written (false).
  bool SaveProgression();

  float stableTime = 0.0f;            // seconds the number of generated rooms has not changed
  int stableCount = 0;                // the number of rooms being watched
  bool done = false;                  // exit room placed, or the level's start handled
  int levelCounter = 1;               // "Game Level" of the run
  bool mapZoomed = false;             // the minimap is shown large
  ZEK::ObjectHandle exitRoom;         // the exit room; the last room in "FirstRoom" and "Boss", the first in forges
  std::set<std::string> failedExits;  // exit archetypes that could not be placed in this level
  bool noExitPlace = false;           // no dead end and no free door could take the exit room
  bool generationOverSeen = false;    // a late update ran after generation ended

 private:
  void PreloadRooms(const std::string& level);
  // 'M' or gamepad button 9 held: the big minimap; else the small one.
  void UpdateMapZoom();
  void StartForge(ZEK::GameObject* player);
  // The 'P' shortcut once generation is over: false without an exit room.
  bool GoToExitRoom(ZEK::GameObject* player);
  // The tutorial and boss level end generation at their fixed room counts.
  void Finish();
  void ReplaceDeadEnd(const std::string& level);
  static std::string ExitArchetype(char c, const std::string& level);
  // Listed and not failed before; a missing one gives one line and is not tried again.
  bool ExitArchetypeUsable(const std::string& archetype);
  bool ReplaceRoom(ZEK::GameObject& room, DefaultRooms& deadEnd, char c, const std::string& archetype);
  void AttachExitRoom(const std::string& level);
  bool ReplaceBranchingRoom(const std::string& level);
  bool ReachableWithout(const ZEK::GameObject& gone) const;
  bool PlaceExit(const std::string& archetype, const ZEK::Vector3& at, char c, ZEK::GameObject* neighbour);
  void Withdraw(ZEK::GameObject& exit, DefaultRooms& rooms);
};

}  // namespace Generator
