/*
 * Answers the generator's questions about where rooms lie and finds the first space's objects by
 * name. Room geometry is read from world transforms: a position is the centre of a box and the
 * scale its full size. NeighbourSpot gives the centre of the place beyond a door, and a probe
 * built there tells through FindRoomOverlapping whether a room already stands on it.
 */
#include "Game/Generator/RoomLookup.h"

#include <cmath>
#include <vector>

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/PlayerController.h"

namespace Generator {

Extent ExtentOf(const ZEK::TransformComp& transform) {
  const ZEK::TransformRecord& w = transform.world;
  return {w.position.x, w.position.y, w.scale.x, w.scale.y};
}

bool Overlaps(const Extent& a, const Extent& b) {
  // The bounds are inclusive, so boxes that merely touch overlap: two 10 wide with centres 10
  // apart give 10 <= 10. A probe 1 wide at that spot does not, as 10 > 5.5.
  return std::fabs(a.x - b.x) <= (a.width + b.width) * 0.5f && std::fabs(a.y - b.y) <= (a.height + b.height) * 0.5f;
}

ZEK::TransformComp* TransformOf(const ZEK::GameObject* object) {
  if (!object) return nullptr;
  // Objects keep their transform first; the lookup by name is the slow path.
  if (!object->components.empty())
    if (auto* front = dynamic_cast<ZEK::TransformComp*>(object->components.front())) return front;
  return object->GetComponent<ZEK::TransformComp>();
}

ZEK::GameObject* FindRoomOverlapping(const Extent& probe, const ZEK::GameObject* skip) {
  MakeGeneratedRoomsReady();
  for (const ZEK::ObjectHandle& handle : GeneratedRooms) {
    ZEK::GameObject* room = handle.Get();
    // Handles of destroyed rooms can remain in the list, so a null one is passed over.
    if (!room || room == skip) continue;
    const ZEK::TransformComp* transform = TransformOf(room);
    if (transform && Overlaps(ExtentOf(*transform), probe)) return room;
  }
  return nullptr;
}

ZEK::Vector2 NeighbourSpot(const ZEK::TransformComp& room, char letter) {
  const ZEK::TransformRecord& w = room.world;
  ZEK::Vector2 spot{w.position.x, w.position.y};
  switch (letter) {
    case 'B':
      spot.y -= w.scale.y;
      break;
    case 'T':
      spot.y += w.scale.y;
      break;
    case 'L':
      spot.x -= w.scale.x;
      break;
    case 'R':
      spot.x += w.scale.x;
      break;
    // An unknown letter leaves the room's own centre, which a probe finds occupied by that room.
    default:
      break;
  }
  return spot;
}

ZEK::Space* FirstSpace() { return ZEK::Scene::Get()->FirstSpace(); }

ZEK::GameObject* FindInFirstSpace(const char* name) {
  ZEK::Space* first = FirstSpace();
  ZEK::GameObject* object = first ? first->FindObject(name) : nullptr;
  return object && !object->pendingDestruction ? object : nullptr;
}

PlayerController* FindPlayerController() {
  ZEK::GameObject* player = FindInFirstSpace("Player");
  return player ? player->GetComponent<PlayerController>() : nullptr;
}

// The same rule as the space's own refresh: an object's transform is its first component.
void RefreshTransforms(ZEK::GameObject* root) {
  if (!root) return;
  std::vector<ZEK::GameObject*> stack{root};
  while (!stack.empty()) {
    ZEK::GameObject* object = stack.back();
    stack.pop_back();
    if (!object->components.empty()) {
      auto* transform = dynamic_cast<ZEK::TransformComp*>(object->components.front());
      if (transform && transform->active) transform->UpdateWorld();
    }
    // Children are pushed after their parent's update, so they never run before it; an inactive
    // transform doesn't stop the walk.
    stack.insert(stack.end(), object->children.begin(), object->children.end());
  }
}

}  // namespace Generator
