/*
 * Turns a scancode into a key code by one array lookup. The array is filled once, from arithmetic
 * runs for letters, digits, function keys and keypad digits and from a list of pairs for the rest,
 * and is only read afterwards. Slots nobody fills stay 0, which is also the answer for a scancode
 * outside the array.
 */
#include "Platform/KeyTable.h"

#include <SDL2/SDL_scancode.h>

#include <array>

namespace ZEK {
namespace {

struct Entry {
  SDL_Scancode scancode;
  int vk;
};

// Keys with no regular run. Rows may share a code (Return and keypad Enter both give 13), so the
// mapping cannot be inverted. Codes must fit a byte; the largest here is 0xE2, 226.
constexpr Entry kNamed[] = {
    {SDL_SCANCODE_BACKSPACE, 8},
    {SDL_SCANCODE_TAB, 9},
    {SDL_SCANCODE_RETURN, 13},
    {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_LSHIFT, 16},
    {SDL_SCANCODE_RSHIFT, 16},
    {SDL_SCANCODE_LCTRL, 17},
    {SDL_SCANCODE_RCTRL, 17},
    {SDL_SCANCODE_LALT, 18},
    {SDL_SCANCODE_RALT, 18},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, 27},
    {SDL_SCANCODE_SPACE, 32},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, 37},
    {SDL_SCANCODE_UP, 38},
    {SDL_SCANCODE_RIGHT, 39},
    {SDL_SCANCODE_DOWN, 40},
    {SDL_SCANCODE_PRINTSCREEN, 44},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_LGUI, 91},
    {SDL_SCANCODE_RGUI, 92},
    {SDL_SCANCODE_APPLICATION, 93},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_EQUALS, 0xBB},
    {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},
    {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},
    {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},
    {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},
    {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

std::array<unsigned char, SDL_NUM_SCANCODES> BuildTable() {
  std::array<unsigned char, SDL_NUM_SCANCODES> table{};
  for (int i = 0; i < 26; ++i) table[SDL_SCANCODE_A + i] = static_cast<unsigned char>('A' + i);
  // SDL orders the digit row 1..9, 0.
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_1 + i] = static_cast<unsigned char>('1' + i);
  // Set apart because '0' comes before '1' in the codes: a tenth loop step would store '1' + 9 =
  // 58.
  table[SDL_SCANCODE_0] = '0';
  // F4 is i = 3, giving 115. SDL numbers F13 onwards elsewhere, so the run stops at F12.
  for (int i = 0; i < 12; ++i) table[SDL_SCANCODE_F1 + i] = static_cast<unsigned char>(112 + i);
  for (int i = 0; i < 9; ++i) table[SDL_SCANCODE_KP_1 + i] = static_cast<unsigned char>(97 + i);
  // Again outside the run: 97 + 9 would be 106, the keypad multiply code.
  table[SDL_SCANCODE_KP_0] = 96;
  // Runs last, so a pair overrides a run that filled the same slot.
  for (const Entry& e : kNamed) table[e.scancode] = static_cast<unsigned char>(e.vk);
  return table;
}

}  // namespace

int ScancodeToVirtualKey(int scancode) {
  static const auto table = BuildTable();
  // The bounds check comes first because the array's operator[] does none.
  if (scancode < 0 || scancode >= static_cast<int>(table.size())) return 0;
  return table[scancode];
}

}  // namespace ZEK
