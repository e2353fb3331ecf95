#pragma once
// The whole program behind both entries: one running copy (a second one ends
// with code 1 before SDL, any window or timer change), SDL start-up, the
// engine's Initialize, the run loop on a new game state, then the registry
// singletons deleted and SDL stopped.
namespace ZEK {

// startPlaying: the game starts in play mode, the editor in edit mode. Returns the exit code.
int RunProgram(bool startPlaying);

}  // namespace ZEK
