/*
 * Opens an SDL device as a game controller when a mapping exists, else as a plain joystick, and
 * reads its axes on request. Buttons are not polled here: the free functions at the end translate
 * SDL's controller button numbers into the raw layout's buttons and hat bits. A non-null joystick
 * pointer means open, and a non-null controller pointer selects the mapped reading.
 */
#include "Platform/Gamepad.h"

#include <SDL2/SDL.h>

namespace ZEK {
namespace {

// Indexed by raw axis number; the triggers sit at 2 and 5, which IsTrigger relies on.
constexpr SDL_GameControllerAxis kControllerAxes[kPadAxes] = {
    SDL_CONTROLLER_AXIS_LEFTX,  SDL_CONTROLLER_AXIS_LEFTY,  SDL_CONTROLLER_AXIS_TRIGGERLEFT,
    SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
};

bool IsTrigger(int axis) { return axis == 2 || axis == 5; }

}  // namespace

int NumGamepadDevices() { return SDL_NumJoysticks(); }

void EnableGamepadEvents() {
  SDL_JoystickEventState(SDL_ENABLE);
  SDL_GameControllerEventState(SDL_ENABLE);
}

bool Gamepad::Open(int deviceIndex) {
  // Besides releasing the old handle, this nulls both pointers, which the fallback test below
  // depends on.
  Close();
  if (SDL_IsGameController(deviceIndex)) {
    controller = SDL_GameControllerOpen(deviceIndex);
    // This joystick belongs to the controller, so Close closes the controller alone.
    if (controller) joystick = SDL_GameControllerGetJoystick(controller);
  }
  // Also reached when a mapped device fails to open as a controller.
  if (!joystick) joystick = SDL_JoystickOpen(deviceIndex);
  return joystick != nullptr;
}

void Gamepad::Close() {
  if (controller) {
    SDL_GameControllerClose(controller);
  } else if (joystick) {
    SDL_JoystickClose(joystick);
  }
  controller = nullptr;
  joystick = nullptr;
}

std::int32_t Gamepad::InstanceId() const { return joystick ? SDL_JoystickInstanceID(joystick) : -1; }

int Gamepad::Axis(int axis) const {
  if (axis < 0 || axis >= kPadAxes) return 0;
  if (!joystick) return IsTrigger(axis) ? -32768 : 0;
  if (controller) {
    // For a trigger, 0 maps to -32768, 16384 to 0 and 32767 to 32767. The largest product, 32767 *
    // 65535, still fits a 32-bit int.
    const int v = SDL_GameControllerGetAxis(controller, kControllerAxes[axis]);
    // SDL reports triggers as 0..32767; the raw layout rests them at -32768.
    return IsTrigger(axis) ? v * 65535 / 32767 - 32768 : v;
  }
  // A joystick with fewer axes reports the missing ones at rest.
  if (axis >= SDL_JoystickNumAxes(joystick)) return IsTrigger(axis) ? -32768 : 0;
  return SDL_JoystickGetAxis(joystick, axis);
}

// The "none" answer is -1 because 0 is already the A button.
int ControllerButtonToRaw(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A:
      return 0;
    case SDL_CONTROLLER_BUTTON_B:
      return 1;
    case SDL_CONTROLLER_BUTTON_X:
      return 2;
    case SDL_CONTROLLER_BUTTON_Y:
      return 3;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return 4;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return 5;
    case SDL_CONTROLLER_BUTTON_BACK:
      return 6;
    case SDL_CONTROLLER_BUTTON_START:
      return 7;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return 8;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return 9;
    default:
      return -1;
  }
}

int ControllerButtonToHatBit(int sdlButton) {
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return SDL_HAT_UP;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return SDL_HAT_RIGHT;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return SDL_HAT_DOWN;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return SDL_HAT_LEFT;
    default:
      return 0;
  }
}

bool IsOpenAsController(std::int32_t instanceId) { return SDL_GameControllerFromInstanceID(instanceId) != nullptr; }

}  // namespace ZEK
