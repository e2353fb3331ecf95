#pragma once
// Plain values shared by the mixer and its callers. A handle names a slot and
// the generation the slot had when the handle was given out; once the slot is
// reused its generation changes and the old handle is refused. Generations come
// from one process-wide counter, so a handle from a released mixer never
// matches a slot of a new one. The zero handle is "none".
#include <cstdint>
#include <vector>

namespace ZEK::Audio {

struct VoiceHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no voice
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const VoiceHandle&, const VoiceHandle&) = default;
};

struct SoundHandle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0: no sound
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const SoundHandle&, const SoundHandle&) = default;
};

// Every sound is held at the mixing rate as interleaved 16-bit stereo.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

struct PcmData {
  std::vector<std::int16_t> samples;  // left, right, left, right, ...
  std::size_t Frames() const { return samples.size() / kMixChannels; }
};

// Loop counts as the engine uses them: play forever, or end after this pass.
constexpr int kLoopForever = -1;
constexpr int kLoopOnce = 0;

}  // namespace ZEK::Audio
