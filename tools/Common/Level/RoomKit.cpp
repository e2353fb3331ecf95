/*
 * Builds a room as a tree of engine objects, with offsets measured from the room's centre, x to
 * the right and y up. AddRoom makes the parent, and AddRoomShell then hangs the floor, walls,
 * pillars, colliders and doors on it. Strips, sprites, wall boxes and doors are all made through
 * AddRoomChild, which reads the room's transform, so the room must already have one at its final
 * position. The same list of doors drives both the gaps in the wall boxes and the door objects
 * that fill them, which keeps the two in step.
 */
#include "RoomKit.h"

#include <algorithm>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Physics/CollisionContact.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "LevelBuilder.h"

namespace Tools::Level {

using ZEK::GameObject;

namespace {

// Offsets from the centre run from -2000 to 2000 across and from -1000 to 1000 up, so a wall's
// outer edge lies at plus or minus one of these halves.
constexpr float kHalfW = kRoomWidth / 2.0f, kHalfH = kRoomHeight / 2.0f;
constexpr float kEdge = 48.0f;          // the wall-top strips, as painted
constexpr float kBackWall = 192.0f;     // the back wall's face, as painted
constexpr float kSideBand = 96.0f;      // what the walls at the sides and bottom block
// LookOfDoor repeats this 240 as the door's size along its wall. The two must change together, or
// the door's collider no longer matches the gap.
constexpr float kDoorOpening = 240.0f;  // every door, along its wall
constexpr int kCell = 250;              // tiles of the 256 pictures, 16 across and 8 up a room

// The collision id, not the component's name, tells rooms, walls and doors apart. Each box is
// static, and only the room's own box is a ghost.
ZEK::ICollider* AddBox(GameObject* object, const char* id, bool ghost) {
  auto* collider = object->AddComponent<ZEK::ICollider>();
  collider->SetName("Collider");
  collider->SetCollisionId(id);
  collider->shape = ZEK::kShapeAABB;
  collider->isGhost = ghost;
  collider->isStatic = true;
  return collider;
}

}  // namespace

GameObject* AddRoomStrip(GameObject* room, const char* name, const std::string& texture, float dx, float dy, float z,
                         float width, float height, bool upright) {
  GameObject* strip = AddRoomChild(room, name, dx, dy, z, width, height);
  auto* map = strip->AddComponent<ZEK::TileMap>();
  map->SetName("TileMap");
  // Whole cells only, and at least one: the 4000 x 2000 floor gives 16 columns and 8 rows, while a
  // back wall 192 high would give 0 rows by the division and gets 1.
  const int columns = std::max(1, static_cast<int>(width) / kCell);
  const int rows = std::max(1, static_cast<int>(height) / kCell);
  map->SetGrid(rows, columns, static_cast<int>(width), static_cast<int>(height));
  // The tiles get the bare file name, without the folders of the resource key. With no backslash
  // in the key, find_last_of gives npos, and adding 1 wraps it to 0, so the whole string is kept.
  const std::string file = texture.substr(texture.find_last_of('\\') + 1);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = 1;
      tile->TextureName = file;
      tile->Orientation = upright ? 90 : 0;
    }
  return strip;
}

namespace {

// The pieces of the band [low, high] along a wall that the doors on it leave standing.
std::vector<std::pair<float, float>> Segments(float low, float high, char side, const std::vector<DoorPlace>& doors) {
  // Only the doors on the asked side count, and their centres are sorted because the sweep below
  // moves one way along the wall while the list may come in any order.
  std::vector<float> cuts;
  for (const DoorPlace& door : doors)
    if (door.side == side) cuts.push_back(door.along);
  std::sort(cuts.begin(), cuts.end());
  std::vector<std::pair<float, float>> pieces;
  // The sweep keeps "from" at the end of the last opening. For a wall from -2000 to 2000 with one
  // door at 0, the pieces are (-2000, -120) and (120, 2000); with no doors the whole band is one
  // piece.
  float from = low;
  for (float cut : cuts) {
    // A piece is added only when it has some length, so a door at the very end of the band, or two
    // openings that touch, produce no empty or negative box.
    if (cut - kDoorOpening / 2.0f > from) pieces.emplace_back(from, cut - kDoorOpening / 2.0f);
    // The maximum stops "from" moving back below the start of the band when a door lies beyond its
    // low end.
    from = std::max(from, cut + kDoorOpening / 2.0f);
  }
  if (high > from) pieces.emplace_back(from, high);
  return pieces;
}

void AddWallBoxes(GameObject* room, const std::vector<DoorPlace>& doors) {
  // The top wall blocks its edge strip and the painted back wall together: from 1000 - 48 - 192 =
  // 760 up to 1000, a box 240 high centred at 880.
  const float topLow = kHalfH - kEdge - kBackWall;
  // One counter runs on through the four walls, which keeps the names distinct. A single top door
  // in the middle gives WallTop1, WallTop2, WallBottom3, WallLeft4 and WallRight5.
  int count = 0;
  const auto name = [&count](const char* wall) { return std::string(wall) + std::to_string(++count); };
  for (auto [a, b] : Segments(-kHalfW, kHalfW, 'T', doors))
    AddWallBox(room, name("WallTop").c_str(), (a + b) / 2.0f, (topLow + kHalfH) / 2.0f, b - a, kHalfH - topLow);
  for (auto [a, b] : Segments(-kHalfW, kHalfW, 'B', doors))
    AddWallBox(room, name("WallBottom").c_str(), (a + b) / 2.0f, -kHalfH + kSideBand / 2.0f, b - a, kSideBand);
  // The side walls stop at 760, where the top wall's band begins, but run down to -1000 and so
  // share the bottom corners with the bottom boxes.
  for (auto [a, b] : Segments(-kHalfH, topLow, 'L', doors))
    AddWallBox(room, name("WallLeft").c_str(), -kHalfW + kSideBand / 2.0f, (a + b) / 2.0f, kSideBand, b - a);
  for (auto [a, b] : Segments(-kHalfH, topLow, 'R', doors))
    AddWallBox(room, name("WallRight").c_str(), kHalfW - kSideBand / 2.0f, (a + b) / 2.0f, kSideBand, b - a);
}

struct DoorLook {
  float dx, dy, width, height;
  const char* closed;
  const char* open;
};

// Each picture sits flush with the room's outer edge, its centre half its own depth inside. A left
// door 80 deep is centred at -1960 and covers -2000 to -1920; a top door 220 high covers 780 to
// 1000.
DoorLook LookOfDoor(const DoorPlace& door) {
  switch (door.side) {
    case 'L':
      return {-kHalfW + 40.0f, door.along, 80.0f, 240.0f, "Door_Left_Closed.png", "Door_Left_Open.png"};
    case 'R':
      return {kHalfW - 40.0f, door.along, 80.0f, 240.0f, "Door_Right_Closed.png", "Door_Right_Open.png"};
    case 'T':
      return {door.along, kHalfH - 110.0f, 240.0f, 220.0f, "Door_Top_Closed.png", "Door_Top_Open.png"};
    // Serves 'B' and also every letter other than 'L', 'R' and 'T'.
    default:
      return {door.along, -kHalfH + 40.0f, 240.0f, 80.0f, "Door_Bottom_Closed.png", "Door_Bottom_Open.png"};
  }
}

}  // namespace

RoomLook LookOf(const std::string& suffix) {
  return {ImageKey("Floor_" + suffix + ".png"), ImageKey("Wall_" + suffix + ".png"),
          ImageKey("WallTop_" + suffix + ".png"), ImageKey("Pillar_" + suffix + ".png")};
}

GameObject* AddRoom(ZEK::Space* space, const char* name, const std::string& roomName, float x, float y) {
  GameObject* room = AddObject(space, name, x, y, 0.0f, kRoomWidth, kRoomHeight);
  AddBox(room, "Room", true);
  auto* rooms = room->AddComponent<Generator::DefaultRooms>();
  rooms->SetName("DefaultRooms");
  rooms->roomName = roomName;
  return room;
}

// The child joins the room before its transform is made and started, because Start looks for the
// parent's transform. Position, scale and rotation are set after that.
GameObject* AddRoomChild(GameObject* room, const char* name, float dx, float dy, float z, float width, float height) {
  GameObject* child = ZEK::Factory::Get()->Create<GameObject>();
  child->SetName(name);
  child->space = room->space;
  room->AddChild(child);
  auto* transform = child->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->Start();  // takes the room's transform as its parent
  // The offset is added to the room's world position: in a room at x = 4000, a dx of -1960 puts
  // the child at 2040. The depth z is used as given and does not add to the room's own.
  const ZEK::Vector3 centre = room->GetComponent<ZEK::TransformComp>()->world.translation;
  transform->SetPosition({centre.x + dx, centre.y + dy, z});
  transform->SetScale({width, height});
  transform->SetRotation(0.0f);
  return child;
}

GameObject* AddRoomSprite(GameObject* room, const char* name, const std::string& texture, float dx, float dy, float z,
                          float width, float height) {
  GameObject* sprite = AddRoomChild(room, name, dx, dy, z, width, height);
  auto* picture = sprite->AddComponent<ZEK::Renderable>();
  picture->SetName("Renderable");
  picture->SetTextureName(texture);
  return sprite;
}

// The depth is 0 because the box has no picture to sort.
GameObject* AddWallBox(GameObject* room, const char* name, float dx, float dy, float width, float height) {
  GameObject* wall = AddRoomChild(room, name, dx, dy, 0.0f, width, height);
  AddBox(wall, "Wall", false);
  return wall;
}

// Depths rise from the floor at -3 through the back wall at -2, the wall tops at -1.5 and the
// pillars at -1 to the doors at -0.5, so each layer covers the ones before it where they overlap.
void AddRoomShell(GameObject* room, const RoomLook& look, const std::vector<DoorPlace>& doors) {
  AddRoomStrip(room, "Floor", look.floor, 0.0f, 0.0f, kFloorDepth, kRoomWidth, kRoomHeight);
  AddRoomStrip(room, "BackWall", look.wall, 0.0f, kHalfH - kEdge - kBackWall / 2.0f, kWallDepth, kRoomWidth, kBackWall);
  AddRoomStrip(room, "TopEdge", look.wallTop, 0.0f, kHalfH - kEdge / 2.0f, kWallTopDepth, kRoomWidth, kEdge);
  AddRoomStrip(room, "BottomEdge", look.wallTop, 0.0f, -kHalfH + kEdge / 2.0f, kWallTopDepth, kRoomWidth, kEdge);
  AddRoomStrip(room, "LeftEdge", look.wallTop, -kHalfW + kEdge / 2.0f, 0.0f, kWallTopDepth, kEdge, kRoomHeight, true);
  AddRoomStrip(room, "RightEdge", look.wallTop, kHalfW - kEdge / 2.0f, 0.0f, kWallTopDepth, kEdge, kRoomHeight, true);
  // Half a pillar's size, 96 x 224, in from each outer edge: the centres lie at 1952 and 888, so
  // the pillars end exactly at the room's corners.
  const float px = kHalfW - 48.0f, py = kHalfH - 112.0f;
  const char* corners[] = {"PillarTopLeft", "PillarTopRight", "PillarBottomLeft", "PillarBottomRight"};
  // The names follow the signs: an odd i is on the right, and an i below 2 is at the top.
  // Reordering the names would put them on the wrong corners.
  for (int i = 0; i < 4; ++i)
    AddRoomSprite(room, corners[i], look.pillar, i % 2 ? px : -px, i < 2 ? py : -py, kWallTopDepth + 0.5f, 96.0f,
                  224.0f);
  AddWallBoxes(room, doors);
  for (const DoorPlace& door : doors) AddRoomDoor(room, door);
}

// The door starts out closed and solid, filling the gap that Segments left. The component receives
// the side letter itself, not the object's name.
GameObject* AddRoomDoor(GameObject* room, const DoorPlace& door) {
  const DoorLook look = LookOfDoor(door);
  GameObject* object = AddRoomChild(room, door.name.c_str(), look.dx, look.dy, -0.5f, look.width, look.height);
  auto* picture = object->AddComponent<ZEK::Renderable>();
  picture->SetName("Renderable");
  picture->SetTextureName(ImageKey(look.closed));
  AddBox(object, "Door", false);
  auto* component = object->AddComponent<Generator::Doors>();
  component->SetName("Doors");
  component->doorLetter = door.side;
  return object;
}

// Lists the open door pictures too, though AddRoomDoor sets only the closed one. Doors on the same
// side share their two files, which are added once: doors 'L', 'L' and 'R' give 4 + 2 + 2 = 8
// keys.
std::vector<std::string> RoomPictures(const RoomLook& look, const std::vector<DoorPlace>& doors) {
  std::vector<std::string> pictures = {look.floor, look.wall, look.wallTop, look.pillar};
  for (const DoorPlace& door : doors) {
    const DoorLook doorLook = LookOfDoor(door);
    for (const char* file : {doorLook.closed, doorLook.open})
      if (std::find(pictures.begin(), pictures.end(), ImageKey(file)) == pictures.end())
        pictures.push_back(ImageKey(file));
  }
  return pictures;
}

}  // namespace Tools::Level
