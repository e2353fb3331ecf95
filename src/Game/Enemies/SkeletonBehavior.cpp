#include "Game/Enemies/SkeletonBehavior.h"

#include <imgui.h>

#include <utility>

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

// The keys every skeleton file holds, in the order they are written.
constexpr FloatKey<SkeletonBehavior> kKeys[] = {
    {"AttackDist", &SkeletonBehavior::AttackDist},
    {"DetectDist", &SkeletonBehavior::DetectDist},
    {"WanderSpeed", &SkeletonBehavior::WanderSpeed},
    {"FollowSpeed", &SkeletonBehavior::FollowSpeed},
    {"IdleTime", &SkeletonBehavior::IdleTime},
    {"WaitTime", &SkeletonBehavior::WaitTime},
    {"AttackTime", &SkeletonBehavior::AttackTime},
    {"HitTime", &SkeletonBehavior::HitTime},
    {"DieTime", &SkeletonBehavior::DieTime},
    {"KnockbackDistanceX", &SkeletonBehavior::KnockbackDistanceX},
    {"KnockbackDistanceY", &SkeletonBehavior::KnockbackDistanceY},
};

}  // namespace

SkeletonBehavior::SkeletonBehavior() : RoomEnemy(10.0f, 5.0f) {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
}

void SkeletonBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<SkeletonBehavior>(out, *this, kKeys);
  out["Damage"] = Damage;
  out["IsMiniBoss"] = IsMiniBoss;
}

void SkeletonBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<SkeletonBehavior>(in, *this, kKeys);
  Damage = ZEK::ReadFloat(in, "Damage", Damage);
  IsMiniBoss = ZEK::ReadBool(in, "IsMiniBoss", IsMiniBoss);
}

void SkeletonBehavior::Update() {}

void SkeletonBehavior::Inspect() {
  ImGui::Checkbox("is Mini Boss", &IsMiniBoss);
  const std::pair<const char*, float*> inputs[] = {
      {"damage to player", &Damage},       {"wander speed", &WanderSpeed},
      {"follow speed", &FollowSpeed},      {"distance of detection", &DetectDist},
      {"distance of attack", &AttackDist}, {"wait time in Idle", &IdleTime},
      {"time in attack", &AttackTime},     {"time in waiting", &WaitTime},
      {"time in hit state", &HitTime},     {"time dying", &DieTime},
  };
  for (const auto& [label, value] : inputs) ImGui::InputFloat(label, value, 0.0f, 0.0f, "%.3f");
  InspectFloatPair("knockback distance", KnockbackDistanceX, KnockbackDistanceY);
  RemoveComponentButton(this);
}

void SkeletonBehavior::OnLevelStart() {}

void SkeletonBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
