#pragma once
// The component of a door object, a child of a room. A door has a letter (the
// side of its room, also the first character of its object's name; ordinary
// doors have 'D' second) and is linked to the matching door of the
// neighbouring room. It is shut while its room holds enemies; when the room
// opens it, its picture scrolls for a second and its collider turns into a
// ghost. The player walking into an open door marks the room visited, moves
// the camera to the linked door and starts the HUD wipe (RoomTransitions) that
// carries the player across; in "Boss" the player is moved at once. "ExitDoor"
// ends the level instead; "SpeDoor1" and "SpeDoor2" are always open and send
// the player from one to the other.
//
// Files do not store a picture's wrap mode, so a door makes its picture repeat
// for the scroll; when the scroll ends, a picture named "..._Closed.png" shows
// its "..._Open.png" counterpart.
//
// It owns nothing: its room and linked door are held by handle; a door whose
// link is missing does nothing after marking the room. JSON: "Name" (always
// "Doors") and "Door Direction" (the letter's character code); no IBase keys.
#include "Engine/Logic/Behavior.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class ICollider;
class Renderable;
class TransformComp;
}  // namespace ZEK

namespace Generator {

class Doors : public ZEK::Behavior {
  ZEK_TYPE(Doors, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Run by the room when it adopts the door, and at level start for doors of the level file.
  void OnLevelStart() override;
  // The opening animation.
  void Update() override;
  // The player passing through.
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) override;
  void Inspect() override;

  // Links this door with its counterpart both ways: for "SpeDoor1" the given object is the
  // other special door; for any other door it is a room, whose door of the opposite letter
  // becomes the link (nothing when it has none).
  void Link(ZEK::GameObject* other);
  // The linked door's world position (x, y) with z 20; (0, 0, 20) without a link.
  ZEK::Vector3 GetCameraTarget() const;
  // Where the player lands after passing: the linked door's world position moved by this
  // door's letter, z 1.
  ZEK::Vector3 GetArrivalPoint() const;

  ZEK::TransformComp* transform = nullptr;  // own
  ZEK::ICollider* collider = nullptr;       // own; looked up again by the update while missing
  ZEK::Renderable* picture = nullptr;       // own; its texture offset scrolls while opening
  ZEK::ObjectHandle room;                   // the room the door belongs to; set by the room
  ZEK::ObjectHandle linkedDoor;             // the door on the other side; set by Link
  char doorLetter = 0;                      // "Door Direction": 'B', 'L', 'R' or 'T'
  bool opening = false;                     // set by the room when it is cleared
  bool closed = true;                       // a shut door ignores the player
  float openDuration = 1.0f;                // seconds of the opening animation
  float openTimer = -1.0f;                  // seconds since it started; -1 when idle

 private:
  void ScrollPicture(float t);
  void ShowOpenPicture();
};

}  // namespace Generator
