// The AudioManager's run-loop steps, voice pool, limits and volumes, mixed offline.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "AudioFixture.h"

using namespace ZEK;
using AudioTest::AudioFixture;

namespace {

bool Contains(const std::list<AudioVoice*>& list, const AudioVoice* voice) {
  return std::find(list.begin(), list.end(), voice) != list.end();
}

// One voice is in use at the release, so a full hundred after the restart shows that its record
// came back to the free list.
TEST_F(AudioFixture, StartFillsAHundredFreeVoicesAndARestartReusesThem) {
  EXPECT_EQ(Manager().freeVoices.size(), 100u);
  EXPECT_TRUE(Manager().usedVoices.empty());
  Manager().Play(ConstantSound(100), 0, 0, 0, 0);
  Manager().Release();
  EXPECT_EQ(Manager().system, nullptr);
  EXPECT_EQ(Manager().soundCount, 0u);
  ASSERT_TRUE(Manager().Start(Audio::Output::None));
  EXPECT_EQ(Manager().freeVoices.size(), 100u);
  EXPECT_TRUE(Manager().usedVoices.empty());
}

TEST_F(AudioFixture, WavPlaysToItsEndAndItsVoiceIsFreedAtTheNextUpdate) {
  AudioVoice* voice = Manager().Play(ConstantSound(1000, "End.wav"), 0, 0, 0, 0);
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->looping) << "a fresh play loops until told otherwise";
  voice->SetLooping(false);
  EXPECT_EQ(Manager().usedVoices.back(), voice);
  EXPECT_FALSE(Contains(Manager().freeVoices, voice));
  const std::vector<float> out = Render(1200);
  // The output is interleaved stereo, so frame n has its left sample at 2 * n. Frame 999 is the
  // last of the 1000 and frame 1000 is already silent.
  EXPECT_FLOAT_EQ(out[2 * 999], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 1000], 0.0f);
  EXPECT_TRUE(Contains(Manager().usedVoices, voice)) << "recycling waits for the update";
  Manager().Update();
  EXPECT_TRUE(Manager().usedVoices.empty());
  // Freed records go to the back of the free list; several tests below rely on this to recognise
  // the voice.
  EXPECT_EQ(Manager().freeVoices.back(), voice);
  EXPECT_EQ(Manager().freeVoices.size(), 100u);
}

TEST_F(AudioFixture, LoopSwitchedFromEndlessToOnceEndsAfterTheCurrentPass) {
  AudioVoice* voice = Manager().Play(ConstantSound(400, "Loop.wav"), 0, 0, 0, 0);
  Render(1000);  // two and a half passes
  Manager().Update();
  ASSERT_TRUE(Contains(Manager().usedVoices, voice));
  voice->SetLooping(false);
  // After 1000 frames of a 400-frame sound the voice stands at frame 200 of its third pass. The
  // 200 frames left fill output frames 0 to 199, and silence starts at 200.
  const std::vector<float> out = Render(400);
  EXPECT_FLOAT_EQ(out[2 * 199], 0.5f);
  EXPECT_FLOAT_EQ(out[2 * 200], 0.0f);
  Manager().Update();
  EXPECT_TRUE(Contains(Manager().freeVoices, voice));
}

TEST_F(AudioFixture, FocusPauseSilencesUsedVoicesAndFocusResumeLeavesGamePausedOnesAlone) {
  AudioVoice* voice = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);
  AudioVoice* held = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);
  held->SetPaused(true);                                              // as an emitter with "Paused" does
  // The repeated call must not take voices already paused by the first for ones the game paused,
  // or the resume below would leave them silent.
  for (int frame = 0; frame < 2; ++frame) Manager().PauseForFocus();  // runs every frame
  EXPECT_TRUE(voice->paused);
  EXPECT_EQ(Render(10)[0], 0.0f);
  Manager().Update();
  EXPECT_TRUE(Contains(Manager().usedVoices, voice)) << "a paused voice is not recycled";
  AudioVoice* late = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);  // started while unfocused
  Manager().PauseForFocus();
  EXPECT_TRUE(late->paused);
  // The second resume finds nothing left to do and must still leave the held voice alone.
  for (int frame = 0; frame < 2; ++frame) Manager().ResumeAfterFocus();
  EXPECT_FALSE(voice->paused);
  EXPECT_FALSE(late->paused);
  EXPECT_TRUE(held->paused);
  EXPECT_FLOAT_EQ(Render(1)[0], 1.0f);  // two voices at 0.5
  // Unlike the focus resume, ResumeAll also wakes voices that were paused one by one.
  Manager().ResumeAll();
  EXPECT_FALSE(held->paused);
}

// Loss of focus is a lasting state here and not a single sweep over the voices: a play that starts
// later is paused from the beginning, without another PauseForFocus call.
TEST_F(AudioFixture, VoicesStartedWithoutFocusWaitSilentlyAndResumeWithTheOthers) {
  Manager().PauseForFocus();  // the loop calls it once, when focus goes
  AudioVoice* late = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);
  ASSERT_NE(late, nullptr);
  EXPECT_TRUE(late->paused);
  EXPECT_EQ(Render(10)[0], 0.0f);
  // ResumeAll does not lift the focus pause; only ResumeAfterFocus does.
  Manager().ResumeAll();  // the end of a level change while still unfocused
  EXPECT_TRUE(late->paused);
  EXPECT_EQ(Render(10)[0], 0.0f);
  Manager().ResumeAfterFocus();
  EXPECT_FALSE(late->paused);
  EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
  // With focus back the state is cleared, so a new play starts at once.
  AudioVoice* focused = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);
  EXPECT_FALSE(focused->paused);
}

// The side facing away from the sound is turned down by the x part of the unit direction. For (3,
// 4) the length is 5 and x is 0.6, so left is 0.5 * (1 - 0.6) = 0.2 while right keeps the full
// 0.5. At zero distance there is no direction, and both sides stay at 0.5.
TEST_F(AudioFixture, DirectionFromListenerPansAndDistanceDoesNot) {
  struct Case {
    float sx, sy, lx, ly, left, right;
  };
  const Case cases[] = {
      {3, 4, 0, 0, 0.2f, 0.5f},                                // unit direction (0.6, 0.8)
      {300, 400, 0, 0, 0.2f, 0.5f},                            // farther, same direction
      {-3, 4, 0, 0, 0.5f, 0.2f},    {5, 5, 5, 5, 0.5f, 0.5f},  // same place: centred
      {13, 4, 10, 0, 0.2f, 0.5f},                              // listener elsewhere
  };
  Sound* sound = ConstantSound(100);
  for (const Case& c : cases) {
    AudioVoice* voice = Manager().Play(sound, c.sx, c.sy, c.lx, c.ly);
    ASSERT_NE(voice, nullptr);
    const std::vector<float> out = Render(1);
    EXPECT_NEAR(out[0], c.left, 1e-4) << c.sx << "," << c.sy;
    EXPECT_NEAR(out[1], c.right, 1e-4) << c.sx << "," << c.sy;
    // Fresh plays loop, so without this the next case would be mixed together with this voice.
    Manager().StopAll();
    Manager().Update();
  }
}

TEST_F(AudioFixture, VolumesClampAndReachOnlyVoicesStillPlayingTheirListedSound) {
  // Values are limited to 0 to 1. The last pair leaves both volumes at 0.25 for the steps that
  // follow.
  const std::pair<float, float> cases[] = {{1.7f, 1.0f}, {-2.0f, 0.0f}, {0.25f, 0.25f}};
  for (auto [given, stored] : cases) {
    Manager().SetMusicVolume(given);
    Manager().SetEffectsVolume(given);
    EXPECT_EQ(Manager().musicVolume, stored);
    EXPECT_EQ(Manager().effectsVolume, stored);
  }
  AudioVoice* voice = Manager().Play(ConstantSound(100, "Short.wav"), 0, 0, 0, 0);
  voice->SetLooping(false);
  // The flag chooses the list: false puts the voice under the effects volume, true under the music
  // volume. Only listed voices follow later volume changes.
  Manager().ListVoice(voice, false);
  Manager().SetEffectsVolume(0.5f);
  // Level 0.5 times the effects volume 0.5.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.25f);
  // Runs past the end of the 100-frame sound, so that the update frees the voice.
  Render(200);
  Manager().Update();
  // The record is recycled for music; the effect volume must not reach it any more.
  Manager().freeVoices.remove(voice);
  // Play takes the record at the front, but Update put this one at the back behind 99 others.
  // Moving it forward makes the next play reuse it.
  Manager().freeVoices.push_front(voice);
  AudioVoice* music = Manager().Play(ConstantSound(1000, "Music.wav"), 0, 0, 0, 0);
  ASSERT_EQ(music, voice);
  Manager().ListVoice(music, true);
  Manager().SetMusicVolume(0.8f);
  Manager().SetEffectsVolume(0.1f);
  EXPECT_FLOAT_EQ(music->volume, 0.8f);
  // Level 0.5 times the music volume 0.8. Had the effects volume reached the reused record, this
  // would be 0.05.
  EXPECT_FLOAT_EQ(Render(1)[0], 0.4f);
}

TEST_F(AudioFixture, StopAllEmptiesTheListsSoLaterVolumesReachOnlyNewVoices) {
  AudioVoice* voice = Manager().Play(ConstantSound(1000), 0, 0, 0, 0);
  Manager().ListVoice(voice, true);
  Manager().StopAll();
  EXPECT_TRUE(Manager().usedVoices.empty());
  EXPECT_TRUE(Manager().musicVoices.empty());
  EXPECT_EQ(Manager().freeVoices.size(), 100u);
  EXPECT_FALSE(voice->IsPlaying());
  Manager().SetMusicVolume(0.3f);
  // Had StopAll left the voice listed, it would now read 0.3.
  EXPECT_FLOAT_EQ(voice->volume, 1.0f);
}

TEST_F(AudioFixture, HundredVoicesInUseRefuseTheNextPlayUntilOneIsFreed) {
  Sound* sound = ConstantSound(100);
  // These voices loop, so none of them ends by itself and the pool stays empty.
  for (int i = 0; i < 100; ++i) ASSERT_NE(Manager().Play(sound, 0, 0, 0, 0), nullptr);
  testing::internal::CaptureStdout();
  EXPECT_EQ(Manager().Play(sound, 0, 0, 0, 0), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "There is no free sources available\n");

  // Only this voice may end: 100 frames finish its single pass, while the other 99 start again.
  // Update then frees exactly one record.
  Manager().usedVoices.front()->SetLooping(false);
  Render(100);
  Manager().Update();
  EXPECT_NE(Manager().Play(sound, 0, 0, 0, 0), nullptr);
  // StopAll returns the voices by itself, so no Update is needed before the next play.
  Manager().StopAll();
  EXPECT_NE(Manager().Play(sound, 0, 0, 0, 0), nullptr);
}

// The names run from Limit0 to Limit100, which makes 101 sounds; the 102nd path is the first to be
// refused.
TEST_F(AudioFixture, HundredAndFirstSoundIsTheLastUntilOneIsDeleted) {
  std::vector<Sound*> sounds;
  for (int i = 0; i < 101; ++i) {
    Sound* s = ConstantSound(10, "Limit" + std::to_string(i) + ".wav");
    ASSERT_NE(s, nullptr) << i;
    sounds.push_back(s);
  }
  EXPECT_EQ(Manager().soundCount, 101u);
  testing::internal::CaptureStdout();
  EXPECT_EQ(ConstantSound(10, "Limit101.wav"), nullptr);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "No more sounds can be played at a time. Chillax bro let the program vibe\n");
  // A path already loaded shares its samples and costs nothing.
  Sound* again = Manager().CreateSound("Limit5.wav");
  ASSERT_NE(again, nullptr);
  // Made directly through the manager, so it has to be added to made by hand for TearDown to
  // delete it.
  made.push_back(again);
  EXPECT_EQ(again->sound, sounds[5]->sound);
  EXPECT_EQ(Manager().soundCount, 101u);
  // Deleting the last Sound of a path frees its place.
  made.erase(std::find(made.begin(), made.end(), sounds[7]));
  // It was taken out of made first, since TearDown would otherwise delete it twice. Path 7 has a
  // single Sound, so its samples go with it; path 5 now has two and would keep its place if one
  // were deleted.
  delete sounds[7];
  EXPECT_EQ(Manager().soundCount, 100u);
  EXPECT_NE(ConstantSound(10, "Limit101.wav"), nullptr);
}

TEST_F(AudioFixture, FileThatIsNotASoundGivesNullAndOneLine) {
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // CreateSound reads it.
  std::ofstream("Broken.wav") << "RIFF and then nothing useful";
  testing::internal::CaptureStdout();
  EXPECT_EQ(Manager().CreateSound("Broken.wav"), nullptr);
  EXPECT_EQ(Manager().CreateSound("NoSuchFile.mp3"), nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  // Two failed loads, one line each.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2);
  EXPECT_NE(out.find("Broken.wav"), std::string::npos);
  EXPECT_EQ(Manager().soundCount, 0u);
}

// The Sound object outlives the system that held its samples. Play still hands out a voice for it,
// but one without a channel, which never plays and so never reaches an end. Both ways of clearing
// voices must still return it, or the pool would lose a record with each such play.
TEST_F(AudioFixture, VoiceWhosePlayGotNoChannelIsFreedByUpdateAndByStopAll) {
  Sound* stale = ConstantSound(100);
  Manager().Release();  // the sound's samples go with the old system
  ASSERT_TRUE(Manager().Start(Audio::Output::None));
  for (bool byStopAll : {false, true}) {
    AudioVoice* voice = Manager().Play(stale, 0, 0, 0, 0);
    ASSERT_NE(voice, nullptr);
    EXPECT_FALSE(voice->HasChannel());
    EXPECT_TRUE(Contains(Manager().usedVoices, voice));
    byStopAll ? Manager().StopAll() : Manager().Update();
    EXPECT_TRUE(Manager().usedVoices.empty());
    EXPECT_EQ(Manager().freeVoices.back(), voice);
  }
}

// Uses no fixture, because the manager must be in the state a failed start leaves. Each call below
// has to cope with a null system.
TEST(AudioManagerOff, WithoutAUsableDriverStartFailsAndEverythingIsANoOp) {
  AudioManager& manager = *AudioManager::Get();
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(manager.Start(Audio::Output::Device));
  EXPECT_EQ(manager.system, nullptr);
  // The file itself can be loaded, so the null is due to the missing system.
  EXPECT_EQ(manager.CreateSound("data/Sounds/Beep.wav"), nullptr);
  EXPECT_EQ(manager.Play(nullptr, 0, 0, 0, 0), nullptr);
  manager.Update();
  manager.PauseForFocus();
  manager.ResumeAfterFocus();
  manager.ResumeAll();
  manager.StopAll();
  manager.Release();
  // The comparison is exact: one line comes from the failed start, and all the calls after it add
  // just one more between them.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Could not initialize FMOD system\nCould not play sound\n");
  // Puts a working driver name back for later tests in this process, since the environment is
  // shared.
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

TEST(AudioManagerDevice, DummyDriverStartsPlaysAndReleases) {
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioManager& manager = *AudioManager::Get();
  ASSERT_TRUE(manager.Start(Audio::Output::Device));
  Sound* sound = manager.CreateSound(".\\data\\Sounds\\Tone.mp3");
  ASSERT_NE(sound, nullptr);
  AudioVoice* voice = manager.Play(sound, 1, 0, 0, 0);
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->IsPlaying());
  manager.Update();
  manager.StopAll();
  // This test has no made list, so it deletes its own Sound, after the voices have stopped and
  // before the system goes.
  delete sound;
  manager.Release();
  EXPECT_EQ(manager.system, nullptr);
}

}  // namespace
