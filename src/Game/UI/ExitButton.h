#pragma once
// The quit button of the death and win screens ("QUIT GAME" pictures): its
// action loads "data/Levels/MainMenu.json". Its partner is the object
// "GoToMainButton"; the pad's left direction hands the selection to it. Its
// click and hover handlers act only while the component is active. See
// PairedButton.
#include "Game/UI/PairedButton.h"

namespace ZEK {

class ExitButton : public PairedButton {
  ZEK_TYPE(ExitButton, Behavior)

 public:
  // Mode, picture, gamepad button 0, pad left.
  void Update() override;
  void OnButtonClick(OnButtonClickEvent* event) override;
  void OnButtonHooverEnter(OnButtonHooverEnterEvent* event) override;
  void OnButtonHooverExit(OnButtonHooverExitEvent* event) override;
};

}  // namespace ZEK
