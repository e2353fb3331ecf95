#pragma once
// The generated rooms of the current level, in the order they registered,
// with a set-up marker, the generator's timer and the two values of generator
// state that other classes read. The list holds handles and owns nothing: the
// rooms belong to the space "Main", and a room that is gone reads as null.
// Every user makes the list ready first; ClearGeneratedRooms destroys the
// listed rooms through the first space and removes the marker, so the next
// user starts afresh. Global, like the generator functions beside it.
#include <vector>

#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class GameObject;
}

struct GenerationTimerState {
  bool running = false;
  float elapsed = 0.0f;  // seconds
};

extern std::vector<ZEK::ObjectHandle> GeneratedRooms;
extern GenerationTimerState GenerationTimer;
// True while the level's rooms are still being generated: rooms do not update, doors do
// not open, the player stays inactive and the camera shows its loading screen. True at
// program start and after every ClearGeneratedRooms; the room flow clears it.
extern bool generationPending;
// The letter opposite the door of the room the last exit room replaced; kept across levels
// and written to the progress file as "Exit Door".
extern char exitDoorLetter;

// At most this many rooms are built in one play frame (the spawners that are due wait for
// the next frames), so that no frame of a level's growth carries more than one room's cost.
constexpr int kRoomBuildsPerFrame = 1;
// Called at the start of every play frame: the frame's room builds are available again.
void StartGenerationFrame();
// True, and the build counted, while the frame has a room build left.
bool TakeRoomBuild();
// True once a room was built in this frame.
bool RoomBuiltThisFrame();

bool GeneratedRoomsReady();
// Sets the list up when its marker is absent: marker, empty list, variant counts.
void MakeGeneratedRoomsReady();
// The rooms of the list that still exist, in list order (the list made ready first).
std::vector<ZEK::GameObject*> LiveGeneratedRooms();
// When ready: destroys every listed room, empties the list and both variant tables, stops
// and zeroes the timer, sets generationPending and removes the marker. Nothing when not ready.
void ClearGeneratedRooms();
// Forgets the listed rooms without destroying them (what is alive belongs to the scene): the
// timer, the variant tables and the pending flag start again.
void ForgetGeneratedRooms();
// The generator's program-start state, destroying nothing: for a new run of the game in the
// same process, whose scene no longer holds the listed rooms.
void ResetGenerationState();
