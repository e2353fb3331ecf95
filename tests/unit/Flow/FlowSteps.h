#pragma once
// The game's own steps of the level flow, on top of the driver: the menus'
// buttons clicked with the cursor, a room's enemies beaten through the
// contact a weapon's strike box makes, the way from the player's room along
// the linked doors to the exit door with each door walked through on the
// keys, the forge left on the keys, and a death. Each step runs frames until
// it is done or its frame budget is spent, and then answers false with the
// driver's Failure() saying what it waited for, in which level, at which
// frame (and, for a walk, where the player stopped). Nothing here is owned;
// the objects belong to the scene.
#include <array>
#include <functional>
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

class FlowSteps {
 public:
  explicit FlowSteps(GameDriver& game) : game(game) {}

  PlayerController* Player() const;
  Generator::DefaultRooms* CurrentRoom() const;
  // The player's sword, flail and shield (damage and upgrades) now; empty values without a player.
  std::array<WeaponFile, 3> HeldWeapons() const;

  // From the start through the logos (a key ends them) to the main menu.
  bool ToMainMenu();
  // Points the cursor at the button, lets the menu count the frames a click needs, clicks.
  bool ClickButton(const std::string& name);
  // Until the player's room opens its doors: each of its enemies struck ("Attack") in turn,
  // a strike whenever the last one's hit state is over.
  bool ClearRoom(int budget);
  // Every currency pickup in play taken: the player waits beside each in turn (out of the way of
  // its launch) until it flies to the player and is picked up on contact.
  bool CollectDrops(int budget);
  // Standing in the forge zone: Tab buys the offered upgrade while the currency pays for it,
  // Right offers the next one while it does not, one purchase at a time, until nothing is
  // affordable.
  bool Shop(int budget);
  // The player set down a short way in front of door, inside its room, then walking into it with
  // the key of that side (S for a 'B' door, W, A, D) until through() holds.
  bool WalkThrough(ZEK::GameObject* door, const std::function<bool()>& through, int budget);
  // A forge is left as a player leaves it: walking right from where the level starts into the
  // forge zone (which starts the ride), shopping there, on against the right wall until the ride
  // ends and the way out opens, and through "ExitDoor"; true once the player's level end has
  // begun. With a swapper ("ShieldSwapper"), Tab is pressed once while the player stands inside it.
  bool WalkOutOfTheForge(int budget, const std::string& swapper = "");
  // Room by room along the linked doors to the room holding "ExitDoor", clearing each room on
  // the way, then through the exit door (a forge: WalkOutOfTheForge); true once the level next
  // is loaded.
  bool LeaveLevel(const std::string& next, int budget, const std::string& swapper = "");
  // The player's health to 0 through its own operation; the level end follows.
  void Die();

  // The weapons the player held when its level end began (LeaveLevel, Die): what its deletion
  // writes to the weapon files.
  std::array<WeaponFile, 3> heldAtLevelEnd;

 private:
  // The doors to pass, in order, from the player's room to the exit's room.
  std::vector<ZEK::GameObject*> RouteToExit(ZEK::GameObject* exitRoom) const;
  bool Cross(ZEK::GameObject* door, int budget);

  GameDriver& game;
};

}  // namespace ZEKTest
