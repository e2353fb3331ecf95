#include "Game/Generator/Doors.h"

#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void Doors::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Doors", "Door Direction", doorLetter); }

void Doors::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Door Direction", doorLetter); }

void Doors::OnLevelStart() {}

void Doors::Update() {}

void Doors::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}

void Doors::Inspect() {
  InspectLetter("Door Direction", doorLetter);
  RemoveComponentButton(this);
}

void Doors::Link(ZEK::GameObject*) {}

ZEK::Vector3 Doors::GetCameraTarget() const { return {}; }

ZEK::Vector3 Doors::GetArrivalPoint() const { return {}; }

}  // namespace Generator
