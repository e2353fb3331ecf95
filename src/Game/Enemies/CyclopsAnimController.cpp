#include "Game/Enemies/CyclopsAnimController.h"

void CyclopsAnimController::Start() {}
