// Emitters: panning, the two volumes, their settings on the voice, stale
// voices, the JSON form, and loops that end with their object.
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

using namespace ZEK;

namespace {

// Adds an emitter wired by hand to a 400-frame sound and a transform, without a game object or a
// level. The wrapper, the transforms and the emitter are members, so they outlast every voice a
// test starts.
struct EmitterFixture : AudioTest::AudioFixture {
  void SetUp() override {
    AudioFixture::SetUp();
    wrapper.Assign(ConstantSound(400, "Emit.wav"), false);
    // Leaving the sound in made as well would have it deleted twice.
    made.clear();  // the wrapper deletes it
    emitter.sound = &wrapper;
    emitter.ownTransform = &own;
  }
  void TearDown() override {
    // The base goes first: it stops the voices and releases the system, and only then is the Sound
    // they played let go.
    AudioFixture::TearDown();
    wrapper.Release();
  }
  static void Place(TransformComp& t, float x, float y) { t.SetPosition(Vector3{x, y, 0.0f}); }

  TResource<Sound> wrapper;
  TransformComp own, listener;
  Emitter emitter;
};

// Full output is level 0.5 times volume 0.5, so 0.25. Without a listener an effect is heard from
// the origin: at (3, 4) the x direction is 0.6, and left becomes 0.25 * 0.4 = 0.1. Music at (7, 0)
// with the listener at (10, 0) has direction (-1, 0), so its right side drops to 0.
TEST_F(EmitterFixture, PansByDirectionFromListenerExceptMusic) {
  struct Case {
    bool music, withListener;
    float x, y, left, right;
  };
  // The manager's volumes are 0.5; the sound's level is 0.5.
  const Case cases[] = {
      {false, false, 3, 4, 0.1f, 0.25f},                                      // (0.6, 0.8): left 1 - 0.6
      {false, false, 0, 0, 0.25f, 0.25f}, {true, false, 3, 4, 0.25f, 0.25f},  // music is heard from itself
      {false, true, 13, 4, 0.1f, 0.25f},                                      // listener at (10, 0)
      {true, true, 7, 0, 0.25f, 0.0f},                                        // music with a listener does pan: (-1, 0)
  };
  Place(listener, 10, 0);
  for (const Case& c : cases) {
    emitter.IsMusic = c.music;
    emitter.listenerTransform = c.withListener ? &listener : nullptr;
    Place(own, c.x, c.y);
    ASSERT_NE(emitter.Play(), nullptr);
    const std::vector<float> out = Render(1);
    EXPECT_NEAR(out[0], c.left, 1e-4) << c.x << "," << c.y << (c.music ? " music" : " effect");
    EXPECT_NEAR(out[1], c.right, 1e-4) << c.x << "," << c.y << (c.music ? " music" : " effect");
    // Clears the pool between cases so that each render holds one voice only.
    Manager().StopAll();
    Manager().Update();
  }
}

TEST_F(EmitterFixture, PlayUsesTheKindsVolumeAndTheEmittersSettings) {
  Manager().SetEffectsVolume(0.8f);
  emitter.Volume = 0.1f;  // kept and saved, not used for playback
  emitter.Paused = true;
  AudioVoice* voice = emitter.Play();
  ASSERT_NE(voice, nullptr);
  // The voice follows the manager's effects volume of 0.8 and not the emitter's own 0.1.
  EXPECT_FLOAT_EQ(voice->volume, 0.8f);
  EXPECT_TRUE(voice->paused);
  // A fresh play loops by default, so Play has to pass on the emitter's Looped setting for a
  // one-shot to end.
  EXPECT_FALSE(voice->looping);
  EXPECT_EQ(Render(1)[0], 0.0f);
  ASSERT_EQ(Manager().effectVoices.size(), 1u);
  EXPECT_EQ(Manager().effectVoices[0].voice, voice);
  voice->SetPaused(false);
  // Exactly one pass of the 400-frame sound.
  Render(400);
  Manager().Update();
  EXPECT_EQ(Manager().freeVoices.back(), voice) << "a one-shot ends after one pass";

  emitter.Paused = false;
  emitter.Looped = true;
  voice = emitter.Play();
  // Two and a half passes, so a voice that did not loop would have been freed by the update.
  Render(1000);
  Manager().Update();
  EXPECT_TRUE(voice->IsPlaying());
}

TEST_F(EmitterFixture, PlayWithoutASoundChangesNothing) {
  TResource<Sound> empty;
  // Covers both ways of having no sound: no wrapper at all, and a wrapper that holds nothing.
  // Neither may take a voice from the pool.
  for (TResource<Sound>* sound : {static_cast<TResource<Sound>*>(nullptr), &empty}) {
    emitter.sound = sound;
    EXPECT_EQ(emitter.Play(), nullptr);
    EXPECT_EQ(emitter.currentVoice, nullptr);
    EXPECT_TRUE(Manager().usedVoices.empty());
  }
}

TEST_F(EmitterFixture, LoopSwitchedOffDuringPlayEndsAfterThePass) {
  emitter.Looped = true;
  AudioVoice* voice = emitter.Play();
  // One and a half passes, which leaves 200 frames of the current one: output frames 0 to 199
  // sound, and 200 is silent.
  Render(600);
  emitter.SetLooping(false);
  EXPECT_TRUE(emitter.Looped) << "the voice changes, not the setting";
  const std::vector<float> out = Render(400);
  EXPECT_NE(out[2 * 199], 0.0f);
  EXPECT_EQ(out[2 * 200], 0.0f);
  Manager().Update();
  EXPECT_FALSE(voice->IsPlaying());
}

// Voice records are reused, so an emitter can still point at one that now plays for somebody else.
// The test forces this by moving the freed record to the front, where the next play takes it, and
// then checks that the first emitter can no longer affect it.
TEST_F(EmitterFixture, RecycledVoiceIsNoLongerTheEmittersOwn) {
  AudioVoice* voice = emitter.Play();
  Render(400);
  Manager().Update();
  ASSERT_EQ(Manager().freeVoices.back(), voice);
  Manager().freeVoices.remove(voice);
  Manager().freeVoices.push_front(voice);
  Emitter other;
  other.sound = &wrapper;
  other.Looped = true;
  ASSERT_EQ(other.Play(), voice);

  EXPECT_EQ(emitter.GetCurrentVoice(), nullptr);
  EXPECT_EQ(other.GetCurrentVoice(), voice);
  emitter.SetLooping(false);
  EXPECT_FALSE(emitter.Looped);
  EXPECT_TRUE(voice->looping) << "the other emitter's loop is untouched";
  // Shutting down the former user must leave the loop running; it ends only when its present
  // emitter shuts down below.
  emitter.Shutdown();
  Render(1000);
  Manager().Update();
  EXPECT_TRUE(voice->IsPlaying());
  other.Shutdown();
  Manager().Update();
  EXPECT_FALSE(voice->IsPlaying());
}

// Before a play the JSON holds the emitter's own settings; while a voice plays, the volume comes
// from the voice. Reading keeps the file name as written but looks the sound up by its last part
// in the sounds folder.
TEST_F(EmitterFixture, JsonFormWritesTheVoicesStateAndReadsSoundsFromTheSoundsFolder) {
  emitter.Filename = "C:/Music/Emit.wav";
  emitter.Volume = 0.3f;
  emitter.PlayOnInit = true;
  json out;
  emitter.ToJson(out);
  // 0.3 has no exact float form, so the text holds the float's value widened to double. The 0.75
  // used below is exact and can be compared directly.
  EXPECT_EQ(out, json::parse(R"({"Name": "Emitter", "Filename": "C:/Music/Emit.wav", "Volume": 0.30000001192092896,
                                 "Paused": false, "Looped": false, "Play on init": true, "Is music": false})"));
  emitter.Looped = true;
  emitter.Play()->SetVolume(0.75f);
  emitter.ToJson(out);
  EXPECT_EQ(out["Volume"], 0.75);
  EXPECT_EQ(out["Looped"], true);

  EXPECT_EQ(emitter.GetTypeNameOf(), "Emitter");
  EXPECT_EQ(emitter.GetType()->parent->name, "IComp");
  EXPECT_EQ(wrapper.Peek()->GetTypeNameOf(), "Sound");

  Emitter read;
  read.FromJson(json::parse(R"({"Name": "Emitter", "Filename": "D:\\Sounds\\Old\\coins.mp3", "Looped": true})"));
  EXPECT_STREQ(read.GetName(), "Emitter");
  EXPECT_EQ(read.Filename, "D:\\Sounds\\Old\\coins.mp3");
  // Compares wrapper pointers: the emitter must hold the very resource that the manager gives for
  // this path.
  EXPECT_EQ(read.sound, ResourceManager::Get()->GetResource<Sound>(".\\data\\Sounds\\coins.mp3"));
  EXPECT_TRUE(read.Looped);
  // Volume is absent from the JSON above, so it keeps its default of 0.5.
  EXPECT_FLOAT_EQ(read.Volume, 0.5f);
  EXPECT_FALSE(read.PlayOnInit);

  Emitter odd;  // wrong types and a missing file name give defaults
  odd.FromJson(json::parse(R"({"Name": 4, "Volume": "loud", "Is music": 1})"));
  EXPECT_EQ(odd.sound, nullptr);
  EXPECT_FLOAT_EQ(odd.Volume, 0.5f);
  EXPECT_EQ(odd.Play(), nullptr);
}

TEST_F(EmitterFixture, LevelStartPlaysOnInitAndDestroyingTheObjectEndsItsLoop) {
  auto* object = new GameObject();
  auto* transform = new TransformComp();
  auto* owned = new Emitter();
  for (IComp* c : std::initializer_list<IComp*>{transform, owned}) {
    // Wired both ways by hand: the emitter finds its transform through its owner, and the object
    // deletes what is in its component list.
    c->owner = object;
    object->components.push_back(c);
  }
  transform->SetPosition(Vector3{-3.0f, 4.0f, 0.0f});
  owned->sound = &wrapper;
  owned->PlayOnInit = true;
  owned->Looped = true;
  owned->OnLevelStart();
  EXPECT_EQ(owned->ownTransform, transform);
  AudioVoice* loop = owned->GetCurrentVoice();
  ASSERT_NE(loop, nullptr);
  const std::vector<float> out = Render(1);
  // Direction (-0.6, 0.8) from the origin, so the right side is the quieter one.
  EXPECT_GT(out[0], out[1]) << "panned left";
  // Takes the emitter with it. A loop never ends by itself, so the voice would play on and keep
  // its record if the emitter did not stop it on the way out.
  delete object;
  Manager().Update();
  EXPECT_FALSE(loop->IsPlaying());
  EXPECT_TRUE(Manager().usedVoices.empty());
}

}  // namespace
