#include "Game/UI/PauseButton.h"

namespace ZEK {

bool PauseButton::mainPageOpen = false;
bool PauseButton::controlsPageOpen = false;
bool PauseButton::optionsPageOpen = false;
bool PauseButton::quitPageOpen = false;
bool PauseButton::restartPageOpen = false;
bool PauseButton::navArmed = false;
int PauseButton::navCounter = 0;
int PauseButton::resolutionIndex = 0;

void PauseButton::OnLevelStart() {}

void PauseButton::Update() {}

void PauseButton::OnButtonClick(OnButtonClickEvent*) {}

void PauseButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void PauseButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

}  // namespace ZEK
