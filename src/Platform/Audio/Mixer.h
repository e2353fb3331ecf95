#pragma once
// The voice mixer: a fixed number of voices, each playing one decoded sound
// with its own pause flag, volume, stereo pan and loop count, summed into
// 44.1 kHz float stereo. Output goes either to an SDL audio device (its
// callback thread calls Render) or nowhere, for callers that call Render
// themselves (tests, benchmarks).
//
// Ownership: the mixer owns every sound's samples. Releasing a sound stops the
// voices that play it. Handles stay safe to pass after their voice or sound is
// gone: every call on a stale handle is refused (false, or "not playing").
// A voice that ended keeps its handle valid, reporting not playing, until the
// next Update; its slot is reused only after that.
//
// Threads: every public call takes one mutex, which the device callback also
// takes while it mixes a block; decoding happens outside it.
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Audio/AudioTypes.h"

namespace ZEK::Audio {

enum class Output { Device, None };

class Mixer {
 public:
  Mixer() = default;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  // Prepares maxVoices voices and, for Output::Device, opens and starts the
  // default SDL device. False (and nothing changed) when the device cannot be
  // had or the mixer is already running; `LastError` tells why.
  bool Init(int maxVoices, Output output);
  // Frees the voices ended since the last call, so their slots can be reused.
  void Update();
  // Stops the device and frees every voice and sound; Init may be called again.
  void Release();
  bool IsInitialized() const { return initialized; }
  const std::string& LastError() const { return lastError; }

  // Decodes a file (WAV or MP3); none on failure, with the reason in LastError.
  SoundHandle CreateSound(std::string_view path);
  // The same in two steps: Decode (any thread, no mixer state), then the sound made of it.
  struct Decoded {
    bool ok = false;
    PcmData pcm;
    std::string error;
  };
  static Decoded Decode(std::string_view path);
  SoundHandle CreateSound(std::string_view path, Decoded decoded);
  SoundHandle CreateSound(PcmData pcm);
  bool ReleaseSound(SoundHandle sound);
  std::size_t SoundFrames(SoundHandle sound);

  // Starts a sound on a free voice, at full volume, centred, looping as given.
  // None when the sound is stale or every voice is busy.
  VoiceHandle Play(SoundHandle sound, bool paused, int loopCount = kLoopOnce);
  bool SetPaused(VoiceHandle voice, bool paused);
  bool SetVolume(VoiceHandle voice, float volume);  // clamped to [0, 1]
  // Pan from the source's direction (x right, y up) on the unit circle: only x matters.
  bool SetPosition(VoiceHandle voice, float x, float y);
  bool SetLoopCount(VoiceHandle voice, int loopCount);  // -1 forever, n: n more passes
  bool Stop(VoiceHandle voice);
  bool IsPlaying(VoiceHandle voice);
  bool IsValid(VoiceHandle voice);
  int PlayingCount();

  // Mixes frames of interleaved stereo into out (2 * frames floats), advancing every voice.
  void Render(float* out, std::size_t frames);

 private:
  enum class VoiceState { Free, Playing, Ended };
  struct Voice {
    std::uint32_t generation = 0;
    VoiceState state = VoiceState::Free;
    std::uint32_t sound = 0;   // sound slot
    std::size_t position = 0;  // frame
    int loopCount = kLoopOnce;
    bool paused = false;
    float volume = 1.0f;
    float gainLeft = 1.0f;
    float gainRight = 1.0f;
    float pan = 0.0f;
  };
  struct Sound {
    std::uint32_t generation = 0;  // 0: free slot
    PcmData pcm;
  };

  Voice* FindVoice(VoiceHandle voice);
  Sound* FindSound(SoundHandle sound);
  void UpdateGains(Voice& voice);
  void MixVoice(Voice& voice, float* out, std::size_t frames);
  bool OpenDevice();
  void CloseDevice();
  static void DeviceCallback(void* self, unsigned char* stream, int bytes);

  std::mutex lock;
  std::vector<Voice> voices;
  std::vector<Sound> sounds;
  std::uint32_t device = 0;
  bool initialized = false;
  std::string lastError;
};

}  // namespace ZEK::Audio
