#pragma once
// The two-button pause page of the space "Pause": on the object "PlayButton"
// it resumes the game (the paused flag cleared, every space but "Pause"
// activated, the player's current room refreshed, "Pause" hidden); on
// "ExitButton" it leaves for "data/Levels/MainMenu.json". The vertical axis
// moves the ButtonManager's current button between the two (down to
// "ExitButton", up to "PlayButton"); hovering inverts the owner's colours.
// Acts only while active; no JSON keys of its own; owns nothing.
#include "Engine/Logic/Behavior.h"

namespace ZEK {

class UI_Button;

class ResumeButton : public Behavior {
  ZEK_TYPE(ResumeButton, Behavior)

 public:
  // Links the own button and makes it the current button.
  void OnLevelStart() override;
  // The up and down selection, only on the instance holding the current button.
  void Update() override;
  void OnButtonClick(OnButtonClickEvent* event) override;
  void OnButtonHooverEnter(OnButtonHooverEnterEvent* event) override;
  void OnButtonHooverExit(OnButtonHooverExitEvent* event) override;
  void Inspect() override;

  UI_Button* ownButton = nullptr;  // own
};

}  // namespace ZEK
