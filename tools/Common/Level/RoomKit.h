#pragma once
// Pieces of a room of the game, built through the engine's own objects as the
// room generator expects them: the room object (its transform of the standard
// 4000 x 2000 size, a ghost "Room" collider, the room component), its children
// placed by world offsets from the room's centre (the room's scale makes their
// local values fractions), the shell of floor, walls, wall tops and corner
// pillars in one palette with "Wall" colliders that leave a gap at each door,
// and doors. Floors and walls lie at depths below 0, under every character.
// Objects belong to their parents; nothing here reports errors.
#include <string>
#include <vector>

#include "LevelBuilder.h"

namespace Tools::Level {

constexpr float kRoomWidth = 4000.0f, kRoomHeight = 2000.0f;
constexpr float kFloorDepth = -3.0f, kWallDepth = -2.0f, kWallTopDepth = -1.5f;

// The four pictures of a room's look: "Floor_<look>.png", "Wall_", "WallTop_", "Pillar_".
struct RoomLook {
  std::string floor, wall, wallTop, pillar;
};
RoomLook LookOf(const std::string& suffix);

// A door in the room's shell: its side ('B', 'L', 'R', 'T'), its object name ("LDoor",
// "ExitDoor", ...) and its offset along that wall from the wall's middle.
struct DoorPlace {
  char side;
  std::string name;
  float along = 0.0f;
};

// The room object "name" at (x, y, 0) with its "Room Name" (at most 4 letters).
ZEK::GameObject* AddRoom(ZEK::Space* space, const char* name, const std::string& roomName, float x, float y);
// A child of room with a "Transform" at the world offset (dx, dy) from the room's centre, depth z, world size.
ZEK::GameObject* AddRoomChild(ZEK::GameObject* room, const char* name, float dx, float dy, float z, float width,
                              float height);
// A child sprite showing texture (a resource key) at that size.
ZEK::GameObject* AddRoomSprite(ZEK::GameObject* room, const char* name, const std::string& texture, float dx, float dy,
                               float z, float width, float height);
// A child tile map repeating texture along a strip in cells of 250 (turned a quarter when upright,
// so a horizontal picture runs up the strip); a whole room floor is a 16 x 8 strip.
ZEK::GameObject* AddRoomStrip(ZEK::GameObject* room, const char* name, const std::string& texture, float dx, float dy,
                              float z, float width, float height, bool upright = false);
// A static "Wall" box (no picture) at the offset, of that size.
ZEK::GameObject* AddWallBox(ZEK::GameObject* room, const char* name, float dx, float dy, float width, float height);
// Floor, back wall, wall tops, corner pillars and the wall boxes around the room, open at doors.
void AddRoomShell(ZEK::GameObject* room, const RoomLook& look, const std::vector<DoorPlace>& doors);
// The door object with its closed picture, a solid collider and the door component.
ZEK::GameObject* AddRoomDoor(ZEK::GameObject* room, const DoorPlace& door);
// Every picture a room of that look and those doors shows (resource keys).
std::vector<std::string> RoomPictures(const RoomLook& look, const std::vector<DoorPlace>& doors);

}  // namespace Tools::Level
