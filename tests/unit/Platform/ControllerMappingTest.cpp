/*
 * Checks how SDL controller buttons turn into raw button numbers, and how the d-pad turns into hat
 * bits instead. The two translations complement each other: a d-pad button has no raw number and
 * gives -1, while an ordinary button has no hat bit and gives 0.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/Gamepad.h"

namespace ZEK {

TEST(ControllerMapping, ButtonsFollowTheRawLayoutAndTheDpadBecomesTheHat) {
  const std::pair<SDL_GameControllerButton, int> buttons[] = {
      {SDL_CONTROLLER_BUTTON_A, 0},
      {SDL_CONTROLLER_BUTTON_B, 1},
      {SDL_CONTROLLER_BUTTON_X, 2},
      {SDL_CONTROLLER_BUTTON_Y, 3},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
      {SDL_CONTROLLER_BUTTON_BACK, 6},
      {SDL_CONTROLLER_BUTTON_START, 7},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
      {SDL_CONTROLLER_BUTTON_GUIDE, -1},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, -1},
  };
  for (auto [button, raw] : buttons) EXPECT_EQ(ControllerButtonToRaw(button), raw) << button;
  // Each direction is a separate bit, so diagonals can be combined: up and right give 1 | 2 = 3.
  EXPECT_EQ(ControllerButtonToHatBit(SDL_CONTROLLER_BUTTON_DPAD_UP), 1);
  EXPECT_EQ(ControllerButtonToHatBit(SDL_CONTROLLER_BUTTON_DPAD_RIGHT), 2);
  EXPECT_EQ(ControllerButtonToHatBit(SDL_CONTROLLER_BUTTON_DPAD_DOWN), 4);
  EXPECT_EQ(ControllerButtonToHatBit(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 8);
  EXPECT_EQ(ControllerButtonToHatBit(SDL_CONTROLLER_BUTTON_A), 0);
}

}  // namespace ZEK
