#include "Game/Enemies/FuriesAnimController.h"

void FuriesAnimController::Start() {}
