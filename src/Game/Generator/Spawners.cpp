/*
 * Provides the room next to an existing one, at the spot where the spawner stands. Update drives
 * it by the timer: an early phase looks for a room to link to, a later one calls SpawnRoom until
 * that has linked, built or failed. The position comes from the spawner's own transform, the kind
 * of room from the level name or, through ChooseRoom, from what the checkers found. OnLevelStart
 * must come first, as it finds the transform and the checkers.
 */
#include "Game/Generator/Spawners.h"

#include <imgui.h>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/Checkers.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomChoice.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomLookup.h"
#include "Game/Inspectors.h"

namespace Generator {

namespace {

// The result indexes occupied and neighbourHasDoor, so kDoorLetters has to keep the order of
// Direction; an unknown letter gives -1, which ChooseRoom skips.
int DirectionIndex(char letter) {
  for (int i = 0; i < 4; ++i)
    if (kDoorLetters[i] == letter) return i;
  return -1;
}

const char* NameOf(const ZEK::GameObject* object) { return object ? object->GetName() : "(none)"; }

}  // namespace

void Spawners::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Spawners", "Spawn Direction", spawnDirection); }

void Spawners::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Spawn Direction", spawnDirection); }

void Spawners::OnLevelStart() {
  if (!owner) return;
  transform = owner->GetComponent<ZEK::TransformComp>();
  // Cleared first so that a second start does not list the same children twice.
  checkers.clear();
  for (ZEK::GameObject* child : owner->children) {
    auto* checker = child->GetComponent<Checkers>();
    if (!checker) {
      ZEK::LogLine("Spawner \"%s\" of room \"%s\": child \"%s\" has no Checkers and is left out", owner->GetName(),
                   NameOf(owner->parent), child->GetName());
      continue;
    }
    checker->SetEnabled(true);
    checker->OnLevelStart();
    checker->spawner = ZEK::ObjectHandle(owner);
    checkers.emplace_back(child);
  }
}

void Spawners::Update() {
  MakeGeneratedRoomsReady();
  if (disabled || spawned || !owner) return;
  const float startTime = timer;
  // Both time tests use the timer from before this frame's addition. From 0.5 up to and including
  // 1.0 seconds the spawner only counts time.
  if (startTime < 0.5f) {
    if (ZEK::GameObject* standing = RoomOnSpot()) {
      LinkDoorTo(standing);
      disabled = true;
    } else {
      disabled = false;
    }
  }
  if (startTime > 1.0f && !spawned) SpawnRoom();
  timer += static_cast<float>(ZEK::FRC::Get()->frameTime);
}

void Spawners::Inspect() {
  InspectLetter("Spawn Direction", spawnDirection);
  ImGui::Checkbox("Disable Spawner", &disabled);
  ImGui::NewLine();
  RemoveComponentButton(this);
}

ZEK::GameObject* Spawners::RoomOnSpot() const {
  if (!transform || !owner) return nullptr;
  // The parent is the spawner's own room; it is skipped because touching extents already count as
  // an overlap.
  return FindRoomOverlapping(ExtentOf(*transform), owner->parent);
}

void Spawners::LinkDoorTo(ZEK::GameObject* newRoom) {
  if (auto* ownDoor = door.Component<Doors>()) ownDoor->Link(newRoom);
}

void Spawners::SpawnRoom() {
  if (spawned || !owner) return;
  // A room may have come to stand here since the first half second: meet it rather than build over it.
  if (ZEK::GameObject* standing = RoomOnSpot()) {
    spawned = true;
    LinkDoorTo(standing);
    return;
  }
  // Asked after the spot check, so linking to a standing room does not use up the frame's build.
  // On refusal spawned stays false and a later Update tries again.
  if (!TakeRoomBuild()) return;  // another room was built in this frame: build in a later one
  // Set before the attempt, so a failed build is not repeated every frame.
  spawned = true;
  ZEK::GameObject* newRoom = MakeRoom();
  auto* rooms = newRoom ? newRoom->GetComponent<DefaultRooms>() : nullptr;
  if (!rooms) {
    if (newRoom) ZEK::DestroyObject(newRoom, FirstSpace());
    ZEK::LogLine("Spawner \"%s\" of room \"%s\": no room was made; its door stays shut", owner->GetName(),
                 NameOf(owner->parent));
    return;
  }
  // The tutorial and boss rooms are created at the origin. The move has to come before
  // OnLevelStart, which works out the world transforms from the place set here.
  if (auto* placed = TransformOf(newRoom); placed && transform)
    placed->SetPosition({transform->world.position.x, transform->world.position.y, 0.0f});
  rooms->OnLevelStart();  // also brings the new room's world transforms up to date
  rooms->SetEnabled(true);
  LinkDoorTo(newRoom);
  rooms->LinkStandingNeighbours();
}

ZEK::GameObject* Spawners::MakeRoom() {
  const std::string level = ZEK::GameEditor::Get()->GetCurrentLevelName();
  if (level == "FirstRoom") return SpawnTutorialRoom();
  if (level == "Boss") return ZEK::ArchetypeManager::Get()->InstantiateAt(FirstSpace(), {0, 0, 0}, "BossRoom");
  return ChooseRoom();
}

ZEK::GameObject* Spawners::SpawnTutorialRoom() {
  const ZEK::GameObject* ownRoom = owner ? owner->parent : nullptr;
  if (!ownRoom) return nullptr;
  // "Tuto3" or any other name gives null, which SpawnRoom reports as no room made.
  const char* next = ownRoom->name == "Tuto1" ? "Tuto2" : ownRoom->name == "Tuto2" ? "Tuto3" : nullptr;
  return next ? ZEK::ArchetypeManager::Get()->InstantiateAt(FirstSpace(), {0, 0, 0}, next) : nullptr;
}

ZEK::GameObject* Spawners::ChooseRoom() {
  MakeGeneratedRoomsReady();
  // Only a choice by room code looks at the neighbours (the tutorial's and the boss's do not).
  if (checkers.empty())
    ZEK::LogLine("Spawner \"%s\" of room \"%s\" has no checkers: it builds without seeing its neighbours",
                 owner ? owner->GetName() : "", owner ? NameOf(owner->parent) : "");
  for (const ZEK::ObjectHandle& handle : checkers) {
    const auto* checker = handle.Component<Checkers>();
    // A checker that is gone or has an unknown letter leaves the flags as they were, false at
    // first; of two checkers with the same direction the later one counts.
    const int at = checker ? DirectionIndex(checker->checkDirection) : -1;
    if (at < 0) continue;
    occupied[at] = checker->found;
    neighbourHasDoor[at] = checker->hasDoor;
  }
  return ChooseNeighbourRoom(spawnDirection, occupied, neighbourHasDoor);
}

}  // namespace Generator
