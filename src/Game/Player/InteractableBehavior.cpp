#include "Game/Player/InteractableBehavior.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

void InteractableBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["type"] = kind;
  out["weapons_required"] = weaponPrice;
  out["hearts_required"] = heartPrice;
  out["arrows_required"] = arrowPrice;
  out["GUIVal"] = inspectorChoice;
}

void InteractableBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  kind = ZEK::ReadInt(in, "type", kind);
  weaponPrice = ZEK::ReadInt(in, "weapons_required", weaponPrice);
  heartPrice = ZEK::ReadInt(in, "hearts_required", heartPrice);
  arrowPrice = ZEK::ReadInt(in, "arrows_required", arrowPrice);
}

void InteractableBehavior::OnLevelStart() {}

void InteractableBehavior::Update() {}

void InteractableBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void InteractableBehavior::OnCollisionPersisted(ZEK::OnCollisionPersistedEvent*) {}

void InteractableBehavior::OnCollisionExit(ZEK::OnCollisionExitEvent*) {}

void InteractableBehavior::Inspect() {
  static const char* const kKinds[] = {"Weapon Upgrader", "Heart Upgrader", "Arrow Upgrader",
                                       "Sword Swapper",   "Shield Swapper", "Flail Swapper"};
  int choice = kind;  // the none kind shows an empty choice
  if (ImGui::Combo("Interactable type", &choice, kKinds, 6)) kind = inspectorChoice = choice;
  RemoveComponentButton(this);
}
