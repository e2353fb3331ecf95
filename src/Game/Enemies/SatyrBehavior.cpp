#include "Game/Enemies/SatyrBehavior.h"

#include "Engine/Json.h"
#include "Game/Inspectors.h"

SatyrBehavior::SatyrBehavior() : RoomEnemy(20.0f, 10.0f) {
  hitTimer = 0.1f;
  machine.SetOwner(this);
  movementMachine.SetOwner(this);
}

void SatyrBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["DashVelocity"] = DashVelocity;
  out["DashDist"] = DashDist;
  out["RechargeTimer"] = recoveryTimer;
  out["Damage"] = Damage;
}

void SatyrBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  DashVelocity = ZEK::ReadFloat(in, "DashVelocity", DashVelocity);
  Damage = ZEK::ReadFloat(in, "Damage", Damage);
}

void SatyrBehavior::Update() {}

void SatyrBehavior::Inspect() {
  InspectFloat("damage to player", &Damage);
  InspectFloat("DashVelocity", &DashVelocity);
  InspectFloat("DashDist", &DashDist);
  InspectFloat("RechargeTimer", &recoveryTimer);
  RemoveComponentButton(this);
}

void SatyrBehavior::OnLevelStart() {}

void SatyrBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
