#include "Game/Player/Drops.h"

void Drops::OnCollisionStarted(ZEK::OnCollisionStartedEvent*) {}
