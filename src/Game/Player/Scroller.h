#pragma once
// The forge's moving backdrop. One scroller per picture: the starting picture
// rises out of view, the central picture loops upwards with a copy of itself
// ("secondBG", a sprite it makes at level start, drawn right after the
// picture itself), and, once the player can afford nothing more, the ending picture
// rises into place, the way out opens ("Blocker 3", "Right Boundary" become
// ghosts) and the camera shakes for about a second. All of it runs only while
// ForgeScrollStarted is set; movements are steps per frame.
//
// JSON: "Name" (always "Scroller"), "Starting_bg", "central_bg", "ending_bg";
// no IBase keys. Owns the copy's object, which is in no space's tree: Shutdown
// hands it to the first space for deletion, or deletes it when the scene is
// being taken down and there is no first space any more (never from the
// destructor, when the space may be gone). The camera is held by handle.
// Nothing moves while the component is inactive (the game is paused).
#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {
class Renderable;
class Space;
class TransformComp;
}  // namespace ZEK

class Scroller : public ZEK::Behavior {
  ZEK_TYPE(Scroller, ZEK::Behavior)

 public:
  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Makes the central picture's copy; clears the three scrolling forge flags.
  void OnLevelStart() override;
  void Update() override;
  // Clears ForgeNothingAffordable, ForgeScrollEnding and ForgeScrollStarted; releases the copy.
  void Shutdown() override;
  void Inspect() override;

  bool startingPicture = false;  // "Starting_bg"
  bool centralPicture = false;   // "central_bg"
  bool endingPicture = false;    // "ending_bg"
  float ramp = 0.0f;             // speed ramp parameter
  float y = 0.0f;                // current and initial world y of the owner
  float startY = 0.0f;
  float copyY = 0.0f;  // current and initial world y of the copy
  float copyStartY = 0.0f;
  ZEK::ObjectHandle copy;    // "secondBG" (central picture only)
  ZEK::ObjectHandle camera;  // "camera1", with its CameraController
  bool shakeDone = false;
  float shakeTime = 0.0f;
  ZEK::TransformComp* transform = nullptr;  // own
  ZEK::Renderable* picture = nullptr;       // own

 private:
  void MakeCopy();
  // Moves drawable in space's render list to right after the own picture.
  void DrawWithPicture(ZEK::Space* space, ZEK::Renderable* drawable);
  void ReleaseCopy();
  void ScrollCentral();
  // The ending picture rises into place, then opens the way out and shakes the camera.
  void Arrive();
};
