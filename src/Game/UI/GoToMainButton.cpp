#include "Game/UI/GoToMainButton.h"

namespace ZEK {

void GoToMainButton::Update() {}

void GoToMainButton::OnButtonClick(OnButtonClickEvent*) {}

void GoToMainButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void GoToMainButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

}  // namespace ZEK
