#include "Game/Enemies/RangedCyclopsBehavior.h"

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

using Cyclops = RangedCyclopsBehavior;

constexpr FloatKey<Cyclops> kKeys[] = {
    {"AttackDist", &Cyclops::AttackDist},
    {"DetectDist", &Cyclops::DetectDist},
    {"WanderSpeed", &Cyclops::WanderSpeed},
    {"FollowSpeed", &Cyclops::FollowSpeed},
    {"RunAwaySpeed", &Cyclops::RunAwaySpeed},
    {"IdleTime", &Cyclops::IdleTime},
    {"FollowPlayerTime", &Cyclops::FollowPlayerTime},
    {"WanderTime", &Cyclops::WanderTime},
    {"DetectTime", &Cyclops::DetectTime},
    {"WaitTime", &Cyclops::WaitTime},
    {"AttackTime", &Cyclops::AttackTime},
    {"HitTime", &Cyclops::HitTime},
    {"DieTime", &Cyclops::DieTime},
    {"KnockbackDistanceX", &Cyclops::KnockbackDistanceX},
    {"KnockbackDistanceY", &Cyclops::KnockbackDistanceY},
    {"Damage", &Cyclops::Damage},
};

}  // namespace

RangedCyclopsBehavior::RangedCyclopsBehavior() : RoomEnemy(15.0f, 10.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
}

void RangedCyclopsBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Cyclops>(out, *this, kKeys);
}

void RangedCyclopsBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Cyclops>(in, *this, kKeys);
}

void RangedCyclopsBehavior::Update() {}

void RangedCyclopsBehavior::Inspect() {
  InspectFloat("damage to player", &Damage);
  InspectFloat("wander speed", &WanderSpeed);
  InspectFloat("follow speed", &FollowSpeed);
  InspectFloat("flee speed", &RunAwaySpeed);
  InspectFloat("distance of detection", &DetectDist);
  InspectFloat("distance of attack", &AttackDist);
  InspectFloat("time following player", &FollowPlayerTime);
  InspectFloat("wait time in Idle", &IdleTime);
  InspectFloat("time wandering", &WanderTime);
  InspectFloat("from detect to attack", &DetectTime);
  InspectFloat("time in attack", &AttackTime);
  InspectFloat("time in waiting", &WaitTime);
  InspectFloat("time in hit state", &HitTime);
  InspectFloat("time dying", &DieTime);
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void RangedCyclopsBehavior::OnLevelStart() {}

void RangedCyclopsBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
