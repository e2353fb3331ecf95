#pragma once
// A sound loaded from a file, held by a TResource<Sound>. The decoded samples
// belong to the mixer and are shared by every Sound made from the same path;
// the AudioManager counts them and frees them when the last Sound of that path
// is deleted. A Sound whose audio system was released plays nothing.
#include <string>

#include "Engine/IBase.h"
#include "Platform/Audio/AudioTypes.h"

class Sound : public ZEK::IBase {
  ZEK_TYPE(Sound, ZEK::IBase)

 public:
  Sound(ZEK::Audio::SoundHandle handle, std::string fromPath) : sound(handle), path(std::move(fromPath)) {}
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  const std::string& GetPath() const { return path; }

  ZEK::Audio::SoundHandle sound;
  std::string path;  // exactly as the sound was created from
};
