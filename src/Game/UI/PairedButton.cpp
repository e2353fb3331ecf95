#include "Game/UI/PairedButton.h"

#include "Game/Inspectors.h"

namespace ZEK {

void PairedButton::OnLevelStart() {}

void PairedButton::Update() {}

void PairedButton::OnButtonClick(OnButtonClickEvent*) {}

void PairedButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void PairedButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

void PairedButton::Inspect() { RemoveComponentButton(this, "Remove component"); }

}  // namespace ZEK
