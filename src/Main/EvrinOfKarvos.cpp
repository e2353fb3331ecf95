// The game: starts in play mode.
#include "Engine/Core/ProgramEntry.h"
#include "Game/InstallGame.h"

int main() {
  ZEK::InstallGame();
  return ZEK::RunProgram(true);
}
