#pragma once
// The one event pump's source: SDL events translated into plain records that
// the engine routes to the window side and to Input. Keys arrive as Windows
// virtual-key codes (KeyTable.h), gamepad buttons and hats in the raw pad
// layout of Gamepad.h, whether the pad is read as a game controller or as a
// bare joystick. Events of no interest come out as Other.
namespace ZEK {

enum class PlatformEventKind {
  Other,
  Quit,     // the user closed the window or the session ends
  Resized,  // a, b = new client size
  FocusGained,
  FocusLost,
  KeyDown,    // a = virtual-key code (0 when unmapped), b = 1 for an auto-repeat
  KeyUp,      // a = virtual-key code
  MouseDown,  // a = 0 left, 1 right, 2 middle
  MouseUp,
  Wheel,          // wheel = notches, positive away from the user
  PadButtonDown,  // a = raw button index, b = instance id
  PadButtonUp,
  PadHat,      // a = hat bits (1 up, 2 right, 4 down, 8 left), b = instance id
  PadAdded,    // a = device index
  PadRemoved,  // b = instance id
};

struct PlatformEvent {
  PlatformEventKind kind = PlatformEventKind::Other;
  int a = 0;
  int b = 0;
  float wheel = 0.0f;
};

// Takes the next event off SDL's queue; false when the queue is empty.
bool PollPlatformEvent(PlatformEvent& out);

}  // namespace ZEK
