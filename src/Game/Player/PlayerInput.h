#pragma once
// The player's controls as the player's states and its animation controller
// read them from this frame's Input: pressed means down since this frame,
// held means down. Keyboard and gamepad (raw layout: 0 A, 1 B, 2 X) together.
#include "Engine/Core/Input.h"
#include "Platform/KeyTable.h"

namespace PlayerInput {

constexpr int kKeySpace = 32;
constexpr int kPadAttack = 0, kPadDodge = 1, kPadCrossbow = 2;

inline bool KeyPressed(int key) { return ZEK::Input::Get()->keys[key] == 2; }
inline bool KeyHeld(int key) { return ZEK::Input::Get()->keys[key] != 0; }
inline bool PadPressed(int button) { return ZEK::Input::Get()->joyButtons[button] == 2; }
inline bool PadHeld(int button) { return ZEK::Input::Get()->joyButtons[button] != 0; }

inline bool AttackPressed() { return KeyPressed(kKeySpace) || PadPressed(kPadAttack); }
inline bool AttackHeld() { return KeyHeld(kKeySpace) || PadHeld(kPadAttack); }
inline bool CrossbowPressed() { return KeyPressed('E') || PadPressed(kPadCrossbow); }
inline bool DodgePressed() { return KeyPressed(ZEK::kVkShift) || PadPressed(kPadDodge); }
inline bool DodgeHeld() { return KeyHeld(ZEK::kVkShift) || PadHeld(kPadDodge); }

// -1, 0 or 1 (keys A/D and W/S, else the left stick).
inline float Horizontal() { return ZEK::Input::Get()->DigitalAxis("Horizontal"); }
inline float Vertical() { return ZEK::Input::Get()->DigitalAxis("Vertical"); }
inline bool Moving() { return Horizontal() != 0.0f || Vertical() != 0.0f; }

}  // namespace PlayerInput
