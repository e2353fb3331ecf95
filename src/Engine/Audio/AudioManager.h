#pragma once
// The AudioManager owns the mixer (its "system"), a pool of voice records and
// the two global volumes. It is a plain static-pointer singleton that lives to
// the end of the process; voice records are never deleted while it runs, so
// AudioVoice pointers held by emitters stay valid.
//
// The run loop calls, in frame order: Start once before the first frame;
// PauseForFocus / ResumeAfterFocus by window focus (every frame); Update
// (recycles finished voices); Release at shutdown. Without a system every operation does nothing or
// returns null. Problems are single console lines; nothing here stops the program.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioVoice.h"
#include "Platform/Audio/Mixer.h"

class Sound;

namespace ZEK {

class AudioManager {
 public:
  static AudioManager* Get();

  // Creates and initialises the mixer and fills the free voices; prints
  // "Could not create FMOD system" / "Could not initialize FMOD system" and
  // leaves audio off when that fails. Output::None mixes only on Render calls.
  bool Start(Audio::Output output = Audio::Output::Device);
  // Without focus: pauses every used voice that plays, remembering it. With focus:
  // unpauses only those, so a voice its emitter paused stays paused. In between, a
  // voice that starts, or that ResumeAll would unpause, waits paused with them.
  void PauseForFocus();
  void ResumeAfterFocus();
  // Unpauses every used voice that has a channel (editor menu, end of a level change).
  void ResumeAll();
  // Mixer update, then every used voice that no longer plays goes to the back of the free voices.
  void Update();
  // Releases the mixer; the sound count goes back to 0. Voice records stay.
  void Release();

  // A Sound of path, sharing the samples of a live Sound of the same path; null
  // without a system, past the sound limit, or when the file is not a sound.
  Sound* CreateSound(const char* path);
  // The same with the file decoded beforehand (Audio::Mixer::Decode), used when it is not shared.
  Sound* CreateSound(const char* path, Audio::Mixer::Decoded decoded);
  // Whether CreateSound(path) would decode the file: a system, and no live Sound of path.
  bool WouldDecode(const char* path) const;
  // Plays on the first free voice, panned by the direction from listener to source.
  AudioVoice* Play(Sound* sound, float sourceX, float sourceY, float listenerX, float listenerY);
  void StopAll();
  void SetMusicVolume(float volume);
  void SetEffectsVolume(float volume);
  // Stops every voice and deletes the free voice records. Only for a final
  // tear-down: an emitter that still points at a record must not be used after it.
  void ReleaseVoices();

  // Lists a voice under the music or effect voices, for the volume setters.
  void ListVoice(AudioVoice* voice, bool music);
  // Called by ~Sound: drops one use of the shared samples of path.
  void ForgetSound(const std::string& path, Audio::SoundHandle handle);

  // A voice and the channel it had when listed; a recycled voice no longer matches.
  struct ListedVoice {
    AudioVoice* voice;
    Audio::VoiceHandle channel;
  };
  struct SharedSound {
    Audio::SoundHandle handle;
    int users = 0;
  };

  std::vector<ListedVoice> musicVoices;
  std::vector<ListedVoice> effectVoices;
  Audio::Mixer* system = nullptr;
  unsigned soundCount = 0;  // live distinct sounds
  unsigned voiceCount = 100;
  std::list<AudioVoice*> freeVoices;
  std::list<AudioVoice*> usedVoices;
  float musicVolume = 0.5f;
  float effectsVolume = 0.5f;
  std::map<std::string, SharedSound> sounds;  // by path
  bool unfocused = false;                     // between PauseForFocus and ResumeAfterFocus

 private:
  AudioManager() = default;
  Sound* CreateSoundFrom(const char* path, Audio::Mixer::Decoded* decoded);
  void FillVoicePool();
  static void SetListVolume(std::vector<ListedVoice>& list, float volume);
};

}  // namespace ZEK
