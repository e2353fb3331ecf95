#include "Game/UI/MenuController.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

namespace ZEK {

void MenuController::ToJson(json& out) const {
  IBase::ToJson(out);
  out["FadeInTime"] = fadeInTime;
}

void MenuController::FromJson(const json& in) {
  IBase::FromJson(in);
  fadeInTime = ReadFloat(in, "FadeInTime", fadeInTime);
}

void MenuController::Inspect() {
  ImGui::DragFloat("Fade in time", &fadeInTime, 1.0f, 0.0f, 0.0f, "%.3f");
  RemoveComponentButton(this, "Remove component");
}

}  // namespace ZEK
