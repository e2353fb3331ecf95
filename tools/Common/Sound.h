#pragma once
// Sounds for the generators: a clip of float samples (interleaved, -1..1, doubles),
// its 16-bit PCM WAV bytes, and the MP3 step through Debian's `lame`, started
// with an argument vector (posix_spawnp, no shell). Every file is written
// atomically; a failure prints one line naming the file and answers false.
// WAV bytes depend only on the samples; lame gives the same MP3 for the same WAV.
#include <string>
#include <vector>

namespace Tools {

struct Clip {
  int rate = 44100;
  int channels = 1;
  std::vector<double> samples;  // interleaved frames

  std::size_t Frames() const { return channels > 0 ? samples.size() / channels : 0; }
};

// 16-bit PCM RIFF WAVE; samples are clamped to -1..1 and rounded.
std::string EncodeWav(const Clip& clip);
bool WriteWav(const std::string& path, const Clip& clip);

// True when `lame` can be started.
bool LameAvailable();
// Encodes clip at a constant bitrate (kbit/s) into path; a temporary WAV beside it is removed again.
bool WriteMp3(const std::string& path, const Clip& clip, int kbps);

}  // namespace Tools
