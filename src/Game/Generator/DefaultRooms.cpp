#include "Game/Generator/DefaultRooms.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void DefaultRooms::ToJson(ZEK::json& out) const {
  out["Name"] = "DefaultRooms";
  out["Room Name"] = roomName;
}

void DefaultRooms::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  roomName = ZEK::ReadString(in, "Room Name", roomName).substr(0, kRoomNameLength);
}

void DefaultRooms::OnLevelStart() {}

void DefaultRooms::Update() {}

void DefaultRooms::Inspect() {
  char buffer[kRoomNameLength + 1] = {};
  roomName.copy(buffer, kRoomNameLength);
  if (ImGui::InputText("Name", buffer, sizeof buffer)) roomName = buffer;
  ImGui::NewLine();
  RemoveComponentButton(this);
}

void DefaultRooms::RemoveEnemy(ZEK::GameObject*) {}

void DefaultRooms::AddEnemy(ZEK::GameObject*) {}

void DefaultRooms::MarkVisited() {}

void DefaultRooms::ActivateSpawner() {}

ZEK::GameObject* DefaultRooms::FindDoor(char) const { return nullptr; }

void DefaultRooms::CreateMiniMapTile() {}

void DefaultRooms::RegisterChild(ZEK::GameObject*) {}

}  // namespace Generator
