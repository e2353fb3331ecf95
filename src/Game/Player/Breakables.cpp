#include "Game/Player/Breakables.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

void Breakables::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["evrinProb"] = static_cast<double>(currencyChance);
  out["heartProb"] = static_cast<double>(heartChance);
  out["arrowProb"] = static_cast<double>(arrowChance);
}

void Breakables::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  currencyChance = ZEK::ReadFloat(in, "evrinProb", currencyChance);
  heartChance = ZEK::ReadFloat(in, "heartProb", heartChance);
  arrowChance = ZEK::ReadFloat(in, "arrowProb", arrowChance);
}

void Breakables::OnLevelStart() {}

void Breakables::Update() {}

void Breakables::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void Breakables::Inspect() {
  ImGui::InputFloat("Heart Probability", &heartChance, 0.0f, 0.0f, "%.3f");
  ImGui::InputFloat("Evrin Probability", &currencyChance, 0.0f, 0.0f, "%.3f");
  ImGui::InputFloat("Arrow Probability", &arrowChance, 0.0f, 0.0f, "%.3f");
  const float sum = heartChance + currencyChance + arrowChance;
  if (sum > 100.0f || sum <= 0.0f) heartChance = currencyChance = arrowChance = 0.0f;
  RemoveComponentButton(this);
}
