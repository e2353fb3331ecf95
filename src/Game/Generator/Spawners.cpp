#include "Game/Generator/Spawners.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void Spawners::ToJson(ZEK::json& out) const {
  out["Name"] = "Spawners";
  out["Spawn Direction"] = static_cast<int>(spawnDirection);
}

void Spawners::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  spawnDirection = LetterFromCode(ZEK::ReadInt(in, "Spawn Direction", spawnDirection));
}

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
