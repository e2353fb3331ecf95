/*
 * Keeps the level's room list, its set-up marker and the per-frame build budget. The first user
 * after a clear sets everything up again through MakeGeneratedRoomsReady, which also fills the
 * variant tables.
 */
#include "Game/Generator/GeneratedRooms.h"

#include "Engine/Scene/Scene.h"
#include "Game/Generator/RoomCodes.h"

std::vector<ZEK::ObjectHandle> GeneratedRooms;
GenerationTimerState GenerationTimer;
bool generationPending = true;
char exitDoorLetter = 'L';

namespace {
bool ready = false;
int buildsThisFrame = 0;
}  // namespace

void StartGenerationFrame() { buildsThisFrame = 0; }

bool TakeRoomBuild() {
  // With a budget of one, a second request in the same frame is refused. A granted build counts
  // even if no room comes of it.
  if (buildsThisFrame >= kRoomBuildsPerFrame) return false;
  ++buildsThisFrame;
  return true;
}

bool RoomBuiltThisFrame() { return buildsThisFrame > 0; }

bool GeneratedRoomsReady() { return ready; }

void MakeGeneratedRoomsReady() {
  if (ready) return;
  ready = true;
  // Drops whatever was listed before set-up, so a room must be appended only after this has run.
  GeneratedRooms.clear();
  InitRoomVariantCounts();
}

std::vector<ZEK::GameObject*> LiveGeneratedRooms() {
  MakeGeneratedRoomsReady();
  std::vector<ZEK::GameObject*> rooms;
  for (const ZEK::ObjectHandle& room : GeneratedRooms)
    if (ZEK::GameObject* object = room.Get()) rooms.push_back(object);
  return rooms;
}

void ClearGeneratedRooms() {
  if (!ready) return;
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::Space* first = scene->spaces.empty() ? nullptr : scene->spaces.front();
  while (!GeneratedRooms.empty()) {
    ZEK::GameObject* room = GeneratedRooms.front().Get();
    // The handle leaves the list before its room is destroyed, and each pass starts from the front
    // again, so no iterator is held across DestroyObject.
    GeneratedRooms.erase(GeneratedRooms.begin());
    ZEK::DestroyObject(room, first);
  }
  GenerationTimer = GenerationTimerState();
  generationPending = true;
  ClearRoomVariantCounts();
  ready = false;
}

void ForgetGeneratedRooms() {
  GeneratedRooms.clear();
  GenerationTimer = GenerationTimerState();
  generationPending = true;
  ClearRoomVariantCounts();
  ready = false;
}

void ResetGenerationState() {
  ForgetGeneratedRooms();
  exitDoorLetter = 'L';
  buildsThisFrame = 0;
}
