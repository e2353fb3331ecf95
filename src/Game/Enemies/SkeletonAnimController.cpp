#include "Game/Enemies/SkeletonAnimController.h"

void SkeletonAnimController::Start() {}
