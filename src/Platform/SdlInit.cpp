#include "Platform/SdlInit.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace ZEK {
namespace {
bool audioStarted = false;
}

bool StartSDL() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "Could not start SDL: %s\n", SDL_GetError());
    return false;
  }
  audioStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!audioStarted) std::fprintf(stderr, "No audio: %s\n", SDL_GetError());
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
