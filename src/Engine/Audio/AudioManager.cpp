/*
 * Plays sounds through one mixer and keeps the books around it: voice records that move between a
 * free and a used list, and a map that counts the users of each loaded path. Start creates the
 * mixer and fills the free list, Play moves a record to the used list, and Update moves it back
 * once its channel has ended. Release drops the mixer but leaves the records where they are, and
 * the next Start collects and resets them. A null system means audio is off, which the methods
 * test before they reach the mixer.
 */
#include "Engine/Audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "Engine/Audio/Sound.h"
#include "Engine/Core/Log.h"

namespace ZEK {
namespace {

void Say(const char* line) { LogLine("%s", line); }

}  // namespace

AudioManager* AudioManager::Get() {
  static AudioManager* instance = new AudioManager();
  return instance;
}

bool AudioManager::Start(Audio::Output output) {
  if (system) return true;
  system = new (std::nothrow) Audio::Mixer();
  if (!system) {
    Say("Could not create FMOD system");
    return false;
  }
  if (!system->Init(static_cast<int>(voiceCount), output)) {
    Say("Could not initialize FMOD system");
    delete system;
    system = nullptr;
    return false;
  }
  FillVoicePool();
  return true;
}

// Every record goes back to the free voices with its first values; missing ones are created.
void AudioManager::FillVoicePool() {
  // Splicing moves the list nodes and leaves the records at their addresses, so pointers held
  // elsewhere stay good. This also collects voices that were still in use at Release.
  freeVoices.splice(freeVoices.end(), usedVoices);
  for (AudioVoice* voice : freeVoices) *voice = AudioVoice{};
  while (freeVoices.size() < voiceCount) freeVoices.push_back(new AudioVoice());
}

void AudioManager::PauseForFocus() {
  if (!system) return;
  unfocused = true;
  for (AudioVoice* voice : usedVoices) {
    // Skipping paused voices keeps focusPaused off those that game code paused, and makes the
    // repeated calls during one loss of focus harmless.
    if (!voice->HasChannel() || voice->paused) continue;
    voice->SetPaused(true);
    voice->focusPaused = true;
  }
}

void AudioManager::ResumeAfterFocus() {
  if (!system) return;
  unfocused = false;
  for (AudioVoice* voice : usedVoices) {
    if (!voice->focusPaused) continue;
    voice->focusPaused = false;
    voice->SetPaused(false);
  }
}

void AudioManager::ResumeAll() {
  if (!system) return;
  for (AudioVoice* voice : usedVoices) {
    // Without focus the voice is only marked, even if game code had paused it, and
    // ResumeAfterFocus then starts it.
    voice->focusPaused = unfocused && voice->HasChannel();
    if (voice->HasChannel()) voice->SetPaused(unfocused);
  }
}

void AudioManager::Update() {
  if (!system) return;
  system->Update();
  for (auto it = usedVoices.begin(); it != usedVoices.end();) {
    // Taken before the splice, because afterwards the iterator belongs to the free list and
    // stepping it would walk the wrong list.
    auto next = std::next(it);
    if (!(*it)->IsPlaying()) freeVoices.splice(freeVoices.end(), usedVoices, it);
    it = next;
  }
}

void AudioManager::Release() {
  if (!system) return;
  delete system;  // stops the device and frees every sound
  system = nullptr;
  unfocused = false;
  sounds.clear();
  soundCount = 0;
  musicVoices.clear();
  effectVoices.clear();
}

Sound* AudioManager::CreateSound(const char* path) { return CreateSoundFrom(path, nullptr); }

Sound* AudioManager::CreateSound(const char* path, Audio::Mixer::Decoded decoded) {
  return CreateSoundFrom(path, &decoded);
}

bool AudioManager::WouldDecode(const char* path) const { return system && path && !sounds.count(path); }

// Decodes the file itself when no decoding is given.
Sound* AudioManager::CreateSoundFrom(const char* path, Audio::Mixer::Decoded* decoded) {
  if (!system || !path) return nullptr;
  // The key is the path text exactly as given, so two spellings of one file count as two sounds. A
  // shared path returns before the limit check and thus still works when the limit is reached.
  auto shared = sounds.find(path);
  if (shared != sounds.end()) {
    ++shared->second.users;
    return new Sound(shared->second.handle, path);
  }
  if (soundCount > voiceCount) {
    Say("No more sounds can be played at a time. Chillax bro let the program vibe");
    return nullptr;
  }
  const Audio::SoundHandle handle =
      decoded ? system->CreateSound(path, std::move(*decoded)) : system->CreateSound(path);
  if (!handle) {
    LogLine("Could not load sound %s", system->LastError().c_str());
    return nullptr;
  }
  sounds[path] = {handle, 1};
  soundCount = static_cast<unsigned>(sounds.size());
  return new Sound(handle, path);
}

// With two Sounds of one path the count goes from 2 to 1 and the samples stay; the second call
// brings it to 0 and frees them. The handle is compared because the path may have been loaded
// again since a Release, and an old Sound must not lower the new entry's count.
void AudioManager::ForgetSound(const std::string& path, Audio::SoundHandle handle) {
  auto shared = sounds.find(path);
  if (shared == sounds.end() || shared->second.handle != handle) return;  // from a released system
  if (--shared->second.users > 0) return;
  if (system) system->ReleaseSound(handle);
  sounds.erase(shared);
  soundCount = static_cast<unsigned>(sounds.size());
}

AudioVoice* AudioManager::Play(Sound* sound, float sourceX, float sourceY, float listenerX, float listenerY) {
  if (!system || !sound) {
    Say("Could not play sound");
    return nullptr;
  }
  if (freeVoices.empty()) {
    Say("There is no free sources available");
    return nullptr;
  }
  AudioVoice* voice = freeVoices.front();
  // Started paused so the first mixed block already has its pan.
  voice->channel = system->Play(sound->sound, true, Audio::kLoopForever);
  voice->focusPaused = false;
  const float dx = sourceX - listenerX, dy = sourceY - listenerY;
  float d = std::sqrt(dx * dx + dy * dy);
  // With source and listener at one point dx and dy are 0, and 0 / 0.1 gives a centred position
  // where 0 / 0 would give NaN. Otherwise only the direction counts: an offset of (3, 4) has
  // length 5 and becomes (0.6, 0.8).
  if (d == 0.0f) d = 0.1f;
  system->SetPosition(voice->channel, dx / d, dy / d);
  if (voice->HasChannel()) {
    // Without focus it waits, paused, for the others to resume.
    voice->focusPaused = unfocused;
    voice->SetPaused(unfocused);
    voice->SetLooping(true);
  }
  // The record counts as used even when the mixer gave no channel. Callers therefore check
  // HasChannel, and the next Update takes such a record back.
  usedVoices.splice(usedVoices.end(), freeVoices, freeVoices.begin());
  return voice;
}

void AudioManager::StopAll() {
  if (!system) return;
  while (!usedVoices.empty()) {
    AudioVoice* voice = usedVoices.front();
    voice->Stop();
    usedVoices.remove(voice);
    freeVoices.push_back(voice);
  }
  musicVoices.clear();
  effectVoices.clear();
}

void AudioManager::ListVoice(AudioVoice* voice, bool music) {
  std::vector<ListedVoice>& list = music ? musicVoices : effectVoices;
  // Entries the mixer no longer knows are dropped at each listing, so the list does not grow with
  // every sound ever played.
  std::erase_if(list, [this](const ListedVoice& e) { return !system || !system->IsValid(e.channel); });
  list.push_back({voice, voice->channel});
}

void AudioManager::SetListVolume(std::vector<ListedVoice>& list, float volume) {
  for (const ListedVoice& entry : list)
    if (entry.voice->HasChannel() && entry.voice->channel == entry.channel) entry.voice->SetVolume(volume);
}

void AudioManager::SetMusicVolume(float volume) {
  // The value is kept even when audio is off, and emitters read it at their next play.
  musicVolume = std::clamp(volume, 0.0f, 1.0f);
  SetListVolume(musicVoices, musicVolume);
}

void AudioManager::SetEffectsVolume(float volume) {
  effectsVolume = std::clamp(volume, 0.0f, 1.0f);
  SetListVolume(effectVoices, effectsVolume);
}

void AudioManager::ReleaseVoices() {
  if (!system) return;
  // StopAll moves every used record to the free list, so the loop below reaches them all. Since
  // nothing happens without a system, this has to run before Release.
  StopAll();
  for (AudioVoice* voice : freeVoices) delete voice;
  freeVoices.clear();
}

}  // namespace ZEK
