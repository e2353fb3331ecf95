/*
 * Gives the audio tests WAV files of one constant sample value and a manager that mixes only when
 * Render is called, so expected output can be worked out by hand. SetUp starts the manager without
 * a device, ConstantSound collects its sounds in made, and TearDown stops the voices, deletes
 * those sounds and then releases the system.
 */
#include "AudioFixture.h"

#include <fstream>

#include "Engine/SingletonRegistry.h"

namespace AudioTest {
namespace {

// Writes the lowest byte first, as WAV needs: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00.
void Put(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string WriteConstantWav(const std::string& path, int frames, std::int16_t level) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4;
  std::string out = "RIFF";
  // The RIFF size leaves out the 8 bytes up to and including itself: 36 more header bytes plus the
  // samples.
  Put(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  Put(out, 16, 4);
  Put(out, 1, 2);
  Put(out, 2, 2);
  Put(out, 44100, 4);
  Put(out, 44100 * 4, 4);
  Put(out, 4, 2);
  Put(out, 16, 2);
  out += "data";
  Put(out, dataBytes, 4);
  for (int i = 0; i < frames * 2; ++i) Put(out, static_cast<std::uint16_t>(level), 2);
  std::ofstream(path, std::ios::binary) << out;
  return path;
}

void AudioFixture::SetUp() {
  Manager().musicVolume = Manager().effectsVolume = 0.5f;
  ASSERT_TRUE(Manager().Start(ZEK::Audio::Output::None));
}

void AudioFixture::TearDown() {
  Manager().StopAll();
  for (Sound* sound : made) delete sound;
  made.clear();
  Manager().Release();
}

std::vector<float> AudioFixture::Render(std::size_t frames) {
  std::vector<float> out(frames * 2);
  Manager().system->Render(out.data(), frames);
  return out;
}

Sound* AudioFixture::ConstantSound(int frames, const std::string& name) {
  Sound* sound = Manager().CreateSound(WriteConstantWav(name, frames).c_str());
  if (sound) made.push_back(sound);
  return sound;
}

}  // namespace AudioTest
