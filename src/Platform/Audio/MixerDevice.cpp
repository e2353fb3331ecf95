// The SDL side of the mixer: the device is opened at the mixing format and SDL
// converts to whatever the hardware wants.
#include <SDL.h>

#include "Platform/Audio/Mixer.h"

namespace ZEK::Audio {

bool Mixer::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    lastError = SDL_GetError();
    return false;
  }
  SDL_AudioSpec want{};
  want.freq = kMixRate;
  want.format = AUDIO_F32SYS;
  want.channels = kMixChannels;
  want.samples = 1024;
  want.callback = &Mixer::DeviceCallback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device == 0) {
    lastError = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device, 0);
  return true;
}

void Mixer::CloseDevice() {
  if (device == 0) return;
  SDL_CloseAudioDevice(device);  // waits for a running callback
  device = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::DeviceCallback(void* self, unsigned char* stream, int bytes) {
  const std::size_t frames = static_cast<std::size_t>(bytes) / (sizeof(float) * kMixChannels);
  static_cast<Mixer*>(self)->Render(reinterpret_cast<float*>(stream), frames);
}

}  // namespace ZEK::Audio
