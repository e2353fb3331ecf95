// A room: floor, walls with a gap per door, the doors, the neighbour spawners
// with their checkers, the enemy spawner and the layout's props.
#include <cmath>
#include <optional>
#include <string>

#include "Common/Level/LevelBuilder.h"
#include "Enemies.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Generator/Checkers.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/Spawners.h"
#include "RoomParts.h"

namespace GameContent::Rooms {

using ZEK::GameObject;

namespace {

constexpr float kHalfW = kRoomWidth / 2, kHalfH = kRoomHeight / 2;
constexpr float kTopInner = 760, kBottomInner = -860, kSideInner = 1860;
constexpr float kGapHalf = 130;                         // half the width of a top or bottom door's gap
constexpr float kSideGapLow = -180, kSideGapHigh = 80;  // a side door's gap
constexpr float kTopFaceTop = 960;
const float kShadow[4] = {0.05f, 0.04f, 0.03f, 1.0f};

// Where a door of a side stands and how its collider is set off from its picture, so
// that a player arriving beside it (Doors::GetArrivalPoint) stands clear of it.
struct DoorShape {
  char side;
  const char* picture;
  float x, y, w, h, z;
  float dx, dy, dw, dh;  // the collider's offsets
};

constexpr DoorShape kDoorShapes[] = {
    {'T', "Door_Top_Closed.png", 0, 870, 240, 220, 0.6f, 0, 50, 20, -60},
    {'B', "Door_Bottom_Closed.png", 0, -820, 240, 80, kFlatZ, 0, -135, 20, 10},
    {'L', "Door_Left_Closed.png", -1880, -50, 80, 240, kFrontZ, -35, 0, 90, 20},
    {'R', "Door_Right_Closed.png", 1880, -50, 80, 240, kFrontZ, 55, 0, 50, 20},
};

const DoorShape& ShapeOf(char side) {
  for (const DoorShape& shape : kDoorShapes)
    if (shape.side == side) return shape;
  return kDoorShapes[0];
}

bool Has(const std::string& sides, char side) { return sides.find(side) != std::string::npos; }

void AddFloor(GameObject* room, const Palette& palette) {
  AddTileStrip(room, "Floor", palette.floor, -kHalfW, -kHalfH, kHalfW, kHalfH, kFloorZ, 250, 250);
}

// A dark passage behind a door's gap.
void AddPassage(GameObject* room, float x0, float y0, float x1, float y1, float z) {
  GameObject* passage = AddPart(room, "Passage", (x0 + x1) / 2, (y0 + y1) / 2, z, x1 - x0, y1 - y0);
  AddPicture(passage, "Default.png", kShadow);
}

// A wall's door, if it has one: how far along the wall from its usual place it stands.
using Gap = std::optional<float>;

void AddTopWall(GameObject* room, const Palette& palette, Gap gap) {
  AddTileStrip(room, "WallFace", palette.wall, -kHalfW, kTopInner, kHalfW, kTopFaceTop, 0.5f, 256, 200);
  AddTileStrip(room, "WallCap", palette.wallTop, -kHalfW, kTopFaceTop, kHalfW, kHalfH, 0.5f, 256, 40);
  if (!gap) {
    AddSolid(room, "TopWall", "Wall", -kHalfW, kTopInner, kHalfW, kHalfH);
    return;
  }
  AddPassage(room, *gap - kGapHalf, kTopInner, *gap + kGapHalf, kHalfH, 0.55f);
  AddSolid(room, "TopWall", "Wall", -kHalfW, kTopInner, *gap - kGapHalf, kHalfH);
  AddSolid(room, "TopWall", "Wall", *gap + kGapHalf, kTopInner, kHalfW, kHalfH);
}

void AddBottomWall(GameObject* room, const Palette& palette, Gap gap) {
  const float at = gap.value_or(0.0f);
  const float ends[][2] = {{-kHalfW, gap ? at - kGapHalf : kHalfW}, {at + kGapHalf, kHalfW}};
  for (int i = 0; i < (gap ? 2 : 1); ++i) {
    AddTileStrip(room, "BottomCap", palette.wallTop, ends[i][0], -kHalfH, ends[i][1], kBottomInner, kFrontZ, 256, 70);
    AddSolid(room, "BottomWall", "Wall", ends[i][0], -kHalfH, ends[i][1], kBottomInner);
  }
  if (gap) AddPassage(room, at - kGapHalf, -kHalfH, at + kGapHalf, kBottomInner, kFrontZ - 0.1f);
}

// A side wall between the bottom wall and the top wall's face; sign -1 is the left one.
void AddSideWall(GameObject* room, const Palette& palette, float sign, Gap gap) {
  const float inner = sign * kSideInner, outer = sign * kHalfW;
  const float x0 = std::fmin(inner, outer), x1 = std::fmax(inner, outer);
  const float low = kSideGapLow + gap.value_or(0.0f), high = kSideGapHigh + gap.value_or(0.0f);
  const float spans[][2] = {{kBottomInner, gap ? low : kTopInner}, {high, kTopInner}};
  const char* name = sign < 0 ? "LeftWall" : "RightWall";
  for (int i = 0; i < (gap ? 2 : 1); ++i)
    AddTileStrip(room, std::string(name) + "Cap", palette.wallTop, x0, spans[i][0], x1, spans[i][1], kFrontZ, 70, 250,
                 90);
  if (!gap) {
    AddSolid(room, name, "Wall", x0, -kHalfH, x1, kHalfH);
    return;
  }
  AddPassage(room, x0, low, x1, high, kFrontZ - 0.1f);
  AddSolid(room, name, "Wall", x0, -kHalfH, x1, low);
  AddSolid(room, name, "Wall", x0, high, x1, kHalfH);
}

// Each side's gap: its ordinary door's in the middle, or the exit door's along the wall.
Gap GapOf(const RoomPlan& plan, char side) {
  if (plan.exitSide == side) return plan.exitAlong;
  return Has(plan.doorSides, side) ? Gap(0.0f) : std::nullopt;
}

void AddWalls(GameObject* room, const Palette& palette, const RoomPlan& plan) {
  AddTopWall(room, palette, GapOf(plan, 'T'));
  AddBottomWall(room, palette, GapOf(plan, 'B'));
  AddSideWall(room, palette, -1, GapOf(plan, 'L'));
  AddSideWall(room, palette, 1, GapOf(plan, 'R'));
  // Pilasters stand in the top wall's face and give the long wall its rhythm; none in a gap.
  const Gap top = GapOf(plan, 'T');
  for (float x : {-1900.0f, -1300.0f, -650.0f, 650.0f, 1300.0f, 1900.0f}) {
    if (top && std::fabs(x - *top) < kGapHalf + 48) continue;
    GameObject* pilaster = AddPart(room, "Pilaster", x, 862, 0.6f, 96, 224);
    AddPicture(pilaster, palette.pillar);
  }
}

void AddDoor(GameObject* room, char side, const std::string& name, float along = 0) {
  const DoorShape& shape = ShapeOf(side);
  const bool across = side == 'T' || side == 'B';
  GameObject* door =
      AddPart(room, name, shape.x + (across ? along : 0), shape.y + (across ? 0 : along), shape.z, shape.w, shape.h);
  AddPicture(door, shape.picture);
  AddBox(door, "Door", shape.dx, shape.dy, shape.dw, shape.dh);
  auto* doors = door->AddComponent<Generator::Doors>();
  doors->SetName("Doors");
  doors->doorLetter = side;
}

ZEK::Vector2 Step(char side) {
  switch (side) {
    case 'B':
      return {0, -kRoomHeight};
    case 'T':
      return {0, kRoomHeight};
    case 'L':
      return {-kRoomWidth, 0};
    default:
      return {kRoomWidth, 0};
  }
}

// The spawner sits on the neighbour's spot; its checkers on the three sides of that spot
// other than the way back.
void AddSpawner(GameObject* room, char side) {
  const ZEK::Vector2 spot = Step(side);
  GameObject* spawner = AddPart(room, std::string(1, side) + "Spawner", spot.x, spot.y, 0, 400, 200);
  auto* spawners = spawner->AddComponent<Generator::Spawners>();
  spawners->SetName("Spawners");
  spawners->spawnDirection = side;
  for (char direction : kDoorLetters) {
    if (direction == OppositeDoor(side)) continue;
    const ZEK::Vector2 at = Step(direction);
    GameObject* checker = AddPart(spawner, std::string(1, direction) + "Checker", at.x, at.y, 0, 400, 200);
    auto* checkers = checker->AddComponent<Generator::Checkers>();
    checkers->SetName("Checker");
    checkers->checkDirection = direction;
  }
}

void AddEnemySpawner(GameObject* room, int count) {
  GameObject* spawner = AddPart(room, "Enemy Spawner", 0, 0, 0, 100, 100);
  auto* enemies = spawner->AddComponent<EnemySpawner>();
  enemies->SetName("Enemy Spawner");
  enemies->maxPerRoom = count;
}

}  // namespace

GameObject* BuildRoom(ZEK::Space* main, const RoomPlan& plan) {
  GameObject* room = Tools::Level::AddObject(main, plan.name.c_str(), 0, 0, 0, kRoomWidth, kRoomHeight);
  AddBox(room, "Room", 0, 0, 0, 0, true);
  auto* rooms = room->AddComponent<Generator::DefaultRooms>();
  rooms->SetName("DefaultRooms");
  rooms->roomName = plan.roomName;
  const Palette& palette = LevelPalette(plan.digit);
  AddFloor(room, palette);
  AddWalls(room, palette, plan);
  for (char side : plan.doorSides) AddDoor(room, side, std::string(1, side) + "Door");
  if (plan.exitSide) AddDoor(room, plan.exitSide, "ExitDoor", plan.exitAlong);
  if (plan.spawners)
    for (char side : plan.doorSides) AddSpawner(room, side);
  // The director rations the attacks of the spawner's enemies: without it none may attack.
  if (plan.enemies > 0) {
    AddEnemySpawner(room, plan.enemies);
    AddEnemyDirector(room);
  }
  FurnishRoom(room, plan);
  return room;
}

}  // namespace GameContent::Rooms
