#include "Game/Enemies/EnemyAnimController.h"

void EnemyAnimController::Update() {}
