#include "Game/Enemies/EnemySpawner.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Inspectors.h"

EnemySpawner* EnemySpawner::Of(const ZEK::GameObject* spawnerObject) {
  if (!spawnerObject) return nullptr;
  if (spawnerObject->name == "Enemy Spawner") return spawnerObject->GetComponent<EnemySpawner>();
  if (spawnerObject->name == "Dummy Spawner") return spawnerObject->GetComponent<DummySpawner>();
  return nullptr;
}

void EnemySpawner::ToJson(ZEK::json& out) const {
  out["Name"] = "Enemy Spawner";
  out["Maximum Per Room"] = maxPerRoom;
}

void EnemySpawner::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  maxPerRoom = ZEK::ReadInt(in, "Maximum Per Room", maxPerRoom);
}

void EnemySpawner::OnLevelStart() {}

void EnemySpawner::Update() {}

void EnemySpawner::Inspect() {
  ImGui::InputInt("Maximum Enemies", &maxPerRoom, 2, 100);  // ImGui steps by 100 while Ctrl is held
  ImGui::NewLine();
  RemoveComponentButton(this);
}

void DummySpawner::ToJson(ZEK::json& out) const {
  EnemySpawner::ToJson(out);
  out["Name"] = "Dummy Spawner";
}

void DummySpawner::Update() {}
