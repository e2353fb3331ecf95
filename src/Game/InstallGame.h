#pragma once
// Plugs the game into the engine: fills the engine's GameHooks with the
// game's creator table and steps and installs them, and puts the room
// generator back at its program-start state. Both program entries call it
// before MainEngine::Run; a test of game code calls it in its set-up.
namespace ZEK {

void InstallGame();

}  // namespace ZEK
