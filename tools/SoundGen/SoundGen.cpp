// Writes data/Sounds: the engine's test sounds, the game's effects and its music
// loops. WAV files directly, MP3 files through Debian's `lame` (skipped with a
// note when it is missing). Everything comes from fixed formulas and fixed-seed
// noise, so two runs give the same bytes.
//
// Usage: SoundGen [output folder]   (default: data/Sounds)
#include <cstdio>
#include <string>

#include "Common/Files.h"
#include "Sounds.h"

namespace {

bool Write(const std::string& folder, const SoundGen::Named& sound, bool lame) {
  const std::string path = folder + "/" + sound.file;
  if (sound.kbps == 0) return Tools::WriteWav(path, sound.clip);
  if (!lame) return true;
  return Tools::WriteMp3(path, sound.clip, sound.kbps);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "data/Sounds";
  const bool lame = Tools::LameAvailable();
  if (!lame) std::fprintf(stderr, "SoundGen: lame not found; MP3 files left as they are\n");
  bool ok = true;
  for (auto group : {SoundGen::TestSounds, SoundGen::Effects, SoundGen::Music})
    for (const SoundGen::Named& sound : group()) ok = Write(folder, sound, lame) && ok;
  std::printf("SoundGen: wrote %s\n", folder.c_str());
  return ok ? 0 : 1;
}
