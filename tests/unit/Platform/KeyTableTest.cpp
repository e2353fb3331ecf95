/*
 * Checks the translation from SDL scancodes, which name key positions, to Windows-style
 * virtual-key codes. Several keys may share one code: both shift keys give 16, and Return and
 * keypad Enter give 13, so the translation cannot be reversed.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/KeyTable.h"

namespace ZEK {

TEST(KeyTable, MapsScancodesToVirtualKeys) {
  const std::pair<SDL_Scancode, int> cases[] = {
      {SDL_SCANCODE_A, 65},       {SDL_SCANCODE_Z, 90},        {SDL_SCANCODE_0, 48},        {SDL_SCANCODE_1, 49},
      {SDL_SCANCODE_9, 57},       {SDL_SCANCODE_SPACE, 32},    {SDL_SCANCODE_ESCAPE, 27},   {SDL_SCANCODE_RETURN, 13},
      {SDL_SCANCODE_F1, 112},     {SDL_SCANCODE_F4, 115},      {SDL_SCANCODE_F12, 123},     {SDL_SCANCODE_LSHIFT, 16},
      {SDL_SCANCODE_RSHIFT, 16},  {SDL_SCANCODE_LCTRL, 17},    {SDL_SCANCODE_RCTRL, 17},    {SDL_SCANCODE_LALT, 18},
      {SDL_SCANCODE_RALT, 18},    {SDL_SCANCODE_LEFT, 37},     {SDL_SCANCODE_DOWN, 40},     {SDL_SCANCODE_EQUALS, 0xBB},
      {SDL_SCANCODE_MINUS, 0xBD}, {SDL_SCANCODE_DELETE, 46},   {SDL_SCANCODE_TAB, 9},       {SDL_SCANCODE_BACKSPACE, 8},
      {SDL_SCANCODE_KP_0, 96},    {SDL_SCANCODE_KP_ENTER, 13}, {SDL_SCANCODE_CAPSLOCK, 20},
  };
  for (auto [scancode, vk] : cases) EXPECT_EQ(ScancodeToVirtualKey(scancode), vk) << SDL_GetScancodeName(scancode);
}

// Zero stands for no key. The last two inputs lie just outside the valid range, as
// SDL_NUM_SCANCODES is one past the last index, and must be refused rather than looked up.
TEST(KeyTable, UnmappedAndOutOfRangeGiveZero) {
  EXPECT_EQ(ScancodeToVirtualKey(SDL_SCANCODE_UNKNOWN), 0);
  EXPECT_EQ(ScancodeToVirtualKey(SDL_SCANCODE_MUTE), 0);
  EXPECT_EQ(ScancodeToVirtualKey(-1), 0);
  EXPECT_EQ(ScancodeToVirtualKey(SDL_NUM_SCANCODES), 0);
}

}  // namespace ZEK
