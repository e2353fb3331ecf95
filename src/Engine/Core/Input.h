#pragma once
// Keyboard, mouse and one gamepad for the current frame. The window side
// writes raw 1/0 values into the key and mouse arrays; HandleEvent writes the
// gamepad's buttons and hat and follows hot-plugging. Update, once per frame
// after the pump, turns every array into edge states (0 up, 2 down since this
// frame, 1 held), measures the cursor from the client-area centre with y up,
// and fills the held and pressed key lists and the two pressed flags. Readers
// read the fields directly. A registry singleton; the open pad is closed by
// Shutdown or the destructor.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Engine/IBase.h"
#include "Platform/Gamepad.h"

namespace ZEK {

struct PlatformEvent;

class Input : public IBase {
  ZEK_TYPE(Input, IBase)

 public:
  static constexpr int kKeys = 256;
  static constexpr int kHats = 4;  // up, down, left, right
  static constexpr int kMouseButtons = 3;
  static constexpr int kStickDeadZone = 3200;       // AnalogAxis
  static constexpr int kDigitalThreshold = 6200;    // DigitalAxis sticks
  static constexpr int kTriggerThreshold = -31000;  // DigitalAxis triggers

  static Input* Get();

  virtual bool Initialize();
  virtual void Update();
  virtual void Shutdown();
  // Drains the event queue through the one pump.
  void PollEvents();
  // The gamepad's share of the pump: buttons, hat, hot-plugging.
  void HandleEvent(const PlatformEvent& event);
  // Focus loss: nothing stays down that the window will not hear released.
  void ClearKeysAndMouse();
  // Update's key step: the raw values of keys, mouse buttons, pad buttons and hat become
  // edge states and the held and pressed lists and flags are refilled (tests drive it alone).
  void StepStates();
  // Update's cursor step for a cursor at client pixel (cx, cy) of a width by height client area.
  void SetCursorFromClient(int cx, int cy, int width, int height);

  bool IsMouseButtonDown(int button) const;
  float AnalogAxis(const std::string& name) const;
  float DigitalAxis(const std::string& name) const;
  bool HasJoystick() const { return gamepad.IsOpen(); }

  std::uint8_t joyButtons[kPadButtons] = {};
  std::uint8_t joyButtonsPrev[kPadButtons] = {};
  std::uint8_t hats[kHats] = {};
  std::uint8_t hatsPrev[kHats] = {};
  std::uint8_t keys[kKeys] = {};
  std::uint8_t keysPrev[kKeys] = {};
  std::uint8_t mouseButtons[kMouseButtons] = {};
  std::uint8_t mouseButtonsPrev[kMouseButtons] = {};
  float wheel = 0.0f;
  float cursorX = 0.0f, cursorY = 0.0f;
  float prevCursorX = 0.0f, prevCursorY = 0.0f;
  float cursorDeltaX = 0.0f, cursorDeltaY = 0.0f;
  bool cursorInside = false;
  Gamepad gamepad;
  // Where Update reads the pointer (client pixels from the top-left corner, y down); empty
  // asks the platform. Harnesses without a window place the cursor through it.
  std::function<void(int& x, int& y)> cursorSource;
  bool anyKeyPressed = false;
  bool anyJoystickPressed = false;
  std::vector<std::uint8_t> heldKeys;
  std::vector<std::uint8_t> pressedKeys;

 private:
  void UpdateEdges();
  void SetHat(int bits);
  float ReadAxis(int axis, bool negate) const;
  float ReadDigital(int axis, bool negate) const;
  float ReadTrigger(int axis, bool digital) const;
};

// One edge step: 0 stays 0 (previous 0); non-zero after 0 becomes 2; non-zero after non-zero 1.
// Returns true when the state became 2.
bool StepEdgeState(std::uint8_t& state, std::uint8_t& previous);

}  // namespace ZEK
