/*
 * Starts the required SDL subsystems first, then the optional ones, and remembers whether audio
 * came up until StopSDL shuts everything down.
 */
#include "Platform/SdlInit.h"

#include <SDL2/SDL.h>

#include "Platform/Log.h"

namespace ZEK {
namespace {
bool audioStarted = false;
}

bool StartSDL() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    LogLine("Could not start SDL: %s", SDL_GetError());
    return false;
  }
  // A failure here is only logged, and StartSDL still returns true.
  audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted) LogLine("No audio: %s", SDL_GetError());
  SDL_InitSubSystem(SDL_INIT_HAPTIC);
  SDL_InitSubSystem(SDL_INIT_SENSOR);
  return true;
}

bool SdlAudioStarted() { return audioStarted; }

void StopSDL() {
  SDL_Quit();
  audioStarted = false;
}

}  // namespace ZEK
