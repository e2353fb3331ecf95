#pragma once
// The generated rooms of the current level, in the order they registered,
// with a set-up marker and the generator's timer. The list owns nothing: the
// rooms belong to the space "Main". Every user makes the list ready first;
// ClearGeneratedRooms destroys the listed rooms through the first space and
// removes the marker, so the next user starts afresh. Global, like the
// generator functions beside it.
#include <vector>

namespace ZEK {
class GameObject;
}

struct GenerationTimerState {
  bool running = false;
  float elapsed = 0.0f;  // seconds
};

extern std::vector<ZEK::GameObject*> GeneratedRooms;
extern GenerationTimerState GenerationTimer;

bool GeneratedRoomsReady();
// Sets the list up when its marker is absent: marker, empty list, variant counts.
void MakeGeneratedRoomsReady();
// Fills the room generator's variant tables (they arrive with the generator).
void InitRoomVariantCounts();
// When ready: destroys every listed room, empties the list, stops and zeroes the timer
// and removes the marker. Nothing when not ready.
void ClearGeneratedRooms();
