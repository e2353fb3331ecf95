#include "Game/Enemies/FuriesBehavior.h"

#include <imgui.h>

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

using Fury = FuriesBehavior;

// Every key but the integer "changeDirCounter".
constexpr FloatKey<Fury> kKeys[] = {
    {"AttackDist", &Fury::AttackDist},
    {"DetectDist", &Fury::DetectDist},
    {"WanderSpeed", &Fury::WanderSpeed},
    {"FollowSpeed", &Fury::FollowSpeed},
    {"IdleTime", &Fury::IdleTime},
    {"FollowPlayerTime", &Fury::FollowPlayerTime},
    {"WanderTime", &Fury::WanderTime},
    {"DetectTime", &Fury::DetectTime},
    {"AttackSpeed", &Fury::AttackSpeed},
    {"AttackOnkTime", &Fury::AttackOnkTime},
    {"angleMin", &Fury::angleMin},
    {"angleMax", &Fury::angleMax},
    {"distanceMin", &Fury::distanceMin},
    {"distanceMax", &Fury::distanceMax},
    {"WaitTime", &Fury::WaitTime},
    {"AttackTime", &Fury::AttackTime},
    {"HitTime", &Fury::HitTime},
    {"DieTime", &Fury::DieTime},
    {"KnockbackDistanceX", &Fury::KnockbackDistanceX},
    {"KnockbackDistanceY", &Fury::KnockbackDistanceY},
};

}  // namespace

FuriesBehavior::FuriesBehavior() : RoomEnemy(15.0f, 0.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
}

void FuriesBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Fury>(out, *this, kKeys);
  out["changeDirCounter"] = changeDirCounter;
}

void FuriesBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Fury>(in, *this, kKeys);
  changeDirCounter = ZEK::ReadInt(in, "changeDirCounter", changeDirCounter);
}

void FuriesBehavior::Update() {}

void FuriesBehavior::Inspect() {
  InspectFloat("wait time in Idle", &IdleTime);
  InspectFloat("attack speed", &AttackSpeed);
  InspectFloat("attack lifetime", &AttackOnkTime);
  InspectFloat("wander speed", &WanderSpeed);
  InspectFloat("follow speed", &FollowSpeed);
  InspectFloat("distance of detection", &DetectDist);
  InspectFloat("distance of attack", &AttackDist);
  ImGui::InputInt("changing direction counter", &changeDirCounter, 1, 100);
  ImGui::NewLine();
  InspectFloat("zig zag angle min", &angleMin);
  InspectFloat("zig zag angle max", &angleMax);
  InspectFloat("zig zag distance min", &distanceMin);
  InspectFloat("zig zag distance max", &distanceMax);
  ImGui::InputFloat("Die Time", &DieTime, 0.0f, 0.0f, "%.3f");
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void FuriesBehavior::OnLevelStart() {}

void FuriesBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
