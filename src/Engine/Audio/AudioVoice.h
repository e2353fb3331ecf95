#pragma once
// One of the AudioManager's voice records. The manager owns every record and
// keeps them to the end of the process, so pointers to a record never dangle.
// A record keeps the mixer handle of its last play after that play ended; the
// handle then goes stale and the mixer refuses it, so changing a recycled
// record through an old handle is impossible. The setters store the value and
// pass it to the playing sound when the record has a channel.
#include "Platform/Audio/AudioTypes.h"

namespace ZEK {

struct AudioVoice {
  float volume = 1.0f;
  bool paused = true;
  bool looping = false;
  Audio::VoiceHandle channel;  // none until the first play
  bool focusPaused = false;    // paused by the loss of window focus, not by game code

  bool HasChannel() const { return static_cast<bool>(channel); }
  // Whether the mixer still plays this record's last channel (paused counts as playing).
  bool IsPlaying() const;
  void SetPaused(bool value);
  void SetVolume(float value);  // clamped to [0, 1]
  // Endless (true) or to the end of the current pass (false), also while playing.
  void SetLooping(bool value);
  void Stop();
};

}  // namespace ZEK
