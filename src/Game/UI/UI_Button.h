#pragma once
// A menu button: turns the mouse or the gamepad into the three button events
// of its object (click, hover enter, hover exit), raised through the
// EventDispatcher for the menu behaviours beside it to hear. The
// ButtonManager lists every started button and runs UpdateState once per
// frame through the first camera of the button's space; the hit test is the
// button's own rectangle (its local position, scale and rotation).
//
// In level data its display name is "UIButton" (GameObject::SetActive enables
// and disables it by that name). A button takes itself out of the manager's
// list when it shuts down or is deleted, so the list never names a deleted
// button. JSON: the IBase keys and "ID" (a number for the level designer,
// -1 when missing).
#include "Engine/Scene/IComp.h"

namespace ZEK {

class Camera;
class TransformComp;

class UI_Button : public IComp {
  ZEK_TYPE(UI_Button, IComp)

 public:
  enum HoverState { HoverNone = 0, HoverInside = 1, HoverLeft = 2, HoverClicked = 3 };

  ~UI_Button() override;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  // Takes the own transform and joins the ButtonManager's list.
  void Start() override;
  // Leaves the ButtonManager's list.
  void Shutdown() override;
  void Inspect() override;

  // Raises this frame's events: only for a button in the camera's space; mouse mode from the
  // hit test, joystick mode from the manager's current button and gamepad button 0.
  void UpdateState(Camera* camera);
  // Sets hoverState and wasInside from the cursor, seen through camera.
  void HitTest(Camera* camera);

  bool wasInside = false;              // the cursor was inside at the last update that raised a hover enter
  bool exitSent = false;               // joystick mode: the one hover exit after losing the selection is raised
  TransformComp* transform = nullptr;  // own
  int hoverState = HoverNone;          // the last hit test
  int id = -1;                         // "ID"; nothing in the game reads it
};

}  // namespace ZEK
