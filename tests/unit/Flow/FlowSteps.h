#pragma once
// The game's own steps of the level flow, on top of the driver: the menus'
// buttons clicked with the cursor, a room's enemies beaten through the
// contact a weapon's strike box makes, the way from the player's room along
// the linked doors to the exit door, and a death. Each step runs frames until
// it is done or its frame budget is spent, and then answers false with the
// driver's Failure() saying what it waited for, in which level, at which frame.
// Nothing here is owned; the objects belong to the scene.
#include <string>
#include <vector>

#include "GameDriver.h"

class PlayerController;

namespace Generator {
class DefaultRooms;
}

namespace ZEKTest {

// Frames of a fixed-time run: seconds of play at 60 frames a second.
constexpr int Seconds(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }

// Levels a test needs that are not in data/Levels yet, by name, in the order given.
std::string MissingLevels(const std::vector<std::string>& levels);

class FlowSteps {
 public:
  explicit FlowSteps(GameDriver& game) : game(game) {}

  PlayerController* Player() const;
  Generator::DefaultRooms* CurrentRoom() const;

  // From the start through the logos (a key ends them) to the main menu.
  bool ToMainMenu();
  // Points the cursor at the button, lets the menu count the frames a click needs, clicks.
  bool ClickButton(const std::string& name);
  // Until the player's room opens its doors: each of its enemies struck ("Attack") in turn,
  // a strike whenever the last one's hit state is over.
  bool ClearRoom(int budget);
  // The player set down on door; the next collision pass raises the contact it reacts to.
  bool StepOnto(ZEK::GameObject* door);
  // Room by room along the linked doors to the room holding "ExitDoor", clearing each room on
  // the way, then through the exit door; true once the level next is loaded.
  bool LeaveLevel(const std::string& next, int budget);
  // The player's health to 0 through its own operation; the level end follows.
  void Die();

 private:
  // The doors to pass, in order, from the player's room to the exit's room.
  std::vector<ZEK::GameObject*> RouteToExit(ZEK::GameObject* exitRoom) const;
  bool Cross(ZEK::GameObject* door, int budget);

  GameDriver& game;
};

}  // namespace ZEKTest
