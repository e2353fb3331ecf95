#pragma once
// The component that game code plays sounds through, as music or as an effect
// (each with the AudioManager's global volume for its kind). Sounds are panned
// by the direction from the listener transform (or the origin) to the owner's
// transform, found at level start or, for an emitter made during play, at its
// first play.
//
// The emitter remembers the voice of its last successful play. Once the
// manager recycles that voice for another sound, GetCurrentVoice answers null
// and the emitter no longer changes it. When the emitter shuts down (its
// object is destroyed or the component removed), its voices that still loop
// are stopped; one-shot sounds play out. Field names follow the level file's
// keys; game code may replace `sound` before Play and read GetCurrentVoice after.
#include <string>
#include <vector>

#include "Engine/Audio/AudioVoice.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/ResourceManager/IResource.h"

class Sound;

namespace ZEK {
class TransformComp;
}

class Emitter : public ZEK::Behavior {
  ZEK_TYPE(Emitter, ZEK::IComp)

 public:
  Emitter();
  ~Emitter() override;

  void ToJson(ZEK::json& out) const override;
  void FromJson(const ZEK::json& in) override;
  void Shutdown() override;
  void Inspect() override;
  void OnLevelStart() override;

  // Plays the sound; null (and nothing changed) without one, or when the manager refuses.
  ZEK::AudioVoice* Play();
  // The voice of the last play while it still plays that sound; null otherwise.
  ZEK::AudioVoice* GetCurrentVoice() const;
  // Loop forever or stop after the current pass: on the current voice while it is
  // ours, else the Looped setting for the next play.
  void SetLooping(bool loop);
  // What the inspector's "Change Audio" does with a chosen file: Filename = path and the
  // sound = the resource of its name and extension under ".\data\Sounds\" (not loaded here).
  void ChangeAudio(const std::string& path);

  ZEK::TransformComp* ownTransform = nullptr;
  ZEK::TransformComp* listenerTransform = nullptr;
  ZEK::TResource<Sound>* sound = nullptr;
  std::string Filename;
  float Volume = 0.5f;
  bool Paused = false;
  bool Looped = false;
  bool PlayOnInit = false;
  bool IsMusic = false;
  ZEK::AudioVoice* currentVoice = nullptr;

 private:
  void StopLoopingVoices();
  // The sound path the emitter uses for a file name: its name and extension under the sounds folder.
  static std::string SoundPathFor(const std::string& filename);

  ZEK::Audio::VoiceHandle currentChannel;
  std::vector<std::pair<ZEK::AudioVoice*, ZEK::Audio::VoiceHandle>> started;  // voices of our plays
};
