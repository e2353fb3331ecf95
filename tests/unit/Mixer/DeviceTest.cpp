// The mixer behind a real SDL device: the dummy driver plays, a driver that
// does not exist makes Init fail and leaves the mixer usable for nothing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "Platform/Audio/Mixer.h"

using namespace ZEK::Audio;

namespace {

// SDL reads this variable when its audio starts, so a scope must be declared before the mixer's
// Init. The destructor sets "dummy" rather than the earlier value, which keeps the missing driver
// from leaking into later tests.
struct DriverScope {
  explicit DriverScope(const char* driver) { SDL_setenv("SDL_AUDIODRIVER", driver, 1); }
  ~DriverScope() { SDL_setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST(MixerDevice, DummyDriverPlaysASoundToItsEnd) {
  DriverScope scope("dummy");
  Mixer mixer;
  ASSERT_TRUE(mixer.Init(8, Output::Device)) << mixer.LastError();
  const VoiceHandle voice = mixer.Play(mixer.CreateSound("data/Sounds/Click.wav"), false);
  ASSERT_TRUE(voice);
  // The sound lasts a tenth of a second; the five-second limit turns a stalled callback into a
  // failure instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (mixer.IsPlaying(voice) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(mixer.IsPlaying(voice)) << "the device callback never consumed the sound";
  mixer.Release();
}

TEST(MixerDevice, CallsFromTheEngineThreadRaceTheCallbackSafely) {
  DriverScope scope("dummy");
  Mixer mixer;
  ASSERT_TRUE(mixer.Init(16, Output::Device)) << mixer.LastError();
  const SoundHandle sound = mixer.CreateSound("data/Sounds/Beep.wav");
  for (int i = 0; i < 2000; ++i) {
    // Endless voices started at multiples of 6 are not stopped, so the 16 voices can fill up and
    // Play can refuse. The calls below must therefore cope with an empty handle too.
    const VoiceHandle v = mixer.Play(sound, false, i % 3 == 0 ? kLoopForever : kLoopOnce);
    mixer.SetVolume(v, 0.1f * static_cast<float>(i % 10));
    mixer.SetPosition(v, 0.5f, 0.0f);
    if (i % 2) mixer.Stop(v);
    // Adds and removes a sound while the callback may be mixing others.
    if (i % 50 == 0) mixer.ReleaseSound(mixer.CreateSound("data/Sounds/Click.wav"));
    mixer.Update();
  }
  // Endless voices can still be playing here, so Release has to shut down during active mixing.
  mixer.Release();
  EXPECT_FALSE(mixer.IsInitialized());
}

TEST(MixerDevice, MissingDriverFailsInitAndTheMixerStaysOff) {
  DriverScope scope("no-such-driver");
  Mixer mixer;
  EXPECT_FALSE(mixer.Init(8, Output::Device));
  EXPECT_FALSE(mixer.LastError().empty());
  EXPECT_FALSE(mixer.IsInitialized());
  EXPECT_FALSE(mixer.CreateSound("data/Sounds/Click.wav"));
}

}  // namespace
