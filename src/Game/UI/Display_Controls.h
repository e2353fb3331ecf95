#pragma once
// A picture of the controls that follows the input device in use: the
// gamepad picture after gamepad activity, the keyboard picture after mouse
// motion or a key press (the keyboard wins in a frame with both). Only the
// drawn texture changes; the texture name stays the level file's. The
// textures are looked up, not loaded. Without a Renderable it does nothing.
// No JSON keys of its own; owns nothing.
#include "Engine/Logic/Behavior.h"

namespace ZEK {
class Renderable;
}

class Display_Controls : public ZEK::Behavior {
  ZEK_TYPE(Display_Controls, ZEK::Behavior)

 public:
  static constexpr const char* kGamepadPicture = ".\\data\\Images\\controller_controlls_tutorial.png";
  static constexpr const char* kKeyboardPicture = ".\\data\\Images\\keyboard_controlls_tutorial.png";

  // Takes the own Renderable.
  void OnLevelStart() override;
  void Update() override;
  void Inspect() override;

  ZEK::Renderable* picture = nullptr;  // own
};
