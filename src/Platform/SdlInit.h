#pragma once
// SDL start-up. Video, events, timer, joystick and game controller start
// together (SDL_Init rolls back every subsystem when one fails, so the optional
// ones are kept apart); audio, haptic and sensor start one by one and may fail
// without consequence (the program then runs without sound or rumble).
namespace ZEK {

// False when the core subsystems could not start; one stderr line says why.
bool StartSDL();
// Whether the audio subsystem came up in StartSDL.
bool SdlAudioStarted();
void StopSDL();

}  // namespace ZEK
