// The game: starts in play mode.
#include "Engine/Core/ProgramEntry.h"

int main() { return ZEK::RunProgram(true); }
