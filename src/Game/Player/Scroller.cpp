#include "Game/Player/Scroller.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

Scroller::~Scroller() {}

void Scroller::ToJson(ZEK::json& out) const {
  out["Name"] = "Scroller";
  out["Starting_bg"] = startingPicture;
  out["central_bg"] = centralPicture;
  out["ending_bg"] = endingPicture;
}

void Scroller::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  startingPicture = ZEK::ReadBool(in, "Starting_bg", startingPicture);
  centralPicture = ZEK::ReadBool(in, "central_bg", centralPicture);
  endingPicture = ZEK::ReadBool(in, "ending_bg", endingPicture);
}

void Scroller::OnLevelStart() {}

void Scroller::Update() {}

void Scroller::Shutdown() {}

void Scroller::Inspect() {
  if (RemoveComponentButton(this)) return;
  ImGui::Checkbox("starting_bg", &startingPicture);
  ImGui::Checkbox("central_bg", &centralPicture);
  ImGui::Checkbox("ending_bg", &endingPicture);
}
