#include "Game/UI/ResumeButton.h"

#include "Game/Inspectors.h"

namespace ZEK {

void ResumeButton::OnLevelStart() {}

void ResumeButton::Update() {}

void ResumeButton::OnButtonClick(OnButtonClickEvent*) {}

void ResumeButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void ResumeButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

void ResumeButton::Inspect() { RemoveComponentButton(this, "Remove component"); }

}  // namespace ZEK
