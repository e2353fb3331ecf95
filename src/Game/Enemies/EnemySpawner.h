#pragma once
// A room's enemy spawner: the room's child "Enemy Spawner" (EnemySpawner) or
// "Dummy Spawner" (DummySpawner). The room (Generator::DefaultRooms) adopts it
// when it starts (OnLevelStart again, enabled, room set), switches it on when
// the player first enters (activated) and reads finished. An EnemySpawner then
// places one wave of maxPerRoom enemies ("Skeleton", "RangedCyclops", "Satyr",
// "Fury", chosen by "Game Level", skeletons only in "FirstRoom") at the
// positions of "data/Enemies/<room name>.json", onto the room's enemy list and
// under the room object. A DummySpawner places one ranged cyclops at a random
// point as soon as its room is set. Every enemy it placed keeps the spawner's
// object and, at its death, takes itself off the room's list and lowers
// aliveCount.
//
// It owns nothing; the room is held by handle, and a spawner without a room
// waits. A positions file that is missing or malformed gives no positions, and
// slots beyond the file's last position place nothing (one console line each
// time); an enemy archetype that cannot be made or lacks its behaviour places
// nothing either. JSON: "Name" (always "Enemy Spawner" or "Dummy Spawner") and
// "Maximum Per Room"; no IBase keys.
#include <vector>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class EnemySpawner : public ZEK::Behavior {
  ZEK_TYPE(EnemySpawner, ZEK::Behavior)

 public:
  // The spawner component of an object named "Enemy Spawner" (its EnemySpawner) or
  // "Dummy Spawner" (its DummySpawner); null for any other object or for null.
  static EnemySpawner* Of(const ZEK::GameObject* spawnerObject);

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Reads gameLevel from the progress file.
  void OnLevelStart() override;
  // The wave.
  void Update() override;
  void Inspect() override;

  int aliveCount = 0;  // the last wave's enemies still alive; maxPerRoom after each wave
  int maxPerRoom = 6;  // "Maximum Per Room"
  int waveCount = 1;   // fixed: every spawner places one wave
  int wavesSpawned = 0;
  bool finished = false;                     // all waves placed; read by the room
  bool activated = false;                    // set by the room when the player enters it
  ZEK::ObjectHandle room;                    // the room object (with Generator::DefaultRooms); set by the room
  std::vector<ZEK::Vector3> spawnPositions;  // x and y relative to the room, z absolute
  int gameLevel = 0;                         // "Game Level", read at level start

  // "data/Enemies/<room name>.json".
  static std::string PositionsPath(const std::string& roomName);
  // The positions of a positions file, in file order; false (one console line, out
  // unchanged) when it is missing or malformed.
  static bool ReadPositions(const std::string& path, std::vector<ZEK::Vector3>& out);

 protected:
  // Makes archetype at the world point under the room, starts it and lists it with the
  // room; null (one console line) when it cannot be made or has no enemy behaviour.
  ZEK::GameObject* Place(const std::string& archetype, const ZEK::Vector3& at);
  // The wave's end: one more wave, aliveCount = maxPerRoom, finished after the last.
  void CountWave();

 private:
  void SpawnWave(ZEK::GameObject* roomObject);
  // The archetypes of one slot: by the level and a draw (none outside levels 1 to 3).
  std::vector<const char*> DrawSlot() const;
};

class DummySpawner : public EnemySpawner {
  ZEK_TYPE(DummySpawner, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  // One ranged cyclops, once the room is set; no activation, positions or enemy list.
  void Update() override;
};
