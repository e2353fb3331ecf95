/*
 * Watches the place beside a room that is yet to be built and reports what already stands there.
 * Update probes until it meets a room, then keeps the answer in found and hasDoor for the spawner
 * to read. If that room has a door facing this way, its own spawner on that side is switched off.
 */
#include "Game/Generator/Checkers.h"

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Generator/Spawners.h"
#include "Game/Inspectors.h"

namespace Generator {

void Checkers::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Checker", "Check Direction", checkDirection); }

void Checkers::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Check Direction", checkDirection); }

void Checkers::OnLevelStart() { transform = owner ? owner->GetComponent<ZEK::TransformComp>() : nullptr; }

void Checkers::Update() {
  MakeGeneratedRoomsReady();
  // found ends the probing for good, so hasDoor describes the first room met and is not refreshed
  // later.
  if (found || !transform || !owner) return;
  const ZEK::GameObject* spawnerObject = owner->parent;
  const ZEK::GameObject* ownRoom = spawnerObject ? spawnerObject->parent : nullptr;
  ZEK::GameObject* neighbour = FindRoomOverlapping(ExtentOf(*transform), ownRoom);
  if (!neighbour) return;
  found = true;
  // A checker looking 'L' meets the room on the left, whose door towards this spot is its 'R'
  // door.
  const char facing = OppositeDoor(checkDirection);
  const auto* rooms = neighbour->GetComponent<DefaultRooms>();
  hasDoor = rooms && rooms->FindDoor(facing);
  const auto* ownSpawner = spawner.Component<Spawners>();
  // A spawner that is gone or disabled will not fill the spot, so the neighbour's spawner then
  // stays enabled.
  if (hasDoor && ownSpawner && !ownSpawner->disabled) DisableSpawnerFacing(*rooms, facing);
}

// That spawner would build into the spot this checker's spawner is about to fill.
void Checkers::DisableSpawnerFacing(const DefaultRooms& rooms, char facing) {
  for (const ZEK::ObjectHandle& handle : rooms.spawners) {
    ZEK::GameObject* object = handle.Get();
    // Matched by the first letter of the object's name; the first match ends the search.
    if (!object || NameLetter(object->name, 0) != facing) continue;
    if (auto* other = object->GetComponent<Spawners>()) other->disabled = true;
    return;
  }
}

void Checkers::Inspect() {
  InspectLetter("Check Direction", checkDirection);
  RemoveComponentButton(this);
}

}  // namespace Generator
