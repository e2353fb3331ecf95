#include "Game/UI/UI_Button.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/UI/ButtonManager.h"

namespace ZEK {

UI_Button::~UI_Button() {
  if (ButtonManager* manager = ButtonManager::Peek()) manager->RemoveButton(this);
}

void UI_Button::ToJson(json& out) const {
  IBase::ToJson(out);
  out["ID"] = id;
}

void UI_Button::FromJson(const json& in) {
  IBase::FromJson(in);
  id = ReadInt(in, "ID", -1);
}

void UI_Button::Start() {}

void UI_Button::Shutdown() {}

void UI_Button::Inspect() { ImGui::InputInt("ID", &id, 1, 100); }

void UI_Button::UpdateState(Camera*) {}

void UI_Button::HitTest(Camera*) {}

}  // namespace ZEK
