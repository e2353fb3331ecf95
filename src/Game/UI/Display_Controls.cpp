#include "Game/UI/Display_Controls.h"

#include "Game/Inspectors.h"

void Display_Controls::OnLevelStart() {}

void Display_Controls::Update() {}

void Display_Controls::Inspect() { RemoveComponentButton(this); }
