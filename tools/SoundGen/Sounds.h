#pragma once
// The clips SoundGen writes, by group: the engine's small test sounds, the
// game's effects (named as the game plays them) and the music loops.
#include <string>
#include <vector>

#include "Common/Sound.h"

namespace SoundGen {

struct Named {
  std::string file;  // in data/Sounds
  Tools::Clip clip;
  int kbps;  // 0 writes a WAV
};

std::vector<Named> TestSounds();
std::vector<Named> Effects();
std::vector<Named> Music();

}  // namespace SoundGen
