#pragma once
// One open gamepad in the raw layout the game was written for: buttons 0-9 =
// A, B, X, Y, LB, RB, Back, Start, LS, RS; axes 0-5 = LX, LY, LT, RX, RY, RT
// with the triggers resting at -32768; hat 0 = the d-pad (1 up, 2 right,
// 4 down, 8 left). A device SDL has a controller mapping for is read through
// SDL_GameController and re-presented in that layout; any other device is read
// as a bare joystick, its own indices taken as the layout. The handle is owned
// here and closed by Close or the destructor.
#include <cstdint>

typedef struct _SDL_Joystick SDL_Joystick;
typedef struct _SDL_GameController SDL_GameController;

namespace ZEK {

constexpr int kPadButtons = 10;
constexpr int kPadAxes = 6;

int NumGamepadDevices();
// Turns joystick and controller events on (hot-plugging and buttons arrive as events).
void EnableGamepadEvents();

class Gamepad {
 public:
  Gamepad() = default;
  Gamepad(const Gamepad&) = delete;
  Gamepad& operator=(const Gamepad&) = delete;
  ~Gamepad() { Close(); }

  // Opens the device at index (closing any open one); false when it cannot.
  bool Open(int deviceIndex);
  void Close();
  bool IsOpen() const { return joystick != nullptr; }
  bool IsController() const { return controller != nullptr; }
  // SDL's instance id of the open device, -1 when none is open.
  std::int32_t InstanceId() const;

  // Raw-layout axis value, -32768..32767; 0 for a stick and -32768 for a trigger when closed.
  int Axis(int axis) const;

 private:
  SDL_Joystick* joystick = nullptr;
  SDL_GameController* controller = nullptr;
};

// Raw-layout button index of an SDL controller button, -1 when the layout has none (d-pad, guide).
int ControllerButtonToRaw(int sdlButton);
// Hat bit of an SDL controller d-pad button, 0 for any other button.
int ControllerButtonToHatBit(int sdlButton);
// Whether the joystick with this instance id is open as a game controller (its joystick events
// are then duplicates of its controller events).
bool IsOpenAsController(std::int32_t instanceId);

}  // namespace ZEK
