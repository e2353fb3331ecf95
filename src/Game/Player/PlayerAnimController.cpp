#include "Game/Player/PlayerAnimController.h"

PlayerAnimController::PlayerAnimController() { machine.SetOwner(this); }

void PlayerAnimController::Initialize() { SpineBehavior::Initialize(); }

void PlayerAnimController::Start() {}

void PlayerAnimController::Update() {}
