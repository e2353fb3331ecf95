#include "Game/Generator/RoomTransitions.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

void RoomTransitions::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["Transition Velocity"] = transitionVelocity;
}

void RoomTransitions::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  transitionVelocity = ZEK::ReadFloat(in, "Transition Velocity", transitionVelocity);
}

void RoomTransitions::OnLevelStart() {}

void RoomTransitions::Update() {}

void RoomTransitions::Inspect() {
  ImGui::DragFloat("Transition Velocity", &transitionVelocity, 1.0f, 0.0f, 0.0f, "%.3f");
  ImGui::DragFloat("Offset", &offset, 1.0f, 0.0f, 500.0f, "%.3f");
  RemoveComponentButton(this);
}

void RoomTransitions::StartWipe(int wipeMode, const ZEK::Vector3& arrival) {
  mode = wipeMode;
  target = arrival;
}
