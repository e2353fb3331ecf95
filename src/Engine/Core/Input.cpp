/*
 * Turns raw device values into per-frame edge states and answers axis queries from them. Each
 * Update pumps events, places the cursor, settles the wheel and then steps the button arrays in
 * place, so the same arrays carry the writers' raw 1 or 0 and the readers' 2 or 1. The axis
 * readers combine those keys with live gamepad values.
 */
#include "Engine/Core/Input.h"

#include <algorithm>
#include <cstring>

#include "Engine/Core/EventPump.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Window.h"
#include "Engine/SingletonRegistry.h"
#include "Platform/GLWindow.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {

Input* Input::Get() { return RegistrySingleton<Input>(); }

// A key held over three steps goes from raw 1 to 2, then 1, then 1. Previous keeps the last
// stepped value, so a writer storing 1 again during a hold starts no new press. A press and
// release between two steps leaves 0 and is not seen.
bool StepEdgeState(std::uint8_t& state, std::uint8_t& previous) {
  if (state == 0) {
    previous = 0;
    return false;
  }
  const bool pressed = previous == 0;
  state = previous = pressed ? 2 : 1;
  return pressed;
}

bool Input::Initialize() {
  std::memset(joyButtons, 0, sizeof joyButtons);
  std::memset(joyButtonsPrev, 0, sizeof joyButtonsPrev);
  std::memset(hats, 0, sizeof hats);
  std::memset(hatsPrev, 0, sizeof hatsPrev);
  ClearKeysAndMouse();
  wheel = 0.0f;
  anyKeyPressed = anyJoystickPressed = false;
  heldKeys.clear();
  pressedKeys.clear();
  EnableGamepadEvents();
  // Having no pad is not a failure; one plugged in later is opened by the PadAdded event.
  if (!gamepad.IsOpen() && NumGamepadDevices() > 0) gamepad.Open(0);
  return true;
}

void Input::Shutdown() { gamepad.Close(); }

void Input::PollEvents() { PumpEvents(); }

void Input::Update() {
  // The pump must come before StepStates, or this frame's pad changes would show one frame late.
  PollEvents();
  int cx = 0, cy = 0;
  if (cursorSource)
    cursorSource(cx, cy);
  else
    GetCursorInClient(cx, cy);
  const Window* window = Window::Peek();
  SetCursorFromClient(cx, cy, window ? window->clientWidth : 0, window ? window->clientHeight : 0);
  // The pending flag lets a fresh wheel value survive one Update; the next Update without a new
  // flag zeroes it.
  if (MouseWheelPending)
    MouseWheelPending = false;
  else
    wheel = 0.0f;
  StepStates();
}

void Input::StepStates() {
  heldKeys.clear();
  pressedKeys.clear();
  anyKeyPressed = anyJoystickPressed = false;
  UpdateEdges();
}

void Input::UpdateEdges() {
  for (int i = 0; i < kPadButtons; ++i)
    if (StepEdgeState(joyButtons[i], joyButtonsPrev[i])) anyJoystickPressed = true;
  for (int i = 0; i < kHats; ++i)
    if (StepEdgeState(hats[i], hatsPrev[i])) anyJoystickPressed = true;
  for (int i = 0; i < kKeys; ++i) {
    // A newly pressed key lands in both lists, each in ascending key code.
    if (keys[i] != 0) heldKeys.push_back(static_cast<std::uint8_t>(i));
    if (StepEdgeState(keys[i], keysPrev[i])) {
      anyKeyPressed = true;
      pressedKeys.push_back(static_cast<std::uint8_t>(i));
    }
  }
  // The result is dropped, so a mouse click does not set anyKeyPressed.
  for (int i = 0; i < kMouseButtons; ++i) StepEdgeState(mouseButtons[i], mouseButtonsPrev[i]);
}

void Input::SetCursorFromClient(int cx, int cy, int width, int height) {
  prevCursorX = cursorX;
  prevCursorY = cursorY;
  // Both far edges count as inside: in a width of 1280, cx 1280 still does.
  cursorInside = cx >= 0 && cx <= width && cy >= 0 && cy <= height;
  // In a 1280 by 720 area, pixel (0, 0) becomes (-640, 360) and (640, 360) becomes (0, 0).
  cursorX = static_cast<float>(cx) - static_cast<float>(width) * 0.5f;
  cursorY = static_cast<float>(height) * 0.5f - static_cast<float>(cy);
  // The delta is previous minus current, so a move from x 0 to x 10 gives -10.
  cursorDeltaX = prevCursorX - cursorX;
  cursorDeltaY = prevCursorY - cursorY;
}

// The previous states go too, so a key written as 1 after this counts as a new press.
void Input::ClearKeysAndMouse() {
  std::memset(keys, 0, sizeof keys);
  std::memset(keysPrev, 0, sizeof keysPrev);
  std::memset(mouseButtons, 0, sizeof mouseButtons);
  std::memset(mouseButtonsPrev, 0, sizeof mouseButtonsPrev);
}

// A single direction is added to those already set, and only 0 clears them.
void Input::SetHat(int bits) {
  switch (bits) {
    case 0:
      std::memset(hats, 0, sizeof hats);
      break;
    case 1:
      hats[0] = 1;
      break;  // up
    case 4:
      hats[1] = 1;
      break;  // down
    case 8:
      hats[2] = 1;
      break;  // left
    case 2:
      hats[3] = 1;
      break;  // right
    default:
      break;  // diagonals leave the directions as they are
  }
}

void Input::HandleEvent(const PlatformEvent& event) {
  // The instance id filters out other pads. It is taken before the switch because PadRemoved
  // closes the pad.
  const bool ours = gamepad.IsOpen() && event.b == gamepad.InstanceId();
  switch (event.kind) {
    case PlatformEventKind::KeyDown:
      LogLine("Key press detected");
      break;
    case PlatformEventKind::KeyUp:
      LogLine("Key release detected");
      break;
    case PlatformEventKind::PadButtonDown:
    case PlatformEventKind::PadButtonUp:
      if (ours && event.a >= 0 && event.a < kPadButtons)
        joyButtons[event.a] = event.kind == PlatformEventKind::PadButtonDown ? 1 : 0;
      break;
    case PlatformEventKind::PadHat:
      if (ours) SetHat(event.a);
      break;
    case PlatformEventKind::PadAdded:
      // One pad at a time; this also skips the start-up event of the pad opened by Initialize.
      if (!gamepad.IsOpen()) gamepad.Open(event.a);
      break;
    case PlatformEventKind::PadRemoved:
      if (ours) {
        gamepad.Close();
        // Nothing of a pad that is gone stays held.
        std::memset(joyButtons, 0, sizeof joyButtons);
        std::memset(hats, 0, sizeof hats);
      }
      break;
    default:
      break;
  }
}

bool Input::IsMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouseButtons[button] != 0;
}

float Input::ReadAxis(int axis, bool negate) const {
  if (!gamepad.IsOpen()) return 0.0f;
  const int v = gamepad.Axis(axis);
  // Values outside the dead zone are not rescaled: 3199 gives 0, while 3200 gives about 0.098.
  if (v > -kStickDeadZone && v < kStickDeadZone) return 0.0f;
  // The clamp is for -32768, which would otherwise come out slightly below -1.
  const float value = std::clamp(static_cast<float>(v) / 32767.0f, -1.0f, 1.0f);
  return negate ? -value : value;
}

float Input::ReadDigital(int axis, bool negate) const {
  if (!gamepad.IsOpen()) return 0.0f;
  const int v = gamepad.Axis(axis);
  const float sign = negate ? -1.0f : 1.0f;
  // The threshold itself still reads as 0: 6200 gives 0 and 6201 gives the full sign.
  if (v > kDigitalThreshold) return sign;
  if (v < -kDigitalThreshold) return -sign;
  return 0.0f;
}

float Input::ReadTrigger(int axis, bool digital) const {
  // Without a pad a trigger reads -1, the same value a digital trigger gives below its threshold,
  // not 0.
  if (!gamepad.IsOpen()) return -1.0f;
  if (!digital) return ReadAxis(axis, false);
  return gamepad.Axis(axis) >= kTriggerThreshold ? 1.0f : -1.0f;
}

float Input::AnalogAxis(const std::string& name) const {
  if (name == "Horizontal") return ReadAxis(0, false);
  if (name == "Vertical") return ReadAxis(1, true);
  if (name == "RightHorizontal") return ReadAxis(3, false);
  if (name == "RightVertical") return ReadAxis(4, true);
  if (name == "LeftTrigger") return ReadTrigger(2, false);
  if (name == "RightTrigger") return ReadTrigger(5, false);
  return 0.0f;
}

float Input::DigitalAxis(const std::string& name) const {
  if (name == "Horizontal") {
    // Keys win over the pad, and A wins over D when both are down, as W does over S below.
    if (keys['A']) return -1.0f;
    if (keys['D']) return 1.0f;
    return ReadDigital(0, false);
  }
  if (name == "Vertical") {
    if (keys['W']) return 1.0f;
    if (keys['S']) return -1.0f;
    return ReadDigital(1, true);
  }
  if (name == "RightHorizontal") return ReadDigital(3, false);
  if (name == "RightVertical") return ReadDigital(4, true);
  if (name == "LeftTrigger") return ReadTrigger(2, true);
  if (name == "RightTrigger") return ReadTrigger(5, true);
  // An unknown name falls back to the horizontal stick here, whereas AnalogAxis returns 0.
  return ReadDigital(0, false);
}

}  // namespace ZEK
