/*
 * Takes one SDL event at a time off the queue and turns it into a flat PlatformEvent, so callers
 * need no SDL types. PollPlatformEvent hands the event to Translate, which picks a helper by event
 * type, and each helper packs its numbers through Make. A pad opened as a controller reports
 * through controller events, and its bare joystick twins are turned into Other so that a press
 * counts once. The translation keeps no state of its own; only the d-pad is read back from SDL.
 */
#include "Platform/PlatformEvents.h"

#include <SDL2/SDL.h>

#include "Platform/Gamepad.h"
#include "Platform/KeyTable.h"

namespace ZEK {
namespace {

using Kind = PlatformEventKind;

PlatformEvent Make(Kind kind, int a = 0, int b = 0) {
  PlatformEvent e;
  e.kind = kind;
  e.a = a;
  e.b = b;
  return e;
}

PlatformEvent FromWindowEvent(const SDL_WindowEvent& w) {
  switch (w.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Make(Kind::Resized, w.data1, w.data2);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Make(Kind::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return Make(Kind::FocusLost);
    case SDL_WINDOWEVENT_CLOSE:
      return Make(Kind::Quit);
    default:
      return Make(Kind::Other);
  }
}

PlatformEvent FromMouseButton(const SDL_MouseButtonEvent& m, bool down) {
  int button = -1;
  if (m.button == SDL_BUTTON_LEFT) button = 0;
  if (m.button == SDL_BUTTON_RIGHT) button = 1;
  if (m.button == SDL_BUTTON_MIDDLE) button = 2;
  // Extra buttons, such as the side buttons, keep -1 and are dropped here.
  if (button < 0) return Make(Kind::Other);
  return Make(down ? Kind::MouseDown : Kind::MouseUp, button);
}

PlatformEvent FromWheel(const SDL_MouseWheelEvent& m) {
  PlatformEvent e = Make(Kind::Wheel);
  e.wheel = m.preciseY;
  // A flipped wheel reports its sign reversed, so negating keeps positive as away from the user.
  if (m.direction == SDL_MOUSEWHEEL_FLIPPED) e.wheel = -e.wheel;
  return e;
}

// The d-pad of a controller, composed into hat bits.
int ControllerHat(SDL_JoystickID id) {
  // Asks for all four directions instead of using the one that changed, because a hat event
  // carries the whole state: up and right held together give 1 | 2 = 3. The loop relies on SDL
  // numbering the four d-pad buttons consecutively.
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(id);
  if (!pad) return 0;
  int bits = 0;
  for (int b = SDL_CONTROLLER_BUTTON_DPAD_UP; b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT; ++b)
    if (SDL_GameControllerGetButton(pad, static_cast<SDL_GameControllerButton>(b))) bits |= ControllerButtonToHatBit(b);
  return bits;
}

PlatformEvent FromControllerButton(const SDL_ControllerButtonEvent& c, bool down) {
  const int raw = ControllerButtonToRaw(c.button);
  if (raw >= 0) return Make(down ? Kind::PadButtonDown : Kind::PadButtonUp, raw, c.which);
  // Press and release both end here; the hat bits read back tell them apart.
  if (ControllerButtonToHatBit(c.button)) return Make(Kind::PadHat, ControllerHat(c.which), c.which);
  return Make(Kind::Other);
}

PlatformEvent FromJoyButton(const SDL_JoyButtonEvent& j, bool down) {
  if (IsOpenAsController(j.which)) return Make(Kind::Other);  // its controller event carries it
  return Make(down ? Kind::PadButtonDown : Kind::PadButtonUp, j.button, j.which);
}

PlatformEvent FromJoyHat(const SDL_JoyHatEvent& j) {
  // Only the first hat of a bare joystick is passed on.
  if (IsOpenAsController(j.which) || j.hat != 0) return Make(Kind::Other);
  return Make(Kind::PadHat, j.value, j.which);
}

PlatformEvent Translate(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return Make(Kind::Quit);
    case SDL_WINDOWEVENT:
      return FromWindowEvent(e.window);
    case SDL_KEYDOWN:
      return Make(Kind::KeyDown, ScancodeToVirtualKey(e.key.keysym.scancode), e.key.repeat ? 1 : 0);
    case SDL_KEYUP:
      return Make(Kind::KeyUp, ScancodeToVirtualKey(e.key.keysym.scancode));
    case SDL_MOUSEBUTTONDOWN:
      return FromMouseButton(e.button, true);
    case SDL_MOUSEBUTTONUP:
      return FromMouseButton(e.button, false);
    case SDL_MOUSEWHEEL:
      return FromWheel(e.wheel);
    case SDL_JOYBUTTONDOWN:
      return FromJoyButton(e.jbutton, true);
    case SDL_JOYBUTTONUP:
      return FromJoyButton(e.jbutton, false);
    case SDL_JOYHATMOTION:
      return FromJoyHat(e.jhat);
    case SDL_CONTROLLERBUTTONDOWN:
      return FromControllerButton(e.cbutton, true);
    case SDL_CONTROLLERBUTTONUP:
      return FromControllerButton(e.cbutton, false);
    case SDL_JOYDEVICEADDED:
      return Make(Kind::PadAdded, e.jdevice.which);
    case SDL_JOYDEVICEREMOVED:
      // SDL gives an instance id on removal but a device index on arrival, hence the different
      // fields.
      return Make(Kind::PadRemoved, 0, e.jdevice.which);
    default:
      return Make(Kind::Other);
  }
}

}  // namespace

bool PollPlatformEvent(PlatformEvent& out) {
  SDL_Event event;
  if (!SDL_PollEvent(&event)) return false;
  out = Translate(event);
  return true;
}

}  // namespace ZEK
