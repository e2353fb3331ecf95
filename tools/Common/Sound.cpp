/*
 * Turns clips of samples into WAV bytes in memory and into MP3 files through an external encoder.
 * WriteMp3 writes a temporary WAV, runs the encoder on it, reads the result back and only then
 * writes the target, so a failed encode leaves the target as it was. Run is the one place that
 * starts processes and waits for them.
 */
#include "Sound.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Files.h"

// POSIX leaves this declaration to the program; the child is given the same environment.
extern char** environ;

namespace Tools {

namespace {

// Lowest byte first, as RIFF requires on any machine: 88236 in 4 bytes becomes AC 58 01 00.
void PutLE(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Runs argv[0] found on PATH with its output silenced; its exit code, or -1 when it could not start.
int Run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow from args, which must stay unchanged until the spawn. The list must not be
  // empty, as argv[0] names the program, and the null pointer ends it.
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself. After a successful start, waitpid both fetches
  // the status and clears the finished child.
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A child ended by a signal has no exit code and counts as -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

std::string EncodeWav(const Clip& clip) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
  std::string out = "RIFF";
  // This size leaves out the first 8 bytes of the 44-byte header. One second of mono at 44100 has
  // 88200 data bytes, a size field of 88236 and 88244 bytes in all.
  PutLE(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, static_cast<std::uint32_t>(clip.channels), 2);
  PutLE(out, static_cast<std::uint32_t>(clip.rate), 4);
  PutLE(out, static_cast<std::uint32_t>(clip.rate * clip.channels * 2), 4);
  PutLE(out, static_cast<std::uint32_t>(clip.channels * 2), 2);
  PutLE(out, 16, 2);
  out += "data";
  PutLE(out, dataBytes, 4);
  for (double s : clip.samples) {
    const double v = std::clamp(s, -1.0, 1.0);
    // Scaling by 32767 keeps both ends in range: 1.0 gives 32767 and -1.0 gives -32767. The casts
    // keep the two's complement bits, so -1 is written as FF FF.
    PutLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767.0))), 2);
  }
  return out;
}

bool WriteWav(const std::string& path, const Clip& clip) { return WriteFile(path, EncodeWav(clip)); }

// Starts a process at each call; the answer is not kept.
bool LameAvailable() { return Run({"lame", "--version"}) == 0; }

bool WriteMp3(const std::string& path, const Clip& clip, int kbps) {
  const std::string wav = path + ".tmp.wav", mp3 = path + ".tmp.mp3";
  if (!WriteFile(wav, EncodeWav(clip))) return false;
  const int rc = Run({"lame", "--quiet", "--noreplaygain", "-m", clip.channels == 1 ? "m" : "j", "-b",
                      std::to_string(kbps), wav, mp3});
  std::error_code ec;
  // Both temporaries are removed before the result is judged, so neither stays behind on failure;
  // the error code overload ignores a file that was never made.
  std::filesystem::remove(wav, ec);
  std::ifstream in(mp3, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::filesystem::remove(mp3, ec);
  if (rc != 0 || bytes.empty()) {
    std::fprintf(stderr, "lame could not encode %s (is it installed?)\n", path.c_str());
    return false;
  }
  return WriteFile(path, bytes);
}

}  // namespace Tools
