#include "Game/Player/ArrowBehavior.h"

#include "Game/Inspectors.h"

void ArrowBehavior::Update() {}

void ArrowBehavior::Inspect() { RemoveComponentButton(this); }

void ArrowBehavior::OnLevelStart() {}

void ArrowBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
