#include "Game/UI/TestButton.h"

namespace ZEK {

int TestButton::navCounter = 0;
bool TestButton::navArmed = false;
int TestButton::resolutionIndex = 0;

void TestButton::OnLevelStart() {}

void TestButton::Update() {}

void TestButton::OnButtonClick(OnButtonClickEvent*) {}

void TestButton::OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}

void TestButton::OnButtonHooverExit(OnButtonHooverExitEvent*) {}

}  // namespace ZEK
