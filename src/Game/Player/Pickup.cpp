#include "Game/Player/Pickup.h"

#include <imgui.h>

#include "Game/Inspectors.h"
#include "Game/JsonKeys.h"

namespace {

constexpr FloatKey<Pickup> kKeys[] = {
    {"speedMin", &Pickup::speedMin},         {"speedMax", &Pickup::speedMax},
    {"angleMin", &Pickup::angleMin},         {"angleMax", &Pickup::angleMax},
    {"gravity", &Pickup::gravity},           {"parabolaDuration", &Pickup::arcDuration},
    {"toPlayerSpeed", &Pickup::homingSpeed}, {"pickUpDist", &Pickup::pickUpDistance},
};

}  // namespace

void Pickup::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  WriteFloatKeys<Pickup>(out, *this, kKeys);
}

void Pickup::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  ReadFloatKeys<Pickup>(in, *this, kKeys);
}

void Pickup::OnLevelStart() {}

void Pickup::Update() {}

void Pickup::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void Pickup::Inspect() {
  InspectFloat("min angle", &angleMin);
  InspectFloat("max angle", &angleMax);
  InspectFloat("min speed", &speedMin);
  InspectFloat("max speed", &speedMax);
  InspectFloat("gravity", &gravity);
  InspectFloat("duration of parabola", &arcDuration);
  InspectFloat("to player speed", &homingSpeed);
  InspectFloat("pickup distance", &pickUpDistance);
  RemoveComponentButton(this);
}
