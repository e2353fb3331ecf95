#include "Game/Player/Evrin.h"

void Evrin::Initialize() {}

void Evrin::Shutdown() {}

void Evrin::OnLevelStart() {}

void Evrin::Update() {}

void Evrin::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
