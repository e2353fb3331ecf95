#include "Game/UI/ExitButton.h"

namespace ZEK {

void ExitButton::Update() {}

void ExitButton::OnButtonClick(OnButtonClickEvent*) {}

void ExitButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void ExitButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

}  // namespace ZEK
