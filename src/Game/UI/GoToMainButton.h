#pragma once
// The restart button of the death and win screens ("RESTART" pictures): its
// action rewrites the progress file with new-game values and loads
// "data/Levels/FirstForge.json". Its partner is the object "ExitButton"; the
// pad's right direction hands the selection to it. See PairedButton.
#include "Game/UI/PairedButton.h"

namespace ZEK {

class GoToMainButton : public PairedButton {
  ZEK_TYPE(GoToMainButton, Behavior)

 public:
  // Mode, picture, gamepad button 0, pad right.
  void Update() override;
  void OnButtonClick(OnButtonClickEvent* event) override;
  void OnButtonHooverEnter(OnButtonHooverEnterEvent* event) override;
  void OnButtonHooverExit(OnButtonHooverExitEvent* event) override;
};

}  // namespace ZEK
