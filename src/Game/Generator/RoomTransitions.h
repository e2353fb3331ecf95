#pragma once
// The screen wipe that covers the player's move from one room to the next.
// It sits on "New Cam" of the space "HUD", beside four wipe objects of that
// space ("LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"). A door
// starts a wipe (StartWipe); the component then slides the wipe's object at
// "Transition Velocity", switches the player controller off until the wipe has
// passed the middle, puts the player at the target from then on (refreshing
// the current room), and returns the wipe object to its start at the end. In
// level "Boss" it does nothing (the doors move the player directly).
//
// It owns nothing: "New Cam" and the wipe objects are held by handle; a level
// without them never wipes (one line at level start). The player's moves
// refresh only the player's own transforms. JSON: the IBase keys and "Transition Velocity";
// "Offset" is not saved and stays 100.
#include <string>

#include "Engine/Logic/Behavior.h"
#include "Engine/Math/TransformRecord.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/ObjectHandle.h"

class PlayerController;

namespace ZEK {
class TransformComp;
}

class RoomTransitions : public ZEK::Behavior {
  ZEK_TYPE(RoomTransitions, ZEK::Behavior)

 public:
  // The wipes, by the door letter that starts them.
  enum Mode { kNoWipe = 0, kLeftToRight = 1, kRightToLeft = 2, kTopToBottom = 3, kBottomToTop = 4 };

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  // Mode 0; takes "New Cam" and the four wipes (with their start states) and the level name.
  void OnLevelStart() override;
  void Update() override;
  void Inspect() override;

  // A door starts (or replaces) a wipe towards target, the player's arrival point.
  void StartWipe(int wipeMode, const ZEK::Vector3& arrival);

  int mode = kNoWipe;
  bool pastMiddle = false;              // the running wipe has passed its middle (worked out every frame)
  bool roomUpdated = false;             // alternation flag of the current-room update; kept between wipes
  ZEK::Vector3 target;                  // where the player is put
  ZEK::ObjectHandle wipes[4];           // "LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop" of "HUD"
  ZEK::ObjectHandle newCam;             // "New Cam" of "HUD", whose transform bounds the wipes
  ZEK::TransformRecord startStates[4];  // the wipes' local records at level start
  float transitionVelocity = 4.0f;      // "Transition Velocity": world units per second
  float offset = 100.0f;                // "Offset": distance beyond the camera's extent
  std::string levelName;                // the level the component started in

 private:
  void HandOver(PlayerController* player);
  void StepWipe(ZEK::TransformComp& wipe, const ZEK::TransformComp& camera, PlayerController* player);
};
