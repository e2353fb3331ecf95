#include "Game/Enemies/SatyrAnimController.h"

void SatyrAnimController::Start() {}
