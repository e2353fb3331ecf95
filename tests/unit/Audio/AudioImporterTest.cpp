// Sounds loaded by extension through the ResourceManager.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "Engine/Audio/AudioImporter.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Platform/Files.h"
#include "Platform/Log.h"

using namespace ZEK;
using AudioTest::AudioFixture;

namespace {

// The same file is followed through the importer, the wrapper and the resource lookup, once for
// each extension the importer registers for here.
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
    // Cuts the folder off the front, so ".\data\Sounds\Beep.wav" is expected to be named
    // "Beep.wav".
    const std::string expected = std::string(path).substr(std::string(".\\data\\Sounds\\").size());
    EXPECT_EQ(wrapper->GetName(), expected);
    EXPECT_EQ(sound->GetName(), expected);
    EXPECT_EQ(sound->path, path);
    EXPECT_EQ(resources.GetResource<Sound>(path), wrapper);
  }
  // One count for each of the two files; looking a loaded path up again adds nothing.
  EXPECT_EQ(Manager().soundCount, 2u);
}

TEST_F(AudioFixture, ImporterGivesNullForAFileThatIsNotASoundOrWithoutAudio) {
  std::ofstream("NotASound.mp3") << "plain text";
  EXPECT_EQ(AudioImporter::Get()->Import("NotASound.mp3"), nullptr);
  // Beep.wav is a good file, so the null below comes from the released audio system and not from
  // the data. TearDown then stops and releases the manager a second time, which it has to accept.
  Manager().Release();
  EXPECT_EQ(AudioImporter::Get()->Import(".\\data\\Sounds\\Beep.wav"), nullptr);
}

TEST_F(AudioFixture, ReloadingASoundSharesItsSamplesAndFreesNothingStillInUse) {
  AudioImporter::Register();
  ResourceManager& resources = *ResourceManager::Get();
  const char* path = ".\\data\\Sounds\\Click.wav";
  auto* wrapper = dynamic_cast<TResource<Sound>*>(resources.Load(path, false));
  ASSERT_NE(wrapper, nullptr);
  // The voice is looping, as a fresh play does, so it would go on for ever unless a reload took
  // its samples away.
  AudioVoice* voice = Manager().Play(wrapper->Get(), 0, 0, 0, 0);
  ASSERT_TRUE(voice->IsPlaying());
  for (int i = 0; i < 5; ++i) resources.Load(path, true);  // each reload deletes the handed-out Sound
  // The count goes by loaded samples and not by Sound objects, so five reloads of one path leave
  // it at 1.
  EXPECT_EQ(Manager().soundCount, 1u);
  EXPECT_TRUE(voice->IsPlaying()) << "the samples are still used by the reloaded Sound";
  // Get is called again because the Sound played above was deleted by the first reload; a pointer
  // kept from then would dangle.
  EXPECT_NE(Manager().Play(wrapper->Get(), 0, 0, 0, 0), nullptr);
}

// What importing a sound leaves: whether it loaded, its length and the console lines it printed.
struct SoundSeen {
  bool loaded = false;
  std::size_t frames = 0;
  std::vector<std::string> lines;
  bool operator==(const SoundSeen&) const = default;
};

// The level list decodes its sounds on worker threads; each must load, or fail with the same
// message, as the serial import does.
TEST_F(AudioFixture, AListsPreparedImportGivesWhatTheSerialImportGives) {
  AudioImporter::Register();
  // A sound still held from an earlier test could be found instead of loaded, and its console line
  // would then be absent from the comparison.
  ResourceManager::Get()->Shutdown();  // nothing kept from the tests before
  std::string mp3;
  ASSERT_TRUE(ReadTextFile("data/Sounds/Tone.mp3", mp3));
  // Three inputs meant to fail follow: an MP3 cut after 200 bytes, plain text and an empty file.
  // The missing file in the list below is the fourth.
  ASSERT_TRUE(WriteFileAtomic("data/list_cut.mp3", mp3.substr(0, 200)));
  ASSERT_TRUE(WriteFileAtomic("data/list_text.mp3", "plain text"));
  ASSERT_TRUE(WriteFileAtomic("data/list_empty.wav", ""));
  AudioTest::WriteConstantWav("data/list_short.wav", 300);
  const std::vector<std::string> paths = {".\\data\\Sounds\\Tone.mp3", "data/list_short.wav", "data/list_cut.mp3",
                                          "data/list_text.mp3",        "data/list_empty.wav", "data/NoSuch.mp3"};
  std::vector<std::string> lines;
  const LogSink previous = SetLogSink([&](const std::string& line) { lines.push_back(line); });
  // Takes the lines logged since the last call and leaves the list empty, so in the serial pass
  // each result holds only the lines of its own import.
  auto seen = [&](IResource* resource) {
    SoundSeen result;
    auto* sound = resource ? dynamic_cast<TResource<Sound>*>(resource)->Peek() : nullptr;
    result.loaded = sound != nullptr;
    result.frames = sound ? Manager().system->SoundFrames(sound->sound) : 0;
    result.lines.swap(lines);
    return result;
  };

  std::vector<SoundSeen> serial;
  for (const std::string& path : paths) {
    IResource* resource = AudioImporter::Get()->Import(path.c_str());
    serial.push_back(seen(resource));
    // Each serial resource is let go before the next import. The count of 0 checked after the loop
    // shows that no samples remain for the level list to share instead of decoding.
    if (resource) resource->Release();
    delete resource;
  }
  ASSERT_EQ(Manager().soundCount, 0u);
  json list = {{"name", ""}, {"enabled", true}, {"LoadedNames", json::array()}};
  for (const std::string& path : paths) list["LoadedNames"].push_back(json{{"Path", path}});
  ASSERT_TRUE(SaveJsonFile(ResourceManager::LevelListPath("UnitSounds"), list));
  ResourceManager& resources = *ResourceManager::Get();
  ASSERT_TRUE(resources.LoadLevelResources("UnitSounds"));
  std::vector<std::string> listLines;
  // The list logs all its lines in one call, so they are taken out as a whole before seen is used
  // again.
  listLines.swap(lines);
  SetLogSink(previous);

  std::vector<std::string> serialLines;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    SoundSeen fromList = seen(resources.Find(paths[i]));
    // Lines from the list cannot be assigned to one path, so the serial ones are copied in and the
    // comparison covers only loaded and frames. The text is compared for the whole list below,
    // which also checks that the lines come in list order.
    fromList.lines = serial[i].lines;
    EXPECT_EQ(fromList, serial[i]) << paths[i];
    // Only the first two paths, Tone.mp3 and the 300-frame WAV, are good.
    EXPECT_EQ(serial[i].loaded, i < 2) << paths[i];
    serialLines.insert(serialLines.end(), serial[i].lines.begin(), serial[i].lines.end());
  }
  EXPECT_EQ(listLines, serialLines);
  EXPECT_EQ(serialLines.size(), 4u);
  // The list's sounds are not in made, so TearDown would not delete them; they are let go here
  // while the audio system is still running.
  for (const std::string& path : paths)
    if (IResource* resource = resources.Find(path)) resource->Release();
  resources.Shutdown();
}

}  // namespace
