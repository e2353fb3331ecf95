/*
 * Turns an audio file into a named resource that wraps a Sound, in one call or in two steps.
 * Prepare just decodes the file, and ImportPrepared then has the AudioManager make the Sound from
 * those samples. Import takes the same route with nothing prepared, which leaves any decoding to
 * the manager.
 */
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

namespace {

struct PreparedSound : PreparedFile {
  Audio::Mixer::Decoded decoded;
};

}  // namespace

IResource* AudioImporter::Import(const char* path) { return ImportPrepared(path, nullptr); }

bool AudioImporter::WantsPrepare(const char* path) { return AudioManager::Get()->WouldDecode(path); }

std::unique_ptr<PreparedFile> AudioImporter::Prepare(const char* path) {
  auto prepared = std::make_unique<PreparedSound>();
  prepared->decoded = Audio::Mixer::Decode(path);
  return prepared;
}

IResource* AudioImporter::ImportPrepared(const char* path, std::unique_ptr<PreparedFile> prepared) {
  AudioManager* audio = AudioManager::Get();
  // A null pointer or another kind of PreparedFile casts to null, and the sound is then made from
  // the path alone.
  auto* decoded = dynamic_cast<PreparedSound*>(prepared.get());
  Sound* sound = decoded ? audio->CreateSound(path, std::move(decoded->decoded)) : audio->CreateSound(path);
  if (!sound) return nullptr;
  const FilePath split(path);
  // The folder is dropped, so "data/fx/hit.wav" is named "hit.wav".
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
