// The level editor: the same program, starting in edit mode.
#include "Engine/Core/ProgramEntry.h"

int main() { return ZEK::RunProgram(false); }
