#include "Game/Enemies/BossAnimController.h"

void BossAnimController::Start() {}
