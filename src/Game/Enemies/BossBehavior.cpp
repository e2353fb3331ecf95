#include "Game/Enemies/BossBehavior.h"

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

constexpr FloatKey<BossBehavior> kKeys[] = {
    {"MinDistance", &BossBehavior::minDistance},
    {"MinTimeAxe", &BossBehavior::minTimeAxe},
    {"AxeDeleteTimer", &BossBehavior::axeDeleteTimer},
};

}  // namespace

BossBehavior::BossBehavior() {
  movementMachine.SetOwner(this);
  machine.SetOwner(this);
}

BossBehavior::~BossBehavior() = default;

void BossBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<BossBehavior>(out, *this, kKeys);
}

void BossBehavior::Update() {}

void BossBehavior::Inspect() {
  InspectFloat("MinDistance", &minDistance);
  InspectFloat("MinTimeAxe", &minTimeAxe);
  InspectFloat("AxeDeleteTimer", &axeDeleteTimer);
  RemoveComponentButton(this);
}

void BossBehavior::OnLevelStart() {}

void BossBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void BossBehavior::OnCollisionExit(ZEK::OnCollisionExitEvent*) {}

void BossBehavior::ChangeHealth(float) {}
