#pragma once
// Code-built rooms for the generator's tests: a room object of 4000 x 2000 in
// "Main" with its DefaultRooms, a door child per letter on its side (with a
// Doors, a collider and a picture), a spawner child per letter on the
// neighbour's spot with checkers on the spot's three other sides, and
// archetypes saved from such rooms (taken out of the list again at the end of
// the test). Rooms are not started: a test calls Start (the room's level
// start) when it wants the adoption.
#include <string>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/Checkers.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/Spawners.h"
#include "GameFixture.h"
#include "GenerationRun.h"

namespace GameTest {

class RoomFixture : public GameFixture {
 protected:
  static ZEK::Vector2 Step(char letter) {
    switch (letter) {
      case 'B':
        return {0, -2000};
      case 'T':
        return {0, 2000};
      case 'L':
        return {-4000, 0};
      default:
        return {4000, 0};
    }
  }

  // Where a door of that side stands, from the room's centre.
  static ZEK::Vector2 DoorSpot(char letter) {
    const ZEK::Vector2 step = Step(letter);
    return {step.x * 0.47f, step.y * 0.45f};
  }

  static ZEK::GameObject* Room(const std::string& name, ZEK::Vector2 at, const std::string& roomName = "",
                               const std::string& doors = "", const std::string& spawners = "") {
    ZEK::GameObject* room = MakeObject(name, {at.x, at.y, 0}, {4000, 2000});
    AddCollider(room, "Default");
    auto* rooms = Add<Generator::DefaultRooms>(room);
    rooms->roomName = roomName;
    for (char letter : doors) AddDoor(room, std::string(1, letter) + "Door", letter);
    for (char letter : spawners) AddSpawner(room, letter);
    return room;
  }

  static Generator::Doors* AddDoor(ZEK::GameObject* room, const std::string& name, char letter) {
    const ZEK::Vector2 centre = Center(room), spot = DoorSpot(letter);
    ZEK::GameObject* door = MakeChild(room, name, {centre.x + spot.x, centre.y + spot.y, 0}, {100, 200});
    AddCollider(door, "Default", false, true);
    auto* picture = Add<ZEK::Renderable>(door);
    picture->SetTextureName(".\\data\\Images\\Door_Left_Closed.png");
    auto* doors = Add<Generator::Doors>(door);
    doors->doorLetter = letter;
    return doors;
  }

  static Generator::Spawners* AddSpawner(ZEK::GameObject* room, char letter, bool withCheckers = true) {
    const ZEK::Vector2 centre = Center(room), step = Step(letter);
    const ZEK::Vector2 spot{centre.x + step.x, centre.y + step.y};
    ZEK::GameObject* spawner = MakeChild(room, std::string(1, letter) + "Spawner", {spot.x, spot.y, 0}, {400, 200});
    auto* spawners = Add<Generator::Spawners>(spawner);
    spawners->spawnDirection = letter;
    if (!withCheckers) return spawners;
    for (char direction : kDoorLetters) {
      if (direction == OppositeDoor(letter)) continue;
      const ZEK::Vector2 at = Step(direction);
      ZEK::GameObject* checker =
          MakeChild(spawner, std::string(1, direction) + "Checker", {spot.x + at.x, spot.y + at.y, 0}, {400, 200});
      Add<Generator::Checkers>(checker)->checkDirection = direction;
    }
    return spawners;
  }

  static ZEK::Vector2 Center(const ZEK::GameObject* object) {
    const auto* transform = object->GetComponent<ZEK::TransformComp>();
    return {transform->world.position.x, transform->world.position.y};
  }

  static Generator::DefaultRooms* Rooms(const ZEK::GameObject* room) {
    return room ? room->GetComponent<Generator::DefaultRooms>() : nullptr;
  }

  static Generator::DefaultRooms* Start(ZEK::GameObject* room) {
    Generator::DefaultRooms* rooms = Rooms(room);
    rooms->OnLevelStart();
    return rooms;
  }

  static Generator::Doors* DoorOf(const ZEK::GameObject* room, char letter) {
    ZEK::GameObject* door = Rooms(room)->FindDoor(letter);
    return door ? door->GetComponent<Generator::Doors>() : nullptr;
  }

  static Generator::Spawners* SpawnerOf(const ZEK::GameObject* room, char letter) {
    for (ZEK::GameObject* child : room->children)
      if (child->name == std::string(1, letter) + "Spawner") return child->GetComponent<Generator::Spawners>();
    return nullptr;
  }

  // An archetype of name saved from a code-built room at the origin; the room is destroyed.
  static void SaveRoom(const std::string& name, const std::string& roomName, const std::string& doors,
                       const std::string& spawners = "") {
    ZEK::GameObject* room = Room("template", {0, 0}, roomName, doors, spawners);
    ASSERT_TRUE(ZEK::ArchetypeManager::Get()->SaveArchetype(name, room));
    ZEK::DestroyObject(room, Main());
    Main()->Update();
  }

  // A tile archetype "Mini" + roomName with a picture, for the minimap.
  static void SaveTile(const std::string& roomName) {
    ZEK::GameObject* tile = MakeObject("template", {}, {1, 1}, AddSpace("MiniMap"));
    Add<ZEK::Renderable>(tile);
    ASSERT_TRUE(ZEK::ArchetypeManager::Get()->SaveArchetype("Mini" + roomName, tile));
    ZEK::DestroyObject(tile, AddSpace("MiniMap"));
  }

  // Lines the engine and game print while the test runs.
  std::vector<std::string>& Lines() {
    if (!recording) {
      recording = true;
      previousSink = ZEK::SetLogSink([this](const std::string& line) { lines.push_back(line); });
    }
    return lines;
  }

  bool Logged(const std::string& part) {
    for (const std::string& line : Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  void TearDown() override {
    if (recording) ZEK::SetLogSink(previousSink);
    GameFixture::TearDown();
    GenerationTest::RestoreCommittedArchetypes();  // tests save archetypes under the game's names
  }

 private:
  GenerationTest::ArchetypeListGuard archetypes;
  std::vector<std::string> lines;
  ZEK::LogSink previousSink;
  bool recording = false;
};

}  // namespace GameTest
