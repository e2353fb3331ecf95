#include "Game/Generator/GeneratedRooms.h"

#include "Engine/Scene/Scene.h"

std::vector<ZEK::GameObject*> GeneratedRooms;
GenerationTimerState GenerationTimer;

namespace {
bool ready = false;
}

bool GeneratedRoomsReady() { return ready; }

void MakeGeneratedRoomsReady() {
  if (ready) return;
  ready = true;
  GeneratedRooms.clear();
  InitRoomVariantCounts();
}

void InitRoomVariantCounts() {}

void ClearGeneratedRooms() {
  if (!ready) return;
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::Space* first = scene->spaces.empty() ? nullptr : scene->spaces.front();
  while (!GeneratedRooms.empty()) {
    ZEK::GameObject* room = GeneratedRooms.front();
    GeneratedRooms.erase(GeneratedRooms.begin());
    ZEK::DestroyObject(room, first);
  }
  GenerationTimer = GenerationTimerState();
  ready = false;
}
