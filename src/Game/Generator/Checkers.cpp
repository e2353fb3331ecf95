#include "Game/Generator/Checkers.h"

#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void Checkers::ToJson(ZEK::json& out) const { WriteLetterKeys(out, "Checker", "Check Direction", checkDirection); }

void Checkers::FromJson(const ZEK::json& in) { ReadLetterKeys(in, name, "Check Direction", checkDirection); }

void Checkers::OnLevelStart() {}

void Checkers::Update() {}

void Checkers::Inspect() {
  InspectLetter("Check Direction", checkDirection);
  RemoveComponentButton(this);
}

}  // namespace Generator
