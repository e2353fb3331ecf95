#pragma once
// Turns a sound file into PCM at the mixing rate (44.1 kHz, 16-bit stereo).
// WAV goes through SDL's loader and converter, MP3 through libmpg123; the kind
// is told by the file's first bytes, not its name. Decoding never throws: a
// missing, empty or malformed file gives false and a reason in `error`.
#include <string>
#include <string_view>

#include "Platform/Audio/AudioTypes.h"

namespace ZEK::Audio {

bool DecodeFile(std::string_view path, PcmData& out, std::string& error);
bool DecodeWav(std::string_view bytes, PcmData& out, std::string& error);
bool DecodeMp3(std::string_view bytes, PcmData& out, std::string& error);

}  // namespace ZEK::Audio
