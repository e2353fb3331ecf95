/*
 * Turns how low an object stands in the player's room into a z between nearZ and farZ. At level
 * start and on each update the player and controller are looked up first, because the room comes
 * from them through a hook shared by the whole process. RefreshDepth then takes the room's bounds
 * and writes the z, while lastRoom remembers which room those bounds came from, so a static
 * orderer can tell when it has to recompute.
 */
#include "Engine/Graphics/Components/ZOrderer.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {
CurrentRoomHook currentRoomHook = nullptr;
}  // namespace

void SetCurrentRoomHook(CurrentRoomHook hook) { currentRoomHook = hook; }

void ZOrderer::ToJson(json& out) const {
  IBase::ToJson(out);
  out["isStatic"] = isStatic;
  // The key is written only when set, since 0 is a real value: feet exactly at the origin.
  if (feet) out["Feet"] = *feet;
}

void ZOrderer::FromJson(const json& in) {
  name = ReadString(in, "name", name);
  enabled = ReadBool(in, "enabled", enabled);
  isStatic = ReadBool(in, "isStatic", isStatic);
  if (const json* value = FindKey(in, "Feet"); value && value->is_number()) feet = value->get<float>();
}

void ZOrderer::FindPlayer() {
  player = nullptr;
  playerController = nullptr;
  const std::vector<Space*>& spaces = Scene::Get()->spaces;
  if (spaces.empty() || !spaces.front()) return;
  GameObject* found = spaces.front()->FindObject("Player");
  // An object waiting for deletion is already out of play.
  if (!found || found->pendingDestruction) return;
  player = found;
  playerController = found->FindComponent("PlayerController");
}

GameObject* ZOrderer::CurrentRoom() const {
  if (!playerController || !currentRoomHook) return nullptr;
  return currentRoomHook(playerController);
}

void ZOrderer::RefreshDepth() {
  if (!transform && owner) transform = owner->GetComponent<TransformComp>();
  // With y 100 and scale 80 the bottom is 60; with Feet set to 30 it is 70.
  if (transform) bottom = transform->world.position.y - (feet ? *feet : transform->world.scale.y * 0.5f);
  if (player) {
    room = CurrentRoom();
    if (room != lastRoom) lastRoom = room;
    if (room) {
      // Taken every time: a room deleted and another made at its address must not leave a stale transform.
      roomTransform = room->GetComponent<TransformComp>();
      // A room without a transform counts as 2000 high and centred on 0, giving -1000 to 1000.
      const float half = (roomTransform ? roomTransform->world.scale.y : 2000.0f) * 0.5f;
      const float centre = roomTransform ? roomTransform->world.position.y : 0.0f;
      roomTop = std::fabs(centre + half);
      roomBottom = centre - half;
    }
  }
  if (!transform) return;
  float t = (bottom - roomBottom) / (roomTop - roomBottom);
  // Objects standing outside the room are held at its nearest end, so z stays between nearZ and
  // farZ.
  t = std::max(std::min(t, 1.0f), 0.0f);
  // With bounds -1000 to 1000 and a bottom of -500, t is 0.25 and z is 0.25 * (10 - 19) + 19 =
  // 16.75.
  const float z = t * (farZ - nearZ) + nearZ;
  transform->SetPosition({transform->world.position.x, transform->world.position.y, z});
}

void ZOrderer::OnLevelStart() {
  transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  FindPlayer();
  if (isStatic) RefreshDepth();
}

void ZOrderer::Update() {
  if (!active) return;
  // Looked up every frame rather than kept: the player may have been destroyed since.
  FindPlayer();
  room = CurrentRoom();
  // RefreshDepth stores the new room in lastRoom, so a static orderer goes quiet again after a
  // room change.
  if (!isStatic || room != lastRoom) RefreshDepth();
}

void ZOrderer::Inspect() {
  ImGui::Checkbox("isStatic", &isStatic);
  bool onFeet = feet.has_value();
  if (ImGui::Checkbox("Feet below the origin", &onFeet)) feet = onFeet ? std::optional<float>(0.0f) : std::nullopt;
  if (feet) ImGui::InputFloat("Feet", &*feet, 0.0f, 0.0f, "%.1f");
  if (ImGui::Button("Remove Component") && owner) {
    // Deletes this component: nothing of it may be touched afterwards.
    owner->RemoveComponent(owner->FindComponent("ZOrderer"));
  }
}

}  // namespace ZEK
