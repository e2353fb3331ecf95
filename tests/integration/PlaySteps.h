#pragma once
// The steps the play tests share on top of the driver: the game started with
// its window and taken to a level as game code asks for one, objects of the
// first space found by name, the player set down somewhere, the doors of the
// player's room, and walking with a held key until something happens. Each
// step that waits answers false with the driver's Failure() saying what it
// waited for. Objects answered belong to the scene (valid until the next frame
// unless held by handle).
#include <functional>
#include <string>

#include "Engine/Math/Vector3.h"
#include "GameDriver.h"

namespace Generator {
class DefaultRooms;
}

namespace ZEKTest {

// The play tests run at 30 frames a second, a slow machine's pace: half the frames a second
// of play costs on a software renderer, and the game is meant to play the same.
constexpr double kPlayFrameTime = 1.0 / 30.0;
// Frames of the driver's fixed-time run for seconds of play.
constexpr int PlayFrames(double seconds) { return static_cast<int>(seconds / kPlayFrameTime + 0.5); }

// The driver started with its window at kPlayFrameTime (the run's progress file is then at
// new-game values).
bool StartWithWindow(GameDriver& game);
// Level loaded as game code asks for one (GameEditor::RequestLevelChange).
bool GoToLevel(GameDriver& game, const std::string& level);
// Both, then the frames until the level's rooms are generated (20 seconds at most).
bool PlayGeneratedLevel(GameDriver& game, const std::string& level);

// The world position of the named object of the first space; (0, 0, 0) when missing.
ZEK::Vector3 WorldOf(const GameDriver& game, const std::string& object);
ZEK::Vector3 WorldOf(const ZEK::GameObject* object);

// The first space's "Player" set down on the named object, at rest, as the doors and the room
// transitions place it; the next collision pass raises the contact. False when either is missing.
bool PlacePlayerOn(GameDriver& game, const std::string& object);

// The room's door nearest to point that is linked to a neighbour, or null.
ZEK::GameObject* NearestLinkedDoor(const Generator::DefaultRooms& room, const ZEK::Vector3& point);
// The room on the far side of door, or null.
ZEK::GameObject* RoomBeyond(const ZEK::GameObject* door);
// The key that walks towards a door on that side of its room ('W' for 'T', 'S', 'A', 'D').
int KeyToward(char doorLetter);
// The point lies inside the room's box.
bool InsideRoom(const ZEK::Vector3& point, const ZEK::GameObject* room);

// Holds key until done() holds (the key is let go either way).
bool WalkUntil(GameDriver& game, int key, const std::string& what, const std::function<bool()>& done, int budget);

// The direction keys (W, A, S, D) as a player holds them: Steer(x, y) with -1, 0 or 1 on each
// axis presses and lets go only the keys that change; all are let go at the end. Toward
// walks to a point, and round a prop that holds the player up.
class KeySteering {
 public:
  explicit KeySteering(GameDriver& game) : game(game) {}
  ~KeySteering() { Steer(0, 0); }
  KeySteering(const KeySteering&) = delete;
  KeySteering& operator=(const KeySteering&) = delete;
  void Steer(int x, int y);
  // Keys towards the point from the player's position (within 20 units on an axis: none).
  // Held up for a quarter of a second, the player steps across the way for half a second,
  // to alternate sides.
  void Toward(const ZEK::Vector3& player, const ZEK::Vector3& point);

 private:
  void Hold(int key, bool down);
  GameDriver& game;
  bool held[4] = {false, false, false, false};  // D, A, W, S
  ZEK::Vector3 last;
  int stillFrames = 0, detourFrames = 0, detourSide = 1;
};

// The player walking with the direction keys towards point until done() holds.
bool WalkToward(GameDriver& game, const ZEK::Vector3& point, const std::string& what, const std::function<bool()>& done,
                int budget);
// The player walked with the direction keys to within 30 units of point.
bool WalkTo(GameDriver& game, const ZEK::Vector3& point, const std::string& what, int budget);

}  // namespace ZEKTest
