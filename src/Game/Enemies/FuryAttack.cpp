#include "Game/Enemies/FuryAttack.h"

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

constexpr FloatKey<furyAttack> kKeys[] = {
    {"Speed", &furyAttack::Speed},
    {"LifeTime", &furyAttack::LifeTime},
    {"Damage", &furyAttack::Damage},
};

}  // namespace

void furyAttack::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<furyAttack>(out, *this, kKeys);
}

void furyAttack::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<furyAttack>(in, *this, kKeys);
}

void furyAttack::OnLevelStart() {}

void furyAttack::Update() {}

void furyAttack::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void furyAttack::Inspect() {
  InspectFloat("Speed", &Speed);
  InspectFloat("LifeTime", &LifeTime);
  RemoveComponentButton(this);
}
