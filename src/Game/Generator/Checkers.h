#pragma once
// A checker: a child of a neighbour spawner, placed next to the spawner's
// future room, in the direction "Check Direction" as seen from that room. It
// probes every frame until a generated room (not the spawner's own) overlaps
// it, records once whether that room has the facing door, and then disables
// that room's spawner that would build into the same spot. Its spawner reads
// what it found when it chooses the new room's doors.
//
// It owns nothing; its spawner is held by handle. JSON: "Name" (always
// "Checker") and "Check Direction" (a character code); no IBase keys.
#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class TransformComp;
}

namespace Generator {

class DefaultRooms;

class Checkers : public ZEK::Behavior {
  ZEK_TYPE(Checkers, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Takes the own transform.
  void OnLevelStart() override;
  void Update() override;
  void Inspect() override;

  char checkDirection = 0;                  // "Check Direction": 'B', 'L', 'R' or 'T'
  bool found = false;                       // a room stands at the checker's position (reported once)
  bool hasDoor = false;                     // that room has the door of the opposite letter
  ZEK::TransformComp* transform = nullptr;  // own
  ZEK::ObjectHandle spawner;                // the spawner object; set by the spawner

 private:
  void DisableSpawnerFacing(const DefaultRooms& rooms, char facing);
};

}  // namespace Generator
