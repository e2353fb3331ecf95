#pragma once
// A running AudioManager that mixes only when the test renders, and small WAV
// files written into the scratch folder.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Audio/AudioManager.h"
#include "Engine/Audio/Sound.h"

namespace AudioTest {

// Writes a 44.1 kHz stereo WAV of `frames` frames at a constant level (0.5 by default).
std::string WriteConstantWav(const std::string& path, int frames, std::int16_t level = 16384);

struct AudioFixture : testing::Test {
  void SetUp() override;
  void TearDown() override;

  ZEK::AudioManager& Manager() { return *ZEK::AudioManager::Get(); }
  // Mixes frames offline; returns interleaved stereo.
  std::vector<float> Render(std::size_t frames);
  // A sound of `frames` frames at level 0.5 on both sides, loaded through the manager.
  Sound* ConstantSound(int frames, const std::string& name = "Constant.wav");

  std::vector<Sound*> made;  // deleted at tear-down
};

}  // namespace AudioTest
