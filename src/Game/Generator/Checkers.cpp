#include "Game/Generator/Checkers.h"

#include "Engine/Json.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Inspectors.h"

namespace Generator {

void Checkers::ToJson(ZEK::json& out) const {
  out["Name"] = "Checker";
  out["Check Direction"] = static_cast<int>(checkDirection);
}

void Checkers::FromJson(const ZEK::json& in) {
  name = ZEK::ReadString(in, "Name", name);
  checkDirection = LetterFromCode(ZEK::ReadInt(in, "Check Direction", checkDirection));
}

void Checkers::OnLevelStart() {}

void Checkers::Update() {}

void Checkers::Inspect() {
  InspectLetter("Check Direction", checkDirection);
  RemoveComponentButton(this);
}

}  // namespace Generator
