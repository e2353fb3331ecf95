/*
 * Builds the play tests' moves from the driver's primitives: starting and changing levels, finding
 * and placing objects, following doors to neighbouring rooms and walking by key. Waiting steps
 * hand a condition and a frame budget to the driver, which runs the game until one of them is met.
 * Walking to a point adds a steering object that picks the keys anew from the player's current
 * position and lets go of them when it is destroyed. Lookups go through the scene's first space
 * and pass a missing object on as null.
 */
#include "PlaySteps.h"

#include <cmath>
#include <limits>

#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"

namespace ZEKTest {

namespace {

ZEK::GameObject* InFirstSpace(const GameDriver& game, const std::string& name) {
  ZEK::Space* first = ZEK::Scene::Get()->FirstSpace();
  return first ? game.Find(first->GetName(), name) : nullptr;
}

}  // namespace

bool StartWithWindow(GameDriver& game) {
  DriverOptions options;
  options.window = true;
  options.frameTime = kPlayFrameTime;
  return game.Start(options) && game.RunFrames(2);
}

bool GoToLevel(GameDriver& game, const std::string& level) {
  // Checked up front, so a misspelt level fails at once with its name instead of after a wait.
  if (!GameDriver::LevelFileExists(level)) return game.FailWith("no level \"" + level + "\" in data/Levels");
  ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/" + level + ".json");
  return game.WaitForLevel(level, 3);
}

bool PlayGeneratedLevel(GameDriver& game, const std::string& level) {
  // The steps are chained, so the first to fail ends the run and no later one is tried on a game
  // that isn't ready.
  return StartWithWindow(game) && GoToLevel(game, level) &&
         game.WaitUntil(
             "the rooms of " + level + " to be generated", [] { return !generationPending; }, PlayFrames(20));
}

ZEK::Vector3 WorldOf(const ZEK::GameObject* object) {
  const auto* at = object ? object->GetComponent<ZEK::TransformComp>() : nullptr;
  return at ? at->world.translation : ZEK::Vector3{};
}

ZEK::Vector3 WorldOf(const GameDriver& game, const std::string& name) { return WorldOf(InFirstSpace(game, name)); }

bool PlacePlayerOn(GameDriver& game, const std::string& name) {
  ZEK::GameObject* player = InFirstSpace(game, "Player");
  ZEK::GameObject* target = InFirstSpace(game, name);
  auto* body = player ? player->GetComponent<ZEK::TransformComp>() : nullptr;
  if (!body || !target) return false;
  const ZEK::Vector3 at = WorldOf(target);
  // The player keeps its own z, so it stays at its drawing depth whatever the target's is.
  body->SetPosition({at.x, at.y, body->world.translation.z});
  if (auto* rigid = player->GetComponent<ZEK::RigidBody>()) rigid->velocity = {0.0f, 0.0f};
  return true;
}

// Distance is measured in x and y only. Doors that lead nowhere are skipped, and of two equally
// near doors the first in the list wins.
ZEK::GameObject* NearestLinkedDoor(const Generator::DefaultRooms& room, const ZEK::Vector3& point) {
  ZEK::GameObject* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (const ZEK::ObjectHandle& handle : room.doors) {
    ZEK::GameObject* door = handle.Get();
    if (!RoomBeyond(door)) continue;
    const ZEK::Vector3 at = WorldOf(door);
    const float distance = std::hypot(at.x - point.x, at.y - point.y);
    if (distance < best) {
      best = distance;
      nearest = door;
    }
  }
  return nearest;
}

// Goes from the door to its linked partner and from there to the room that partner belongs to. A
// gap at any link gives null, so callers may pass null or an unlinked door.
ZEK::GameObject* RoomBeyond(const ZEK::GameObject* door) {
  auto* near = door ? door->GetComponent<Generator::Doors>() : nullptr;
  ZEK::GameObject* linked = near ? near->linkedDoor.Get() : nullptr;
  auto* far = linked ? linked->GetComponent<Generator::Doors>() : nullptr;
  return far ? far->room.Get() : nullptr;
}

int KeyToward(char doorLetter) {
  switch (doorLetter) {
    case 'T':
      return 'W';
    case 'B':
      return 'S';
    case 'L':
      return 'A';
    default:
      return 'D';
  }
}

bool InsideRoom(const ZEK::Vector3& point, const ZEK::GameObject* room) {
  const auto* at = room ? room->GetComponent<ZEK::TransformComp>() : nullptr;
  return at && std::abs(point.x - at->world.translation.x) < at->world.scale.x / 2 &&
         std::abs(point.y - at->world.translation.y) < at->world.scale.y / 2;
}

// The key is released before the result is returned, so a timeout doesn't leave the player walking
// into the next step.
bool WalkUntil(GameDriver& game, int key, const std::string& what, const std::function<bool()>& done, int budget) {
  game.HoldKey(key);
  const bool reached = game.WaitUntil(what, done, budget);
  game.ReleaseKey(key);
  return reached;
}

namespace {
// The order must match the indices that Steer passes to Hold.
constexpr int kSteerKeys[4] = {'D', 'A', 'W', 'S'};
}

void KeySteering::Steer(int x, int y) {
  Hold(0, x > 0);
  Hold(1, x < 0);
  Hold(2, y > 0);
  Hold(3, y < 0);
}

// Meant to be called once a frame, since its counters measure time in calls. While a detour runs,
// it steers across the longer axis: for a point 300 to the right and 40 up, the player goes up or
// down.
void KeySteering::Toward(const ZEK::Vector3& player, const ZEK::Vector3& point) {
  const float dx = point.x - player.x, dy = point.y - player.y;
  if (detourFrames > 0) {
    --detourFrames;
    const bool acrossIsY = std::abs(dx) > std::abs(dy);
    return Steer(acrossIsY ? 0 : detourSide, acrossIsY ? detourSide : 0);
  }
  const int x = std::abs(dx) > 20.0f ? (dx > 0 ? 1 : -1) : 0, y = std::abs(dy) > 20.0f ? (dy > 0 ? 1 : -1) : 0;
  Steer(x, y);
  // The reference position moves on only after more than one unit of travel, so slow creeping adds
  // up to progress, while jitter on the spot still counts as standing still.
  if ((x == 0 && y == 0) || std::hypot(player.x - last.x, player.y - last.y) > 1.0f) {
    last = player;
    stillFrames = 0;
  } else if (++stillFrames > PlayFrames(0.25)) {
    // Half a second is 15 frames here. The side is flipped before use, so the first detour goes
    // towards negative x or y and the next one the opposite way.
    detourFrames = PlayFrames(0.5);
    detourSide = -detourSide;
    stillFrames = 0;
  }
}

void KeySteering::Hold(int index, bool down) {
  // Only a change reaches the driver, so a key held over many frames is pressed once.
  if (held[index] == down) return;
  held[index] = down;
  if (down)
    game.HoldKey(kSteerKeys[index]);
  else
    game.ReleaseKey(kSteerKeys[index]);
}

bool WalkToward(GameDriver& game, const ZEK::Vector3& point, const std::string& what, const std::function<bool()>& done,
                int budget) {
  // Its destructor lets go of the keys on return, whether the point was reached or the budget ran
  // out.
  KeySteering keys(game);
  return game.WaitUntil(what, done, budget, [&] { keys.Toward(WorldOf(game, "Player"), point); });
}

bool WalkTo(GameDriver& game, const ZEK::Vector3& point, const std::string& what, int budget) {
  auto there = [&] {
    const ZEK::Vector3 at = WorldOf(game, "Player");
    // This must stay wider than the 20 units at which Toward stops pressing keys; otherwise the
    // player could halt just short and never count as there.
    return std::abs(at.x - point.x) < 30.0f && std::abs(at.y - point.y) < 30.0f;
  };
  return WalkToward(game, point, what, there, budget);
}

}  // namespace ZEKTest
