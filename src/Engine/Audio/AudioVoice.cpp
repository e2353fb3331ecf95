/*
 * Carries out a voice record's operations by storing the value first and then passing it to the
 * mixer if the record has a channel. The mixer is looked up on each call, so no record holds a
 * pointer that a Release would leave dangling.
 */
#include "Engine/Audio/AudioVoice.h"

#include <algorithm>

#include "Engine/Audio/AudioManager.h"

namespace ZEK {
namespace {

Audio::Mixer* System() { return AudioManager::Get()->system; }

}  // namespace

bool AudioVoice::IsPlaying() const { return HasChannel() && System() && System()->IsPlaying(channel); }

void AudioVoice::SetPaused(bool value) {
  paused = value;
  if (HasChannel() && System()) System()->SetPaused(channel, value);
}

void AudioVoice::SetVolume(float value) {
  volume = std::clamp(value, 0.0f, 1.0f);
  if (HasChannel() && System()) System()->SetVolume(channel, volume);
}

void AudioVoice::SetLooping(bool value) {
  looping = value;
  if (HasChannel() && System()) System()->SetLoopCount(channel, value ? Audio::kLoopForever : Audio::kLoopOnce);
}

void AudioVoice::Stop() {
  // The channel stays in the record; AudioManager::Update later finds it no longer playing and
  // frees the voice.
  if (HasChannel() && System()) System()->Stop(channel);
}

}  // namespace ZEK
