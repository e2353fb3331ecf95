#include "Engine/Audio/AudioImporter.h"

#include "Engine/Audio/AudioManager.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Diagnostics.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace ZEK {

AudioImporter* AudioImporter::Get() {
  static AudioImporter* instance = new AudioImporter();
  return instance;
}

IResource* AudioImporter::Import(const char* path) {
  Sound* sound = AudioManager::Get()->CreateSound(path);
  if (!sound) return nullptr;
  const FilePath split(path);
  const std::string name = split.name + split.extension;
  sound->SetName(name.c_str());
  auto* wrapper = new TResource<Sound>(sound);
  wrapper->SetName(name.c_str());
  return wrapper;
}

const char* AudioImporter::GetResourceTypeName() { return GetTypeName<Sound>().c_str(); }

void AudioImporter::Register() {
  ResourceManager::Get()->RegisterImporter(".mp3", Get());
  ResourceManager::Get()->RegisterImporter(".wav", Get());
}

}  // namespace ZEK
