#pragma once
// What the room generator's classes share to find things in a level: the
// extent of an object (its world scale centred on its world position) and the
// overlap test between two (touching counts), the first generated room that
// overlaps a probe, the neighbouring spot of a room in a door's direction,
// objects of the first space by name, and a transform-only refresh of one
// object tree (world records from local ones, nothing deleted), for code that
// moves objects in the middle of a frame.
//
// Nothing here owns or keeps anything: every answer is looked up afresh, and
// null stands for "none" (a missing space, object or transform).
#include "Engine/Math/Vector2.h"

class PlayerController;

namespace ZEK {
class GameObject;
class Space;
class TransformComp;
}  // namespace ZEK

namespace Generator {

struct Extent {
  float x = 0, y = 0;           // centre
  float width = 0, height = 0;  // full sizes
};

// The world extent of transform.
Extent ExtentOf(const ZEK::TransformComp& transform);
// |dx| <= (w1 + w2) / 2 and |dy| <= (h1 + h2) / 2.
bool Overlaps(const Extent& a, const Extent& b);
// The object's "TransformComp", taken from the front of its components when it is there.
ZEK::TransformComp* TransformOf(const ZEK::GameObject* object);

// The first live room of GeneratedRooms, in list order, that overlaps probe, skipping skip.
ZEK::GameObject* FindRoomOverlapping(const Extent& probe, const ZEK::GameObject* skip);
// The centre of the spot next to room in the direction letter ('B', 'L', 'R', 'T'): one
// room size away. The room's own centre for any other letter.
ZEK::Vector2 NeighbourSpot(const ZEK::TransformComp& room, char letter);

ZEK::Space* FirstSpace();
// The object of that name in the first space, unless it is gone or waiting for deletion.
ZEK::GameObject* FindInFirstSpace(const char* name);
// The controller of "Player" in the first space, or null.
PlayerController* FindPlayerController();

// World records of root and everything below it, from their local records.
void RefreshTransforms(ZEK::GameObject* root);

}  // namespace Generator
