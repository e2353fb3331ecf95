#pragma once
// The menu buttons' manager: a plain object (no IBase) reached through a
// static pointer, created on first Get and freed by Free (the run loop's
// shutdown). It refers to its buttons, never owns them: a button takes itself
// out with RemoveButton when it shuts down or is deleted, and a level change
// empties the list with Clear. Update, run by the level manager once per frame
// for every space with cameras (in scene order, with the space's first camera),
// decides between mouse and gamepad mode and lets every button of the camera's
// space raise its events. Handlers may add, remove or destroy buttons during
// Update: a button that left the list meanwhile is skipped, one that joined
// waits for the next frame.
#include <vector>

namespace ZEK {

class Camera;
class Input;
class UI_Button;

// A gamepad button or hat direction pressed this frame, or a stick outside its dead zone.
bool GamepadActivity(const Input& input);
// The cursor moved since the previous frame, or a keyboard key was pressed this frame.
bool PointerActivity(const Input& input);

class ButtonManager {
 public:
  static ButtonManager* Get();   // creates it when absent
  static ButtonManager* Peek();  // null when absent
  static void Free();            // the button list, then the manager

  // Appends button unless it is listed already.
  void AddButton(UI_Button* button);
  // Takes every entry of button out of the list (and out of the current button).
  void RemoveButton(const UI_Button* button);
  bool IsListed(const UI_Button* button) const;
  // A level change: no current button, no buttons.
  void Clear();
  // The mode decision (gamepad activity, then pointer activity, which wins), then
  // UI_Button::UpdateState of every button in list order with camera.
  void Update(Camera* camera);

  UI_Button* currentButton = nullptr;  // the gamepad's selection; written by the menu behaviours
  bool mouseMode = true;               // false: joystick mode
  bool hoverReset = true;              // false from a return to mouse mode until the next button update
  std::vector<UI_Button*> buttons;

 private:
  void DecideMode(const Input& input);
};

}  // namespace ZEK
