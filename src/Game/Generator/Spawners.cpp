#include "Game/Generator/Spawners.h"

#include <imgui.h>

#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void Spawners::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Spawners", "Spawn Direction", spawnDirection); }

void Spawners::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Spawn Direction", spawnDirection); }

void Spawners::OnLevelStart() {}

void Spawners::Update() {}

void Spawners::Inspect() {
  InspectLetter("Spawn Direction", spawnDirection);
  ImGui::Checkbox("Disable Spawner", &disabled);
  ImGui::NewLine();
  RemoveComponentButton(this);
}

void Spawners::SpawnRoom() {}

ZEK::GameObject* Spawners::SpawnTutorialRoom() { return nullptr; }

ZEK::GameObject* Spawners::ChooseRoom() { return nullptr; }

}  // namespace Generator
