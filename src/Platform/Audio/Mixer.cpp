/*
 * Voices and sounds live in two tables of slots; FindVoice and FindSound turn a handle back into
 * an entry and need the lock already held. Play takes a voice from Free to Playing. It becomes
 * Ended when its samples run out, on Stop or when its sound is released, and Update makes it Free
 * again, so without regular Update calls Play runs out of voices. Render sums the playing voices
 * into a block, on the device's thread or the caller's.
 */
#include "Platform/Audio/Mixer.h"

#include <algorithm>
#include <atomic>

#include "Platform/Audio/Decoder.h"

namespace ZEK::Audio {
namespace {

std::uint32_t NextGeneration() {
  // Atomic because two mixers hold different locks while drawing from this one counter.
  static std::atomic<std::uint32_t> counter{0};
  std::uint32_t g = ++counter;
  while (g == 0) g = ++counter;  // 0 means "none"
  return g;
}

// Maps -32768 to -1.0 and 32767 to just under 1.0. It is folded into the gains, so mixing costs
// one multiplication per sample.
constexpr float kSampleScale = 1.0f / 32768.0f;

}  // namespace

Mixer::~Mixer() { Release(); }

bool Mixer::Init(int maxVoices, Output output) {
  if (initialized) {
    lastError = "mixer already initialised";
    return false;
  }
  {
    std::lock_guard guard(lock);
    // Filled before OpenDevice, which starts the callback that walks this table. A negative count
    // gives no voices, and Play then returns none.
    voices.assign(static_cast<std::size_t>(std::max(maxVoices, 0)), Voice{});
  }
  if (output == Output::Device && !OpenDevice()) {
    std::lock_guard guard(lock);
    voices.clear();
    return false;
  }
  initialized = true;
  return true;
}

void Mixer::Update() {
  std::lock_guard guard(lock);
  // The reset also zeroes the generation, which is what makes the old handle stale.
  for (Voice& v : voices)
    if (v.state == VoiceState::Ended) v = Voice{};
}

void Mixer::Release() {
  // Must come before the lock is taken: closing waits for a running callback, and that callback
  // may itself be waiting for the lock in Render.
  CloseDevice();
  std::vector<Sound> freed;
  {
    std::lock_guard guard(lock);
    voices.clear();
    // The samples move to a local outside this block, so their memory is freed after the lock is
    // let go.
    freed.swap(sounds);
  }
  initialized = false;
}

Mixer::Voice* Mixer::FindVoice(VoiceHandle voice) {
  if (!voice || voice.slot >= voices.size()) return nullptr;
  Voice& v = voices[voice.slot];
  return v.generation == voice.generation && v.state != VoiceState::Free ? &v : nullptr;
}

Mixer::Sound* Mixer::FindSound(SoundHandle sound) {
  // A released slot has generation 0, which no handle passing this test can match. The returned
  // pointer holds only under the lock, as CreateSound may grow and move the table.
  if (!sound || sound.slot >= sounds.size()) return nullptr;
  Sound& s = sounds[sound.slot];
  return s.generation == sound.generation ? &s : nullptr;
}

SoundHandle Mixer::CreateSound(std::string_view path) { return CreateSound(path, Decode(path)); }

Mixer::Decoded Mixer::Decode(std::string_view path) {
  Decoded decoded;
  decoded.ok = DecodeFile(path, decoded.pcm, decoded.error);
  return decoded;
}

SoundHandle Mixer::CreateSound(std::string_view path, Decoded decoded) {
  if (!decoded.ok) {
    lastError = std::string(path) + ": " + decoded.error;
    return {};
  }
  return CreateSound(std::move(decoded.pcm));
}

SoundHandle Mixer::CreateSound(PcmData pcm) {
  std::lock_guard guard(lock);
  if (!initialized) return {};
  // Reuses a released slot before growing. Entries are not erased one by one, because handles and
  // voices refer to sounds by index.
  auto slot = std::find_if(sounds.begin(), sounds.end(), [](const Sound& s) { return s.generation == 0; });
  if (slot == sounds.end()) slot = sounds.insert(sounds.end(), Sound{});
  slot->generation = NextGeneration();
  slot->pcm = std::move(pcm);
  return {static_cast<std::uint32_t>(slot - sounds.begin()), slot->generation};
}

bool Mixer::ReleaseSound(SoundHandle sound) {
  PcmData freed;  // dropped after the lock is let go
  std::lock_guard guard(lock);
  Sound* s = FindSound(sound);
  if (!s) return false;
  // Voices end before the samples go, since MixVoice looks the sound up by slot without checking
  // its generation.
  for (Voice& v : voices)
    if (v.state == VoiceState::Playing && v.sound == sound.slot) v.state = VoiceState::Ended;
  freed = std::move(s->pcm);
  s->generation = 0;
  return true;
}

std::size_t Mixer::SoundFrames(SoundHandle sound) {
  std::lock_guard guard(lock);
  const Sound* s = FindSound(sound);
  return s ? s->pcm.Frames() : 0;
}

VoiceHandle Mixer::Play(SoundHandle sound, bool paused, int loopCount) {
  std::lock_guard guard(lock);
  if (!FindSound(sound)) return {};
  // An Ended voice still occupies its slot here until the next Update.
  auto free = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return v.state == VoiceState::Free; });
  if (free == voices.end()) return {};
  *free = Voice{};
  free->generation = NextGeneration();
  free->state = VoiceState::Playing;
  free->sound = sound.slot;
  free->paused = paused;
  free->loopCount = loopCount;
  // Needed even at default volume and pan: the default gains of 1.0 lack kSampleScale and would
  // drive almost every sample into the clamp.
  UpdateGains(*free);
  return {static_cast<std::uint32_t>(free - voices.begin()), free->generation};
}

void Mixer::UpdateGains(Voice& v) {
  // Balance law: the centre keeps full level on both sides, so unpanned music is unchanged.
  v.gainLeft = v.volume * std::min(1.0f, 1.0f - v.pan) * kSampleScale;
  // With volume 0.5 and pan 0.5, left is 0.5 * 0.5 = 0.25 and right 0.5 * 1.0 = 0.5, before the
  // sample scale.
  v.gainRight = v.volume * std::min(1.0f, 1.0f + v.pan) * kSampleScale;
}

bool Mixer::SetPaused(VoiceHandle voice, bool paused) {
  std::lock_guard guard(lock);
  Voice* v = FindVoice(voice);
  if (!v) return false;
  v->paused = paused;
  return true;
}

bool Mixer::SetVolume(VoiceHandle voice, float volume) {
  std::lock_guard guard(lock);
  Voice* v = FindVoice(voice);
  if (!v) return false;
  v->volume = std::clamp(volume, 0.0f, 1.0f);
  UpdateGains(*v);
  return true;
}

bool Mixer::SetPosition(VoiceHandle voice, float x, float y) {
  std::lock_guard guard(lock);
  Voice* v = FindVoice(voice);
  if (!v) return false;
  (void)y;  // stereo output: height does not pan
  v->pan = std::clamp(x, -1.0f, 1.0f);
  UpdateGains(*v);
  return true;
}

bool Mixer::SetLoopCount(VoiceHandle voice, int loopCount) {
  std::lock_guard guard(lock);
  Voice* v = FindVoice(voice);
  if (!v) return false;
  // Counts the passes still to come after the current one; values below -1 become -1.
  v->loopCount = std::max(loopCount, kLoopForever);
  return true;
}

bool Mixer::Stop(VoiceHandle voice) {
  std::lock_guard guard(lock);
  Voice* v = FindVoice(voice);
  if (!v) return false;
  v->state = VoiceState::Ended;
  return true;
}

bool Mixer::IsPlaying(VoiceHandle voice) {
  std::lock_guard guard(lock);
  const Voice* v = FindVoice(voice);
  // A paused voice still counts as playing, here and in PlayingCount.
  return v && v->state == VoiceState::Playing;
}

bool Mixer::IsValid(VoiceHandle voice) {
  std::lock_guard guard(lock);
  return FindVoice(voice) != nullptr;
}

int Mixer::PlayingCount() {
  std::lock_guard guard(lock);
  return static_cast<int>(
      std::count_if(voices.begin(), voices.end(), [](const Voice& v) { return v.state == VoiceState::Playing; }));
}

void Mixer::MixVoice(Voice& v, float* out, std::size_t frames) {
  const PcmData& pcm = sounds[v.sound].pcm;
  const std::size_t total = pcm.Frames();
  std::size_t done = 0;
  while (done < frames) {
    if (v.position >= total) {
      // The test for an empty sound keeps a forever-looping one from spinning here with n at 0.
      // For 100 frames, loopCount 1 and a block of 256, two passes fill 200 frames, then the voice
      // ends and the last 56 get nothing from it.
      if (total == 0 || v.loopCount == kLoopOnce) {
        v.state = VoiceState::Ended;
        return;
      }
      v.position = 0;
      if (v.loopCount > 0) --v.loopCount;
    }
    const std::size_t n = std::min(frames - done, total - v.position);
    const std::int16_t* src = pcm.samples.data() + v.position * kMixChannels;
    float* dst = out + done * kMixChannels;
    const float gl = v.gainLeft, gr = v.gainRight;
    for (std::size_t i = 0; i < n; ++i) {
      dst[2 * i] += static_cast<float>(src[2 * i]) * gl;
      dst[2 * i + 1] += static_cast<float>(src[2 * i + 1]) * gr;
    }
    v.position += n;
    done += n;
  }
  // A pass that ends exactly at the block's end still finishes now, not a block later.
  if (v.position >= total && v.loopCount == kLoopOnce) v.state = VoiceState::Ended;
}

void Mixer::Render(float* out, std::size_t frames) {
  // MixVoice adds to what is there, so the block must start as silence.
  std::fill(out, out + frames * kMixChannels, 0.0f);
  std::lock_guard guard(lock);
  for (Voice& v : voices)
    if (v.state == VoiceState::Playing && !v.paused) MixVoice(v, out, frames);
  // Clamped after summing: two full-scale voices reach 2.0 and are cut to 1.0.
  for (std::size_t i = 0; i < frames * kMixChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace ZEK::Audio
