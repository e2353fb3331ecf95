#include "FlowSteps.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <queue>

#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/InteractableBehavior.h"
#include "Game/Player/PlayerController.h"

namespace ZEKTest {

namespace {

// A strike lands only outside the enemy's hit state (half a second).
constexpr int kFramesBetweenStrikes = 40;
constexpr int kVkTab = 9, kVkRight = 39;
// Frames between two key presses at the forge, so each counts as a press of its own.
constexpr int kFramesBetweenPresses = 10;
// How far below a currency pickup the player waits for it (it flies to a player within 230).
constexpr float kBesideDrop = 150.0f;
// How far in front of a door's collider the walk through it starts.
constexpr float kApproach = 250.0f;

// The key that walks through a door on that side of its room, and the way it walks.
struct DoorWay {
  int key = 0;
  float dx = 0.0f, dy = 0.0f;
};

DoorWay WayOf(char letter) {
  switch (letter) {
    case 'B':
      return {'S', 0.0f, -1.0f};
    case 'T':
      return {'W', 0.0f, 1.0f};
    case 'L':
      return {'A', -1.0f, 0.0f};
    case 'R':
      return {'D', 1.0f, 0.0f};
    default:
      return {};
  }
}

// Whether the body's collider lies across the station's from left to right (its x extent within
// the station's) and touches it up and down.
bool Inside(const ZEK::ICollider& body, const ZEK::ICollider& station) {
  const ZEK::TransformRecord& a = body.box.world;
  const ZEK::TransformRecord& b = station.box.world;
  return std::fabs(a.position.x - b.position.x) * 2 <= std::fabs(b.scale.x) - std::fabs(a.scale.x) &&
         std::fabs(a.position.y - b.position.y) * 2 <= std::fabs(b.scale.y) + std::fabs(a.scale.y);
}

Generator::Doors* DoorOf(ZEK::GameObject* door) { return door ? door->GetComponent<Generator::Doors>() : nullptr; }

// The room on the far side of door, or null.
ZEK::GameObject* FarRoom(ZEK::GameObject* door) {
  Generator::Doors* near = DoorOf(door);
  Generator::Doors* far = near ? DoorOf(near->linkedDoor.Get()) : nullptr;
  return far ? far->room.Get() : nullptr;
}

}  // namespace

PlayerController* FlowSteps::Player() const { return game.Component<PlayerController>("Player"); }

Generator::DefaultRooms* FlowSteps::CurrentRoom() const {
  PlayerController* player = Player();
  ZEK::GameObject* room = player ? player->CurrentRoom() : nullptr;
  return room ? room->GetComponent<Generator::DefaultRooms>() : nullptr;
}

std::array<WeaponFile, 3> FlowSteps::HeldWeapons() const {
  PlayerController* player = Player();
  if (!player) return {};
  auto held = [](const Weapon* weapon) {
    return weapon ? WeaponFile{weapon->GetDamage(), weapon->GetUpgrades()} : WeaponFile{};
  };
  return {held(player->sword.get()), held(player->flail.get()), held(player->shield.get())};
}

bool FlowSteps::ToMainMenu() {
  if (game.Level() == "Intro") {
    game.RunFrames(2);
    game.PressKey(' ');
  }
  return game.WaitForLevel("MainMenu", Seconds(2));
}

bool FlowSteps::ClickButton(const std::string& name) {
  ZEK::GameObject* button = game.Find(name);
  if (!button || !game.MoveCursorOver(button)) return game.FailWith("no button \"" + name + "\" under a camera");
  // The menus count three frames after a page opens before a click counts; the cursor hovers first.
  game.RunFrames(5);
  game.Click();
  return game.RunFrames(1);
}

bool FlowSteps::ClearRoom(int budget) {
  int frame = 0;
  const std::string level = game.Level();
  auto cleared = [&] {
    if (game.Level() != level) return true;
    Generator::DefaultRooms* room = CurrentRoom();
    return !room || room->doorsOpened || (room->doors.empty() && !room->HasEnemies() && !generationPending);
  };
  auto strike = [&] {
    if (frame++ % kFramesBetweenStrikes != 0) return;
    if (Generator::DefaultRooms* room = CurrentRoom())
      for (const ZEK::ObjectHandle& enemy : room->enemies)
        if (ZEK::GameObject* alive = enemy.Get()) game.HitWith(alive, "Attack");
  };
  if (!game.WaitUntil("the player's room to be cleared and open its doors", cleared, budget, strike)) return false;
  return game.Level() == level || game.FailWith("the level changed while the player's room was being cleared");
}

bool FlowSteps::WalkThrough(ZEK::GameObject* door, const std::function<bool()>& through, int budget) {
  PlayerController* player = Player();
  Generator::Doors* doors = DoorOf(door);
  auto* doorBox = door ? door->GetComponent<ZEK::ICollider>() : nullptr;
  auto* transform = player ? player->owner->GetComponent<ZEK::TransformComp>() : nullptr;
  auto* playerBox = player ? player->owner->GetComponent<ZEK::ICollider>() : nullptr;
  const DoorWay way = doors ? WayOf(doors->doorLetter) : DoorWay{};
  if (!doorBox || !transform || !playerBox || way.key == 0)
    return game.FailWith(std::string("no door, player or collider to walk through \"") + (door ? door->GetName() : "") +
                         "\"");
  // In front of the door's collider, inside its room, with the player's collider centred on it.
  const ZEK::Vector2 boxAt = doorBox->box.world.position,
                     offset = playerBox->box.world.position - transform->world.position;
  const float back = (way.dx != 0 ? doorBox->box.world.scale.x : doorBox->box.world.scale.y) / 2 + kApproach;
  transform->SetPosition(
      {boxAt.x - way.dx * back - offset.x, boxAt.y - way.dy * back - offset.y, transform->world.translation.z});
  if (auto* body = player->owner->GetComponent<ZEK::RigidBody>()) body->velocity = {0.0f, 0.0f};
  game.HoldKey(way.key);
  const bool passed =
      game.WaitUntil(std::string("the player to walk through \"") + door->GetName() + "\"", through, budget);
  game.ReleaseKey(way.key);
  if (passed) return true;
  char where[160];
  std::snprintf(where, sizeof where,
                "the player stopped at (%.0f, %.0f), the door's collider is at (%.0f, %.0f) size (%.0f, %.0f)",
                transform->world.position.x, transform->world.position.y, boxAt.x, boxAt.y, doorBox->box.world.scale.x,
                doorBox->box.world.scale.y);
  return game.AddToFailure(where);
}

std::vector<ZEK::GameObject*> FlowSteps::RouteToExit(ZEK::GameObject* exitRoom) const {
  PlayerController* player = Player();
  ZEK::GameObject* start = player ? player->CurrentRoom() : nullptr;
  if (!start || !exitRoom) return {};
  // Breadth first over the rooms, remembering the door each room was reached through.
  std::map<ZEK::GameObject*, std::pair<ZEK::GameObject*, ZEK::GameObject*>> cameFrom;  // room -> (room, door)
  std::queue<ZEK::GameObject*> open;
  open.push(start);
  cameFrom[start] = {nullptr, nullptr};
  while (!open.empty() && !cameFrom.count(exitRoom)) {
    ZEK::GameObject* room = open.front();
    open.pop();
    auto* rooms = room->GetComponent<Generator::DefaultRooms>();
    if (!rooms) continue;
    for (const ZEK::ObjectHandle& handle : rooms->doors) {
      ZEK::GameObject* door = handle.Get();
      ZEK::GameObject* next = FarRoom(door);
      if (!next || cameFrom.count(next)) continue;
      cameFrom[next] = {room, door};
      open.push(next);
    }
  }
  std::vector<ZEK::GameObject*> doors;
  if (!cameFrom.count(exitRoom)) return doors;
  for (ZEK::GameObject* room = exitRoom; cameFrom[room].first; room = cameFrom[room].first)
    doors.push_back(cameFrom[room].second);
  std::reverse(doors.begin(), doors.end());
  return doors;
}

// Clears the room and picks up its drops, waits for door to open and walks through it into the far room.
bool FlowSteps::Cross(ZEK::GameObject* door, int budget) {
  ZEK::GameObject* far = FarRoom(door);
  Generator::Doors* doors = DoorOf(door);
  if (!doors || !ClearRoom(budget) || !CollectDrops(Seconds(10))) return false;
  if (!game.WaitUntil(
          std::string("door \"") + door->GetName() + "\" to open", [&] { return !doors->closed; }, Seconds(3)))
    return false;
  return WalkThrough(
      door, [&] { return Player() && Player()->CurrentRoom() == far; }, Seconds(5));
}

bool FlowSteps::CollectDrops(int budget) {
  auto drops = [&] { return game.FindWith("Evrin"); };
  auto approach = [&] {
    const std::vector<ZEK::GameObject*> left = drops();
    PlayerController* player = Player();
    auto* at = player ? player->owner->GetComponent<ZEK::TransformComp>() : nullptr;
    auto* drop = left.empty() ? nullptr : left.front()->GetComponent<ZEK::TransformComp>();
    if (!at || !drop) return;
    const ZEK::Vector2 d = drop->world.position - at->world.position;
    if (d.x * d.x + d.y * d.y <= kBesideDrop * kBesideDrop * 1.5f) return;
    at->SetPosition({drop->world.position.x, drop->world.position.y - kBesideDrop, at->world.translation.z});
  };
  return game.WaitUntil(
      "the player to pick up the currency the enemies dropped", [&] { return drops().empty(); }, budget, approach);
}

bool FlowSteps::Shop(int budget) {
  auto* zone = game.Component<InteractableBehavior>("ForgeInteractionZone");
  if (!zone) return game.FailWith("no forge zone to shop at");
  int pause = 0;
  auto buy = [&] {
    PlayerController* player = Player();
    if (!player || ForgePurchaseLock || pause-- > 0) return;
    pause = kFramesBetweenPresses;
    const int price = zone->kind == InteractableBehavior::kWeaponUpgrader  ? zone->weaponPrice
                      : zone->kind == InteractableBehavior::kHeartUpgrader ? zone->heartPrice
                                                                           : zone->arrowPrice;
    game.PressKey(player->currency >= price ? kVkTab : kVkRight);
  };
  return game.WaitUntil(
      "the player to buy at the forge until nothing is affordable",
      [&] { return ForgeNothingAffordable && !ForgePurchaseLock; }, budget, buy);
}

bool FlowSteps::WalkOutOfTheForge(int budget, const std::string& swapper) {
  auto* zone = game.Component<ZEK::ICollider>("ForgeInteractionZone");
  auto* wayOut = game.Component<ZEK::ICollider>("Right Boundary");
  auto* station = swapper.empty() ? nullptr : game.Component<ZEK::ICollider>(swapper);
  if (!zone) return game.FailWith("no \"ForgeInteractionZone\" in the forge");
  if (!swapper.empty() && !station) return game.FailWith("no \"" + swapper + "\" in the forge");
  auto inside = [&](const ZEK::ICollider* box) {
    auto* body = Player() ? Player()->owner->GetComponent<ZEK::ICollider>() : nullptr;
    return body && Inside(*body, *box);
  };
  game.HoldKey('D');
  const bool atZone = game.WaitUntil(
      "the player to walk into the forge zone", [&] { return inside(zone); }, budget);
  game.ReleaseKey('D');
  if (!atZone || !Shop(budget)) return false;
  bool swapped = !station;
  auto swap = [&] {
    if (swapped || !inside(station)) return;
    game.PressKey(kVkTab);
    swapped = true;
  };
  game.HoldKey('D');
  const bool left = game.WaitUntil(
      "the player to ride the forge and walk out through \"ExitDoor\"",
      [&] { return Player() && Player()->levelEnding; }, budget, swap);
  game.ReleaseKey('D');
  if (!left && wayOut && !wayOut->isGhost) return game.AddToFailure("the way out (\"Right Boundary\") never opened");
  return left && (swapped || game.FailWith("the player never stood inside \"" + swapper + "\""));
}

bool FlowSteps::LeaveLevel(const std::string& next, int budget, const std::string& swapper) {
  if (!game.WaitUntil(
          "the level's rooms to be generated", [] { return !generationPending; }, Seconds(20)))
    return false;
  auto exitDoor = [&] { return DoorOf(game.Find("ExitDoor")); };
  if (!exitDoor()) return game.FailWith("no \"ExitDoor\" in the level");
  if (game.Find("ForgeInteractionZone")) {
    if (!WalkOutOfTheForge(budget, swapper)) return false;
  } else {
    const std::vector<ZEK::GameObject*> route = RouteToExit(exitDoor()->room.Get());
    if (route.empty() && (!Player() || Player()->CurrentRoom() != exitDoor()->room.Get()))
      return game.FailWith("no way along linked doors from the player's room to the exit's room");
    for (ZEK::GameObject* door : route)
      if (!Cross(door, budget)) return false;
    if (!ClearRoom(budget) || !CollectDrops(Seconds(10))) return false;
    if (!game.WaitUntil(
            "the exit door to open", [&] { return exitDoor() && !exitDoor()->closed; }, Seconds(3)))
      return false;
    if (!WalkThrough(
            game.Find("ExitDoor"), [&] { return Player() && Player()->levelEnding; }, Seconds(5)))
      return false;
  }
  heldAtLevelEnd = HeldWeapons();
  // Half a second of fade, then the change at the start of the next frame.
  return game.WaitForLevel(next, Seconds(3));
}

void FlowSteps::Die() {
  heldAtLevelEnd = HeldWeapons();
  if (PlayerController* player = Player()) player->ChangeHealth(-static_cast<float>(player->health));
}

}  // namespace ZEKTest
