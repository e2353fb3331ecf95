#include "Game/Player/PlayerController.h"

#include <imgui.h>

#include "Engine/Json.h"
#include "Game/Inspectors.h"

PlayerController::PlayerController() { stateMachine.SetOwner(this); }

PlayerController::~PlayerController() = default;

void PlayerController::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["MovementSpeed"] = movementSpeed;
  out["DodgeSpeed"] = dodgeSpeed;
  out["Crossbow Cooldown"] = crossbowCooldown;
  out["Ammo"] = arrows;
  out["Health upgrade"] = healthUpgrade;
  out["Arrow upgrade"] = arrowUpgrade;
}

void PlayerController::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  movementSpeed = baseSpeed = ZEK::ReadFloat(in, "MovementSpeed", movementSpeed);
  dodgeSpeed = ZEK::ReadFloat(in, "DodgeSpeed", dodgeSpeed);
  crossbowCooldown = ZEK::ReadFloat(in, "Crossbow Cooldown", crossbowCooldown);
  arrows = ZEK::ReadInt(in, "Ammo", arrows);
  healthUpgrade = ZEK::ReadInt(in, "Health upgrade", healthUpgrade);
  arrowUpgrade = ZEK::ReadInt(in, "Arrow upgrade", arrowUpgrade);
}

void PlayerController::Shutdown() {}

void PlayerController::Update() {}

void PlayerController::Inspect() {
  InspectFloat("MovementSpeed", &movementSpeed);
  InspectFloat("DodgeSpeed", &dodgeSpeed);
  ImGui::InputInt("Ammo", &arrows, 1, 100);
  ImGui::NewLine();
  ImGui::InputInt("Max Ammo", &maxArrows, 1, 100);
  ImGui::NewLine();
  InspectFloat("Crossbow Cooldown", &crossbowCooldown);
  InspectFloat("SwordAttackImpulse1", &swordImpulse[0]);
  InspectFloat("SwordAttackImpulse2", &swordImpulse[1]);
  InspectFloat("SwordAttackImpulse3", &swordImpulse[2]);
  InspectFloat("FlailAttackImpulse1X", &flailImpulse[0]);
  InspectFloat("FlailAttackImpulse1Y", &flailImpulse[1]);
  InspectFloat("FlailAttackImpulse2X", &flailImpulse[2]);
  InspectFloat("FlailAttackImpulse2Y", &flailImpulse[3]);
  RemoveComponentButton(this);
}

void PlayerController::OnLevelStart() {}

void PlayerController::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void PlayerController::ChangeHealth(float) {}

void PlayerController::UpdateHealthBar(float) {}

void PlayerController::UpgradeMaxHealth(int) {}

void PlayerController::AddArrow() {}

void PlayerController::AddEvrin(float) {}

void PlayerController::UpdateCurrentRoom() {}

Weapon* PlayerController::CarriedWeapon() const {
  switch (carriedWeapon) {
    case kSwordIndex:
      return sword.get();
    case kFlailIndex:
      return flail.get();
    case kShieldIndex:
      return shield.get();
    default:
      return nullptr;
  }
}
