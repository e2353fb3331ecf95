// Decoding the generated sounds, and refusing files that are not sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "Platform/Audio/Decoder.h"
#include "Platform/Audio/Mixer.h"

using namespace ZEK::Audio;

namespace {

// The temporary stream closes at the end of the statement, so the bytes are on disk before a
// decoder opens the file. Binary mode keeps newlines unchanged.
void WriteBytes(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

float Peak(const PcmData& pcm, int channel) {
  int peak = 0;
  // Samples are interleaved left then right, so starting at 0 or 1 and stepping by 2 stays on one
  // side.
  for (std::size_t i = static_cast<std::size_t>(channel); i < pcm.samples.size(); i += 2)
    peak = std::max(peak, std::abs(static_cast<int>(pcm.samples[i])));
  // Widening to int before abs lets -32768 become 32768, so the result lies between 0 and 1.
  return static_cast<float>(peak) / 32768.0f;
}

TEST(Decoder, GeneratedSoundsComeOutAt44kStereo) {
  struct Case {
    const char* path;
    // Equal bounds demand an exact length, as for Click.wav, whose rate needs no conversion.
    double minSeconds, maxSeconds;
    bool rightSilent;
  };
  // MP3 frames add the encoder's delay and padding, so their length is a range.
  const Case cases[] = {
      {"data/Sounds/Beep.wav", 0.299, 0.301, false},       // mono 22.05 kHz
      {"data/Sounds/Click.wav", 0.1, 0.1, true},           // stereo 44.1 kHz, left only
      {"data/Sounds/Tone.mp3", 0.5, 0.6, false},           // mono 44.1 kHz
      {"data/Sounds/Chime.mp3", 1.0, 1.15, false},         // mono 22.05 kHz
      {".\\data\\Sounds\\Beep.wav", 0.299, 0.301, false},  // the engine's own spelling
  };
  for (const Case& c : cases) {
    PcmData pcm;
    std::string error;
    ASSERT_TRUE(DecodeFile(c.path, pcm, error)) << c.path << ": " << error;
    const double seconds = static_cast<double>(pcm.Frames()) / kMixRate;
    EXPECT_GE(seconds, c.minSeconds) << c.path;
    EXPECT_LE(seconds, c.maxSeconds) << c.path;
    // The length checks alone would accept a silent result.
    EXPECT_GT(Peak(pcm, 0), 0.2f) << c.path;
    if (c.rightSilent)
      EXPECT_EQ(Peak(pcm, 1), 0.0f) << c.path;
    else
      EXPECT_NEAR(Peak(pcm, 1), Peak(pcm, 0), 0.01f) << c.path << ": mono goes to both sides";
  }
}

TEST(Decoder, FilesThatAreNotSoundsAreRefusedWithAReason) {
  std::string wav;
  {
    std::ifstream in("data/Sounds/Click.wav", std::ios::binary);
    wav.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Also catches an input that could not be read: wav would be empty, and header.wav would then
  // merely repeat the empty-file case.
  ASSERT_GT(wav.size(), 44u);
  WriteBytes("empty.mp3", "");
  WriteBytes("text.mp3", "this is not an mpeg stream at all, only some text\n");
  // Keeps the start of a real WAV file but cuts it off inside the header, before any samples.
  WriteBytes("header.wav", wav.substr(0, 20));
  WriteBytes("zeros.wav", std::string(4096, '\0'));
  for (const char* path : {"missing.wav", "empty.mp3", "text.mp3", "header.wav", "zeros.wav"}) {
    PcmData pcm;
    std::string error;
    EXPECT_FALSE(DecodeFile(path, pcm, error)) << path;
    EXPECT_FALSE(error.empty()) << path;
  }
  Mixer mixer;
  ASSERT_TRUE(mixer.Init(1, Output::None));
  // The same refusal must come through the mixer as an empty handle, with the file named in its
  // error.
  EXPECT_FALSE(mixer.CreateSound("text.mp3"));
  EXPECT_NE(mixer.LastError().find("text.mp3"), std::string::npos);
}

}  // namespace
