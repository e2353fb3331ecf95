#pragma once
// SDL scancodes to Windows virtual-key codes, the numbers the engine keeps its
// key states under ('A' 65, Space 32, Escape 27, F4 115, ...). Both Shift keys
// give 16 (VK_SHIFT), both Ctrl keys 17 (VK_CONTROL), both Alt keys 18
// (VK_MENU; the window side stores that one in slot 10). Unmapped scancodes give 0.
namespace ZEK {

constexpr int kVkShift = 16;
constexpr int kVkControl = 17;
constexpr int kVkMenu = 18;
constexpr int kVkCapital = 20;
constexpr int kVkF4 = 115;

int ScancodeToVirtualKey(int scancode);

}  // namespace ZEK
