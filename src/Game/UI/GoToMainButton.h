#pragma once
// The restart button of the death and win screens ("RESTART" pictures): its
// action rewrites the progress file with new-game values and loads
// "data/Levels/FirstForge.json". Its partner is "ExitButton", selected with
// the pad's right direction. See PairedButton.
#include "Game/UI/PairedButton.h"

namespace ZEK {

class GoToMainButton : public PairedButton {
  ZEK_TYPE(GoToMainButton, Behavior)

 public:
  GoToMainButton()
      : PairedButton({"ExitButton", "RESTART_button_Default.png", "RESTART_button_Active.png", 3, false}) {}

 protected:
  void Act() override;
};

}  // namespace ZEK
