/*
 * Plays the game's level flow by polling the scene through the driver and acting on it between
 * frames. LeaveLevel is the main path: it waits for generation to end, has RouteToExit list the
 * doors to pass, and gives each to Cross, which clears the room with ClearRoom before stepping
 * onto the door. The player and its room are looked up again on each call instead of being kept. A
 * step that fails answers false, which ends the chain.
 */
#include "FlowSteps.h"

#include <algorithm>
#include <map>
#include <queue>

#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/PlayerController.h"

namespace ZEKTest {

namespace {

// A strike lands only outside the enemy's hit state (half a second).
constexpr int kFramesBetweenStrikes = 40;

Generator::Doors* DoorOf(ZEK::GameObject* door) { return door ? door->GetComponent<Generator::Doors>() : nullptr; }

// The room on the far side of door, or null.
ZEK::GameObject* FarRoom(ZEK::GameObject* door) {
  // Takes two hops, from this door to its linked door and then to that door's room; a gap in
  // either gives null, which RouteToExit treats as no way through.
  Generator::Doors* near = DoorOf(door);
  Generator::Doors* far = near ? DoorOf(near->linkedDoor.Get()) : nullptr;
  return far ? far->room.Get() : nullptr;
}

}  // namespace

std::string MissingLevels(const std::vector<std::string>& levels) {
  std::string missing;
  // With Gen2 and Boss missing the result reads "Gen2", "Boss", quotes included; it stays empty
  // when every file exists.
  for (const std::string& level : levels)
    if (!GameDriver::LevelFileExists(level)) missing += (missing.empty() ? "\"" : ", \"") + level + "\"";
  return missing;
}

PlayerController* FlowSteps::Player() const { return game.Component<PlayerController>("Player"); }

Generator::DefaultRooms* FlowSteps::CurrentRoom() const {
  PlayerController* player = Player();
  ZEK::GameObject* room = player ? player->CurrentRoom() : nullptr;
  return room ? room->GetComponent<Generator::DefaultRooms>() : nullptr;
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
  auto cleared = [&] {
    Generator::DefaultRooms* room = CurrentRoom();
    // A room without doors can never report them opened, so it counts as cleared once it has no
    // enemies and generation is over. Having no current room also counts as cleared.
    return !room || room->doorsOpened || (room->doors.empty() && !room->HasEnemies() && !generationPending);
  };
  auto strike = [&] {
    // Strikes fall on calls 0, 40, 80 and so on, each hitting all enemies still alive in the room.
    if (frame++ % kFramesBetweenStrikes != 0) return;
    if (Generator::DefaultRooms* room = CurrentRoom())
      for (const ZEK::ObjectHandle& enemy : room->enemies)
        if (ZEK::GameObject* alive = enemy.Get()) game.HitWith(alive, "Attack");
  };
  return game.WaitUntil("the player's room to be cleared and open its doors", cleared, budget, strike);
}

bool FlowSteps::StepOnto(ZEK::GameObject* door) {
  PlayerController* player = Player();
  return player && GameDriver::SetOnto(player->owner, door);
}

// An empty result means either that the player is already in exitRoom or that no route exists;
// LeaveLevel tells the two apart.
std::vector<ZEK::GameObject*> FlowSteps::RouteToExit(ZEK::GameObject* exitRoom) const {
  PlayerController* player = Player();
  ZEK::GameObject* start = player ? player->CurrentRoom() : nullptr;
  if (!start || !exitRoom) return {};
  // Breadth first over the rooms, remembering the door each room was reached through.
  std::map<ZEK::GameObject*, std::pair<ZEK::GameObject*, ZEK::GameObject*>> cameFrom;  // room -> (room, door)
  std::queue<ZEK::GameObject*> open;
  open.push(start);
  // The null predecessor marks the start, which is where the walk back from the exit stops.
  cameFrom[start] = {nullptr, nullptr};
  while (!open.empty() && !cameFrom.count(exitRoom)) {
    ZEK::GameObject* room = open.front();
    open.pop();
    auto* rooms = room->GetComponent<Generator::DefaultRooms>();
    if (!rooms) continue;
    for (const ZEK::ObjectHandle& handle : rooms->doors) {
      ZEK::GameObject* door = handle.Get();
      ZEK::GameObject* next = FarRoom(door);
      // The first arrival at a room is kept, so the route has the fewest doors and links leading
      // back cannot loop.
      if (!next || cameFrom.count(next)) continue;
      cameFrom[next] = {room, door};
      open.push(next);
    }
  }
  std::vector<ZEK::GameObject*> doors;
  if (!cameFrom.count(exitRoom)) return doors;
  // Walks back from the exit: for A through d1 to B through d2 to C it collects d2, d1, which the
  // reverse turns into d1, d2.
  for (ZEK::GameObject* room = exitRoom; cameFrom[room].first; room = cameFrom[room].first)
    doors.push_back(cameFrom[room].second);
  std::reverse(doors.begin(), doors.end());
  return doors;
}

// Clears the room, waits for door to open, steps onto it and waits to stand in the far room.
bool FlowSteps::Cross(ZEK::GameObject* door, int budget) {
  ZEK::GameObject* far = FarRoom(door);
  Generator::Doors* doors = DoorOf(door);
  if (!doors || !ClearRoom(budget)) return false;
  if (!game.WaitUntil(
          std::string("door \"") + door->GetName() + "\" to open", [&] { return !doors->closed; }, Seconds(3)))
    return false;
  if (!StepOnto(door)) return false;
  return game.WaitUntil(
      std::string("the player to arrive through \"") + door->GetName() + "\"",
      [&] { return Player() && Player()->CurrentRoom() == far; }, Seconds(5));
}

bool FlowSteps::LeaveLevel(const std::string& next, int budget) {
  if (!game.WaitUntil(
          "the level's rooms to be generated", [] { return !generationPending; }, Seconds(20)))
    return false;
  ZEK::GameObject* exit = game.Find("ExitDoor");
  Generator::Doors* exitDoor = DoorOf(exit);
  if (!exitDoor) return game.FailWith("no \"ExitDoor\" in the level");
  const std::vector<ZEK::GameObject*> route = RouteToExit(exitDoor->room.Get());
  if (route.empty() && (!Player() || Player()->CurrentRoom() != exitDoor->room.Get()))
    return game.FailWith("no way along linked doors from the player's room to the exit's room");
  // The budget applies to each room, so two doors plus the exit room may spend three times that
  // many frames on clearing.
  for (ZEK::GameObject* door : route)
    if (!Cross(door, budget)) return false;
  // Cross clears only the room it leaves, so the exit's room still has to be cleared here.
  if (!ClearRoom(budget)) return false;
  if (!game.WaitUntil(
          "the exit door to open", [&] { return !exitDoor->closed; }, Seconds(3)))
    return false;
  StepOnto(exit);
  // Half a second of fade, then the change at the start of the next frame.
  return game.WaitForLevel(next, Seconds(3));
}

void FlowSteps::Die() {
  // The change equals the whole current health, for example -30 at 30 health; without a player
  // nothing happens.
  if (PlayerController* player = Player()) player->ChangeHealth(-static_cast<float>(player->health));
}

}  // namespace ZEKTest
