#pragma once
// The boss's content: the arena archetype "BossRoom" (the boss in its room
// with its doors "LDoor" and "ExitDoor"), the minimap tiles of the boss level's
// rooms, the boss's health bar in "HUD", and the level "Boss": its first room
// "BossGate", whose spawner builds the arena beside it, the room flow and the
// music. Both rooms are the rooms' builder's (Rooms.h), in its basalt look; the
// level's player, camera and overlays are every play level's (PlayLevel.h).
// Builders make engine objects owned by the given space or room.
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
class Space;
}  // namespace ZEK

namespace BossContent {

// The fight's tuned values (tools/README.md, "The boss").
constexpr float kBossHealth = 330.0f;  // also its maximum, so the bar starts full
constexpr float kAttackPause = 4.0f;   // seconds of opening after each of its attacks
constexpr float kBarWidth = 230.0f;    // "BossHealth" at full health, in HUD units (920 screen pixels)
constexpr float kBossScale = 420.0f;   // "Minotaur.anim" at its height

// The level's rooms: the gate at the origin, the arena one room to its right.
constexpr float kArenaX = 4000.0f, kArenaY = 0.0f;
// Where the player starts: in the gate, near its door to the arena.
constexpr float kPlayerStartX = 1200.0f, kPlayerStartY = 0.0f;

// The arena as the archetype holds it, its centre at the origin of space.
ZEK::GameObject* BuildBossRoom(ZEK::Space* space);
// The boss under room, at (dx, dy) from the room's centre.
ZEK::GameObject* AddBoss(ZEK::GameObject* room, float dx, float dy);
// A minimap tile archetype "Mini" + room name: the room picture, with mark on it when not empty.
ZEK::GameObject* BuildMiniTile(ZEK::Space* space, const std::string& roomName, const std::string& mark);
// "BossFrame", "BossHealth" and "BossHead" at the bottom of the HUD, hidden until the arena is entered.
void AddBossHealthBar(ZEK::Space* hud);
// The first room with its door "RDoor" and the spawner "RSpawner" that builds "BossRoom" at kArenaX.
ZEK::GameObject* AddBossGate(ZEK::Space* main);
// The boss music, looping from the level's start.
ZEK::GameObject* AddBossMusic(ZEK::Space* main);

// The archetypes the level's code makes: the arena and the rooms' minimap tiles.
const std::vector<std::string>& BossArchetypes();
// Every picture, sound and skeleton the level and those archetypes show or play (resource keys).
std::vector<std::string> BossResources();

}  // namespace BossContent
