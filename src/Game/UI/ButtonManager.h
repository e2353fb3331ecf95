#pragma once
// The menu buttons' manager: a plain object (no IBase) reached through a
// static pointer, created on first Get and freed by Free (the run loop's
// shutdown). It refers to its buttons, never owns them: a button takes itself
// out with RemoveButton when it shuts down, and a level change empties the
// list with Clear. Update, run by the level manager once per frame for every
// space with cameras, decides between mouse and gamepad mode and lets every
// button of the camera's space raise its events.
#include <vector>

namespace ZEK {

class Camera;
class UI_Button;

class ButtonManager {
 public:
  static ButtonManager* Get();   // creates it when absent
  static ButtonManager* Peek();  // null when absent
  static void Free();            // the button list, then the manager

  void AddButton(UI_Button* button);
  // Takes every entry of button out of the list (and out of the current button).
  void RemoveButton(const UI_Button* button);
  // A level change: no current button, no buttons.
  void Clear();
  // The mode decision (joystick activity, then mouse activity, which wins), then
  // UI_Button::UpdateState of every button in list order with camera.
  void Update(Camera* camera);

  UI_Button* currentButton = nullptr;  // the gamepad's selection; written by the menu behaviours
  bool mouseMode = true;               // false: joystick mode
  bool hoverReset = true;              // false from a return to mouse mode until the next button update
  std::vector<UI_Button*> buttons;
};

}  // namespace ZEK
