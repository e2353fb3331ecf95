#pragma once
// The room enemies' content: the archetypes "Skeleton", "Satyr",
// "RangedCyclops", "Fury" and "featherAttack" (built through the engine's own
// components, so each file is what the editor would save), the collision rows
// their handlers need, and the spawn-position files data/Enemies/<room>.json of
// every room that can hold an enemy spawner. Each write is atomic and a step
// answers false when a file could not be written.
//
// The builders below are for the generators that assemble levels and rooms:
// they give a room its director and its "Enemy Spawner", and name every file a
// level that fights must list in its resources.
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace ZEK {
class GameObject;
}

namespace GameContent {

// The enemy archetypes, in the order they are written.
const std::vector<std::string>& EnemyArchetypes();
// Every picture, sound and skeleton the enemies and their code use (resource keys), for the
// resource list of a level in which enemies fight.
const std::vector<std::string>& EnemyResources();

// Gives a room object under construction its EnemyDirector.
void AddEnemyDirector(ZEK::GameObject* room);
// The room's child "Enemy Spawner" with an EnemySpawner of maxPerRoom enemies per wave.
ZEK::GameObject* AddEnemySpawner(ZEK::GameObject* room, int maxPerRoom = 6);

// A room's floor in its own frame: the room object's size, centred on its position.
struct RoomFloor {
  float width = 4000.0f;  // the generated rooms' size
  float height = 2000.0f;
};
// How many positions every file lists: more than any spawner's "Maximum Per Room".
constexpr int kSpawnPositions = 8;
// kSpawnPositions spawn offsets inside the floor, clear of its four doors and its walls,
// spread so that any first few of them are spread too; z 1.
std::vector<ZEK::Vector3> SpawnPositions(const RoomFloor& floor);
// The rooms that can hold an enemy spawner: every room archetype of both generated levels,
// their exit rooms and the tutorial rooms.
std::vector<std::string> FightingRooms();
// Writes a positions file as the spawner reads it.
bool WriteSpawnPositions(const std::string& path, const std::vector<ZEK::Vector3>& positions);

}  // namespace GameContent
