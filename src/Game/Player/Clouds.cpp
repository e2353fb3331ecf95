#include "Game/Player/Clouds.h"

#include "Game/Inspectors.h"
#include "Platform/Random.h"

Clouds::Clouds() : phase(static_cast<float>(ZEK::Random15()) / ZEK::kRandomMax * 2.5f + 0.5f) {}

void Clouds::OnLevelStart() {}

void Clouds::Update() {}

void Clouds::Inspect() { RemoveComponentButton(this); }
