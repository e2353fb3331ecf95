/*
 * Holds the skeleton still while the game is paused and otherwise ticks the animation machine.
 */
#include "Game/Enemies/EnemyAnimController.h"

#include "Engine/Editor/GameEditor.h"

void EnemyAnimController::Update() {
  if (!animComp) return;
  if (ZEK::GameEditor::Get()->paused) {
    animComp->timeScale = 0.0f;
    return;
  }
  animComp->timeScale = 1.0f;
  TickMachine();
}
