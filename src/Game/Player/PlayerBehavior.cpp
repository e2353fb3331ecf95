#include "Game/Player/PlayerBehavior.h"

#include "Engine/Json.h"
#include "Game/Inspectors.h"

void PlayerBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["Speed"] = speed;
}

void PlayerBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  speed = ZEK::ReadFloat(in, "Speed", speed);
}

void PlayerBehavior::Update() {}

void PlayerBehavior::Inspect() { RemoveComponentButton(this); }

void PlayerBehavior::OnLevelStart() {}
