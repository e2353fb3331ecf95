#include "Game/Player/CameraController.h"

#include "Game/Inspectors.h"

void CameraController::OnLevelStart() {}

void CameraController::Update() {}

void CameraController::LateUpdate() {}

void CameraController::Inspect() { RemoveComponentButton(this, "Remove component"); }

void CameraController::Shake(float, float, float, int) {}
