// The forge fire's colour, which follows the offered upgrade, and the hammer's
// loop during a purchase.
#include "Engine/Audio/AudioManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "ForgeScene.h"

namespace GameTest {
namespace {

using ForgeFire = ForgeScene;

// Channels run from 0 to 1, so the byte values are divided by 255.
constexpr float kWeaponParticles[3] = {109.0f / 255.0f, 246.0f / 255.0f, 17.0f / 255.0f};
constexpr float kWeaponLight[3] = {163.0f / 255.0f, 245.0f / 255.0f, 100.0f / 255.0f};
constexpr float kHeartParticles[3] = {0.48f, 5.0f / 255.0f, 5.0f / 255.0f};

void ExpectColour(const float* actual, const float* expected, const char* what) {
  // Alpha is not compared. The tolerance of 0.02 is about five steps of 255, which leaves room for
  // a blend that has not quite arrived.
  for (int c = 0; c < 3; ++c) EXPECT_NEAR(actual[c], expected[c], 0.02f) << what << " channel " << c;
}

ZEK::ParticleSystem* System(const char* name) {
  // Nothing is checked for null here, so the fire has to be built before a system is asked for by
  // name.
  return ZEK::Scene::Get()->FirstSpace()->FindObject(name)->GetComponent<ZEK::ParticleSystem>();
}

TEST_F(ForgeFire, TheFireGlowsInTheOfferedUpgradesColourWithOrWithoutItsLight) {
  for (bool withLight : {true, false}) {
    SCOPED_TRACE(withLight ? "with \"AmbientFireLight\"" : "without \"AmbientFireLight\"");
    // The fixture's SetUp has already run for the first round, so each round tears down first and
    // starts with a fresh forge.
    TearDown();
    SetUp();
    MakeZone();
    MakeFire(1.0f, 0.5f, 0.1f);
    // The light is optional: without it the fire must still change colour.
    ZEK::Renderable* light = withLight ? Add<ZEK::Renderable>(MakeObject("AmbientFireLight")) : nullptr;
    MakeStation("SwordSwapper", InteractableBehavior::kNone, {3000.0f, 0.0f, 0.0f});  // updates after the zone
    StartStations();
    RunFrames(5);
    const float saved[3] = {1.0f, 0.5f, 0.1f};
    ExpectColour(System("Fire")->BeginColors, saved, "resting fire");

    WalkIn();
    RunFrames(40);
    ExpectColour(System("ParticleSystem1")->BeginColors, kWeaponParticles, "weapon fire");
    // Both ends of the particles' colour have to change, or they would drift back to the old
    // colour as they age.
    ExpectColour(System("Fire")->EndColors, kWeaponParticles, "weapon fire's end");
    if (light) ExpectColour(light->tint, kWeaponLight, "weapon light");

    Press(kKeyLeft);  // the heart: the fire goes back to its own colour, then turns red
    // Twice the frames of the first change, because the fire passes through its own colour on the
    // way.
    RunFrames(80);
    ExpectColour(System("ParticleSystem2")->BeginColors, kHeartParticles, "heart fire");

    WalkOut();
    RunFrames(60);
    ExpectColour(System("ParticleSystem3")->BeginColors, saved, "fire after the player left");
  }
}

TEST_F(ForgeFire, SwappersLeaveTheFireAlone) {
  MakeFire(1.0f, 0.5f, 0.1f);
  MakeStation("ShieldSwapper");
  StartStations();
  WalkIn();
  RunFrames(60);
  const float saved[3] = {1.0f, 0.5f, 0.1f};
  ExpectColour(System("Fire")->BeginColors, saved, "fire at a swapper");
}

// The hammer loops on its voice during the purchase and stops looping at its end; a voice
// recycled for another sound in between is not the hammer's any more and keeps its loop.
class ForgeHammer : public ForgeScene {
 protected:
  static constexpr const char* kHammer = ".\\data\\Sounds\\Hit_HammerSmashRock1.mp3";

  // The emitter is on the zone before the stations start, and the player already stands inside
  // with enough for the first purchase, so a test can call Buy at once. The audio runs without an
  // output device.
  void SetUp() override {
    ForgeScene::SetUp();
    ASSERT_TRUE(Audio().Start(ZEK::Audio::Output::None));
    Sound* sound = Audio().CreateSound("data/Sounds/Hit_HammerSmashRock1.mp3");
    ASSERT_NE(sound, nullptr);
    ZEK::ResourceManager::Get()->GetResource<Sound>(kHammer)->Assign(sound, false);
    zone = MakeZone();
    hammer = Add<Emitter>(zone->owner);
    StartStations();
    player->currency = 100;
    WalkIn();
  }
  // The voices are stopped before the sound they play is released, and the sound goes before the
  // audio manager that created it.
  void TearDown() override {
    Audio().StopAll();
    ZEK::ResourceManager::Get()->GetResource<Sound>(kHammer)->Release();
    Audio().Release();
    ForgeScene::TearDown();
  }
  static ZEK::AudioManager& Audio() { return *ZEK::AudioManager::Get(); }

  InteractableBehavior* zone = nullptr;
  Emitter* hammer = nullptr;
};

TEST_F(ForgeHammer, TheHammerLoopsForThePurchaseOnly) {
  Buy();
  RunFrames(1);
  ZEK::AudioVoice* voice = hammer->GetCurrentVoice();
  ASSERT_NE(voice, nullptr);
  EXPECT_TRUE(voice->looping);
  // Four seconds of frames on top of the ones already run, so the purchase has ended.
  RunFrames(240);
  ASSERT_FALSE(zone->purchaseRunning);
  // The emitter still has its voice; only the loop has been switched off.
  EXPECT_EQ(hammer->GetCurrentVoice(), voice);
  EXPECT_FALSE(voice->looping);
}

TEST_F(ForgeHammer, AVoiceTakenByAnotherSoundKeepsItsLoop) {
  Buy();
  RunFrames(1);
  ZEK::AudioVoice* voice = hammer->GetCurrentVoice();
  ASSERT_NE(voice, nullptr);
  Audio().StopAll();
  // The update after StopAll gives the stopped voice back to the free list, where the next lines
  // pick it up.
  Audio().Update();
  // The next sound takes the very record the hammer played on.
  Audio().freeVoices.remove(voice);
  // Putting the voice at the front makes the next Play take it, which the assertion on Play
  // confirms.
  Audio().freeVoices.push_front(voice);
  auto* other = Add<Emitter>(MakeObject("Bellows"));
  other->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(kHammer);
  other->Looped = true;
  ASSERT_EQ(other->Play(), voice);
  RunFrames(240);
  ASSERT_FALSE(zone->purchaseRunning);
  // The emitter no longer counts the voice as its own, so the end of the purchase has nothing to
  // switch off there.
  EXPECT_EQ(hammer->GetCurrentVoice(), nullptr);
  EXPECT_TRUE(voice->looping) << "the forge switched off a loop that is not its own";
  // The emitter's own flag is cleared all the same, so its next sound does not start as a loop.
  EXPECT_FALSE(hammer->Looped);
}

}  // namespace
}  // namespace GameTest
