#pragma once
// The menu buttons' manager: a plain object (no IBase) reached through a
// static pointer, created on first Get and freed by Free (the run loop's
// shutdown). It refers to its buttons, never owns them: a button takes itself
// out with RemoveButton when it shuts down, and a level change empties the
// list with Clear. Update, which drives hover and gamepad selection, comes
// with the menus.
#include <vector>

namespace ZEK {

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

  UI_Button* currentButton = nullptr;
  bool mouseMode = true;
  bool hoverReset = true;
  std::vector<UI_Button*> buttons;
};

}  // namespace ZEK
