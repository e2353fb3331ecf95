#include "Game/UI/HudDrops.h"

#include <imgui.h>

#include "Game/Inspectors.h"

void HudDrops::OnLevelStart() {}

void HudDrops::Update() {}

void HudDrops::Inspect() {
  ImGui::DragFloat("Velocity", &velocity, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::NewLine();
  RemoveComponentButton(this);
}
