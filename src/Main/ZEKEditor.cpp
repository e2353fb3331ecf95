// The level editor: the same program, starting in edit mode.
#include "Engine/Core/ProgramEntry.h"
#include "Game/InstallGame.h"

int main() {
  ZEK::InstallGame();
  return ZEK::RunProgram(false);
}
