// The mixer on its own, rendered offline: playback to the end, loop counts,
// pause, volume and pan, the voice limit and stale handles.
#include <gtest/gtest.h>

#include <vector>

#include "Platform/Audio/Mixer.h"

using namespace ZEK::Audio;

namespace {

// A sound of `frames` frames holding a constant level on both sides.
PcmData Constant(std::size_t frames, std::int16_t left, std::int16_t right) {
  PcmData pcm;
  for (std::size_t i = 0; i < frames; ++i) {
    pcm.samples.push_back(left);
    pcm.samples.push_back(right);
  }
  return pcm;
}

// With Output::None no device pulls audio, so playback advances only when a test calls Render, and
// frame positions are exact. The fixture allows four voices. A failed Init in SetUp makes the test
// body be skipped.
struct MixerFixture : testing::Test {
  void SetUp() override { ASSERT_TRUE(mixer.Init(4, Output::None)); }

  std::vector<float> Render(std::size_t frames) {
    // Each frame takes two floats, left then right, so frame n starts at index 2 * n.
    std::vector<float> out(frames * 2);
    mixer.Render(out.data(), frames);
    return out;
  }

  Mixer mixer;
  const std::int16_t half = 16384;  // 0.5 after scaling
};

TEST_F(MixerFixture, SoundPlaysToItsEndAndItsSlotIsReusedOnlyAfterUpdate) {
  const SoundHandle sound = mixer.CreateSound(Constant(1000, half, half));
  const VoiceHandle voice = mixer.Play(sound, false);
  ASSERT_TRUE(voice);
  // The block outlasts the sound by 500 frames: frame 999 is the last with a level and frame 1000
  // must be silent.
  const std::vector<float> out = Render(1500);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 999 + 1], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
  EXPECT_TRUE(mixer.IsValid(voice)) << "an ended voice keeps its handle until the next update";

  // Update is what retires an ended voice. Only then does its handle become invalid and its slot
  // open to the next Play, which marks the slot with another generation.
  mixer.Update();
  EXPECT_FALSE(mixer.IsValid(voice));
  const VoiceHandle next = mixer.Play(sound, false);
  ASSERT_TRUE(next);
  EXPECT_EQ(next.slot, voice.slot);
  EXPECT_NE(next.generation, voice.generation);
  // The old handle must not reach the sound that now plays in its slot.
  EXPECT_FALSE(mixer.SetVolume(voice, 0.0f));
  EXPECT_FALSE(mixer.SetPaused(voice, true));
  EXPECT_FALSE(mixer.SetLoopCount(voice, kLoopForever));
  EXPECT_FALSE(mixer.Stop(voice));
  EXPECT_TRUE(mixer.IsPlaying(next));
  // Still at full level, so neither the zero volume nor the pause sent through the old handle took
  // effect.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
}

TEST_F(MixerFixture, PassEndingExactlyAtABlockEndFinishesInThatBlock) {
  // Sound and block are both 256 frames. The end must be noticed when the last frame is mixed, not
  // when a later block finds nothing left.
  const VoiceHandle voice = mixer.Play(mixer.CreateSound(Constant(256, half, half)), false);
  Render(256);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerFixture, LoopSwitchedFromEndlessToOnceEndsAfterTheCurrentPass) {
  const VoiceHandle voice = mixer.Play(mixer.CreateSound(Constant(100, half, half)), false, kLoopForever);
  Render(250);  // two whole passes and half of the third
  EXPECT_TRUE(mixer.IsPlaying(voice));
  // The new count applies from the pass in progress; passes already played are not held against
  // it. The voice stands at frame 50 of 100, so 50 more frames sound and then it ends.
  ASSERT_TRUE(mixer.SetLoopCount(voice, kLoopOnce));
  const std::vector<float> out = Render(100);
  EXPECT_FLOAT_EQ(out[2 * 49], 0.5f);  // rest of the third pass
  EXPECT_FLOAT_EQ(out[2 * 50], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerFixture, LoopCountGivesThatManyExtraPasses) {
  // The count is of repeats after the first pass: 2 gives three passes of 100 frames, so frame 299
  // is the last that sounds.
  const VoiceHandle voice = mixer.Play(mixer.CreateSound(Constant(100, half, half)), false, 2);
  const std::vector<float> out = Render(400);
  EXPECT_FLOAT_EQ(out[2 * 299], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 300], 0.0f);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST_F(MixerFixture, PausedVoiceIsSilentAndResumesWhereItStopped) {
  PcmData ramp;
  // The left level is 100 times the frame number, so one rendered sample tells which frame the
  // voice has reached.
  for (int i = 0; i < 100; ++i) ramp.samples.insert(ramp.samples.end(), {static_cast<std::int16_t>(i * 100), 0});
  const VoiceHandle voice = mixer.Play(mixer.CreateSound(std::move(ramp)), false);
  Render(10);
  ASSERT_TRUE(mixer.SetPaused(voice, true));
  for (float v : Render(50)) EXPECT_EQ(v, 0.0f);
  EXPECT_TRUE(mixer.IsPlaying(voice)) << "a paused voice still counts as playing";
  ASSERT_TRUE(mixer.SetPaused(voice, false));
  // Ten frames were played before the pause, so frame 10 comes next with level 1000. Had the 50
  // paused frames advanced the voice, this would be frame 60 with level 6000.
  EXPECT_FLOAT_EQ(Render(1)[0], 1000.0f / 32768.0f);
}

TEST_F(MixerFixture, VolumeClampsAndPanFollowsTheDirectionsX) {
  struct Case {
    float volume, x, left, right;
  };
  // Volume is limited to 0 to 1 and x to -1 to 1. A positive x lowers only the left side by the
  // factor 1 - x, and a negative x lowers only the right: x 0.6 gives 0.5 * 0.4 = 0.2 on the left
  // and leaves 0.5 on the right.
  const Case cases[] = {
      {1.0f, 0.0f, 0.5f, 0.5f}, {2.0f, 0.0f, 0.5f, 0.5f},  {-1.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.25f, 0.25f},
      {1.0f, 0.6f, 0.2f, 0.5f}, {1.0f, -0.6f, 0.5f, 0.2f}, {1.0f, 1.0f, 0.0f, 0.5f},  {1.0f, -3.0f, 0.5f, 0.0f},
  };
  const SoundHandle sound = mixer.CreateSound(Constant(10, half, half));
  for (const Case& c : cases) {
    const VoiceHandle voice = mixer.Play(sound, false);
    ASSERT_TRUE(mixer.SetVolume(voice, c.volume));
    // The second component stays at 0.8 throughout, and the expected levels depend on x alone.
    ASSERT_TRUE(mixer.SetPosition(voice, c.x, 0.8f));
    const std::vector<float> out = Render(1);
    EXPECT_NEAR(out[0], c.left, 1e-6) << "volume " << c.volume << " x " << c.x;
    EXPECT_NEAR(out[1], c.right, 1e-6) << "volume " << c.volume << " x " << c.x;
    // Stop and Update together free the slot. Without both, the eight cases would use up the four
    // voices and the fifth Play would be refused.
    mixer.Stop(voice);
    mixer.Update();
  }
}

TEST_F(MixerFixture, VoicesSumAndTheOutputClips) {
  // Opposite signs on the two sides let one render check both the upper and the lower limit.
  const SoundHandle sound = mixer.CreateSound(Constant(10, half, -half));
  mixer.Play(sound, false);
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
  mixer.Play(sound, false);
  mixer.Play(sound, false);
  // All three voices are still inside their 10 frames, so the sums are 1.5 and -1.5 before
  // clipping.
  const std::vector<float> out = Render(1);
  EXPECT_FLOAT_EQ(out[0], 1.0f);
  EXPECT_FLOAT_EQ(out[1], -1.0f);
}

TEST_F(MixerFixture, EveryVoiceBusyRefusesThePlayUntilOneIsFreed) {
  const SoundHandle sound = mixer.CreateSound(Constant(10, half, half));
  std::vector<VoiceHandle> voices;
  for (int i = 0; i < 4; ++i) voices.push_back(mixer.Play(sound, true));
  // Four voices reach the limit set in SetUp. A further Play returns an empty handle and takes no
  // slot from a running voice.
  EXPECT_FALSE(mixer.Play(sound, false));
  EXPECT_EQ(mixer.PlayingCount(), 4);
  mixer.Stop(voices[2]);
  EXPECT_FALSE(mixer.Play(sound, false)) << "a stopped voice is free only after the update";
  mixer.Update();
  EXPECT_TRUE(mixer.Play(sound, false));
}

TEST_F(MixerFixture, ReleasingASoundStopsItsVoicesAndRefusesItsHandle) {
  const SoundHandle sound = mixer.CreateSound(Constant(10, half, half));
  const SoundHandle other = mixer.CreateSound(Constant(10, half, half));
  const VoiceHandle a = mixer.Play(sound, false, kLoopForever);
  const VoiceHandle b = mixer.Play(other, false, kLoopForever);
  // Both voices loop endlessly, so a stops because its sound is released and not because it ran
  // out, while b shows that other sounds are untouched.
  ASSERT_TRUE(mixer.ReleaseSound(sound));
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_TRUE(mixer.IsPlaying(b));
  EXPECT_FALSE(mixer.ReleaseSound(sound));
  EXPECT_FALSE(mixer.Play(sound, false));
  // A stale handle reports zero frames instead of reading the released sound.
  EXPECT_EQ(mixer.SoundFrames(sound), 0u);
  // The freed sound slot is taken again with a new generation.
  const SoundHandle again = mixer.CreateSound(Constant(5, half, half));
  EXPECT_EQ(again.slot, sound.slot);
  EXPECT_NE(again, sound);
}

TEST(Mixer, HandlesOfAReleasedMixerMatchNothingInANewOne) {
  Mixer mixer;
  ASSERT_TRUE(mixer.Init(2, Output::None));
  // A second Init on a running mixer is refused but leaves it working, as the sound created next
  // relies on.
  EXPECT_FALSE(mixer.Init(2, Output::None));
  const SoundHandle sound = mixer.CreateSound(Constant(10, 1, 1));
  const VoiceHandle voice = mixer.Play(sound, false);
  mixer.Release();
  EXPECT_FALSE(mixer.IsInitialized());
  EXPECT_FALSE(mixer.CreateSound(Constant(10, 1, 1))) << "no sounds without a running mixer";
  ASSERT_TRUE(mixer.Init(2, Output::None));
  const SoundHandle fresh = mixer.CreateSound(Constant(10, 1, 1));
  // Handles must stay distinct across Release and Init. If generations started over, the first
  // sound of the new run could equal the first of the old one.
  EXPECT_NE(fresh, sound);
  EXPECT_FALSE(mixer.Play(sound, false));
  // Gives the new run a live voice, so the old voice handle is checked against an occupied mixer
  // and not just an empty one.
  mixer.Play(fresh, false);
  EXPECT_FALSE(mixer.IsValid(voice));
}

TEST(Mixer, EmptySoundEndsAtOnce) {
  Mixer mixer;
  ASSERT_TRUE(mixer.Init(1, Output::None));
  // Repeating a sound of no frames would never fill the block, so even an endless loop has to end
  // here for Render to return.
  const VoiceHandle voice = mixer.Play(mixer.CreateSound(PcmData{}), false, kLoopForever);
  std::vector<float> out(64);
  mixer.Render(out.data(), 32);
  EXPECT_FALSE(mixer.IsPlaying(voice));
}

}  // namespace
