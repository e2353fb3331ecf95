#pragma once
// The quit button of the death and win screens ("QUIT GAME" pictures): its
// action loads "data/Levels/MainMenu.json". Its partner is "GoToMainButton",
// selected with the pad's left direction; its click and hover act only while
// the component is active. See PairedButton.
#include "Game/UI/PairedButton.h"

namespace ZEK {

class ExitButton : public PairedButton {
  ZEK_TYPE(ExitButton, Behavior)

 public:
  ExitButton()
      : PairedButton({"GoToMainButton", "QUIT GAME_button_Default.png", "QUIT GAME_button_Active.png", 2, true}) {}

 protected:
  void Act() override;
};

}  // namespace ZEK
