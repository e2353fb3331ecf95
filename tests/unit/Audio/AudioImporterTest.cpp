// Sounds loaded by extension through the ResourceManager.
#include <gtest/gtest.h>

#include <fstream>

#include "AudioFixture.h"
#include "Engine/Audio/AudioImporter.h"
#include "Engine/ResourceManager/ResourceManager.h"

using namespace ZEK;
using AudioTest::AudioFixture;

namespace {

TEST_F(AudioFixture, ImporterNamesTheSoundAndItsWrapperByFileName) {
  AudioImporter::Register();
  ResourceManager& resources = *ResourceManager::Get();
  EXPECT_EQ(resources.GetImporter(".mp3"), AudioImporter::Get());
  EXPECT_EQ(resources.GetImporter(".wav"), AudioImporter::Get());
  EXPECT_STREQ(AudioImporter::Get()->GetResourceTypeName(), "Sound");
  for (const char* path : {".\\data\\Sounds\\Beep.wav", ".\\data\\Sounds\\Tone.mp3"}) {
    auto* wrapper = dynamic_cast<TResource<Sound>*>(resources.Load(path, false));
    ASSERT_NE(wrapper, nullptr) << path;
    Sound* sound = wrapper->Peek();
    ASSERT_NE(sound, nullptr);
    const std::string expected = std::string(path).substr(std::string(".\\data\\Sounds\\").size());
    EXPECT_EQ(wrapper->GetName(), expected);
    EXPECT_EQ(sound->GetName(), expected);
    EXPECT_EQ(sound->path, path);
    EXPECT_EQ(resources.GetResource<Sound>(path), wrapper);
  }
  EXPECT_EQ(Manager().soundCount, 2u);
}

TEST_F(AudioFixture, ImporterGivesNullForAFileThatIsNotASoundOrWithoutAudio) {
  std::ofstream("NotASound.mp3") << "plain text";
  EXPECT_EQ(AudioImporter::Get()->Import("NotASound.mp3"), nullptr);
  Manager().Release();
  EXPECT_EQ(AudioImporter::Get()->Import(".\\data\\Sounds\\Beep.wav"), nullptr);
}

TEST_F(AudioFixture, ReloadingASoundSharesItsSamplesAndFreesNothingStillInUse) {
  AudioImporter::Register();
  ResourceManager& resources = *ResourceManager::Get();
  const char* path = ".\\data\\Sounds\\Click.wav";
  auto* wrapper = dynamic_cast<TResource<Sound>*>(resources.Load(path, false));
  ASSERT_NE(wrapper, nullptr);
  AudioVoice* voice = Manager().Play(wrapper->Get(), 0, 0, 0, 0);
  ASSERT_TRUE(voice->IsPlaying());
  for (int i = 0; i < 5; ++i) resources.Load(path, true);  // each reload deletes the handed-out Sound
  EXPECT_EQ(Manager().soundCount, 1u);
  EXPECT_TRUE(voice->IsPlaying()) << "the samples are still used by the reloaded Sound";
  EXPECT_NE(Manager().Play(wrapper->Get(), 0, 0, 0, 0), nullptr);
}

}  // namespace
