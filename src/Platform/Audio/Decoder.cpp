/*
 * Reads a sound file whole into memory, picks a decoder by its header and brings the result to the
 * mixing format. DecodeWav and DecodeMp3 both end in ConvertToMix, the one place that writes the
 * caller's PcmData, and it does so only after its last check. A failed decode therefore leaves out
 * as it was and puts the reason in error.
 */
#include "Platform/Audio/Decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <cstring>
#include <mutex>

#include "Platform/Files.h"

namespace ZEK::Audio {
namespace {

// Converts interleaved 16-bit samples of any rate and channel count to the mixing format.
bool ConvertToMix(const std::uint8_t* data, std::size_t bytes, SDL_AudioFormat format, int channels, int rate,
                  PcmData& out, std::string& error) {
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, format, static_cast<Uint8>(channels), rate, AUDIO_S16SYS, kMixChannels, kMixRate) < 0) {
    error = SDL_GetError();
    return false;
  }
  // SDL converts in place and counts bytes in an int, so the grown size must fit too: with a
  // len_mult of 8 the input may have at most 268435455 bytes.
  if (bytes > static_cast<std::size_t>(INT32_MAX / (cvt.len_mult > 0 ? cvt.len_mult : 1))) {
    error = "sound too long";
    return false;
  }
  std::vector<std::uint8_t> buffer(bytes * static_cast<std::size_t>(cvt.len_mult) + 16);
  std::memcpy(buffer.data(), data, bytes);
  cvt.buf = buffer.data();
  cvt.len = static_cast<int>(bytes);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    error = SDL_GetError();
    return false;
  }
  // len_cvt is filled in by SDL_ConvertAudio, so without a conversion the input size counts.
  const std::size_t outBytes = cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : bytes;
  const std::size_t frameBytes = sizeof(std::int16_t) * kMixChannels;
  // Rounds down to whole stereo frames of 4 bytes: 10 bytes give 2 frames, 4 samples, and the last
  // 2 bytes are dropped.
  out.samples.resize(outBytes / frameBytes * kMixChannels);
  std::memcpy(out.samples.data(), buffer.data(), out.samples.size() * sizeof(std::int16_t));
  return true;
}

bool IsWav(std::string_view bytes) {
  // The length test comes first because substr throws when its start lies past the end; bytes 4 to
  // 7 hold the RIFF size and are not compared.
  return bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WAVE";
}

void InitMpg123Once() {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
}

// Reads every decoded byte out of a fed decoder; false on a decoding error.
bool DrainMp3(mpg123_handle* mh, std::vector<std::uint8_t>& pcm, long& rate, int& channels, std::string& error) {
  std::uint8_t chunk[16384];
  for (;;) {
    std::size_t done = 0;
    const int rc = mpg123_read(mh, chunk, sizeof chunk, &done);
    // Appended before the result code is looked at, so bytes delivered along with any code are
    // kept.
    pcm.insert(pcm.end(), chunk, chunk + done);
    if (rc == MPG123_NEW_FORMAT) {
      int encoding = 0;
      mpg123_getformat(mh, &rate, &channels, &encoding);
      continue;
    }
    if (rc == MPG123_OK) continue;
    // The whole file was fed at once, so a request for more input means its end, not an error.
    if (rc == MPG123_NEED_MORE || rc == MPG123_DONE) return true;
    error = mpg123_plain_strerror(rc);
    return false;
  }
}

}  // namespace

bool DecodeWav(std::string_view bytes, PcmData& out, std::string& error) {
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX)) {
    error = "file too large";
    return false;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) {
    error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 length = 0;
  // The 1 hands rw to SDL, which closes it on failure as well.
  if (!SDL_LoadWAV_RW(rw, 1, &spec, &data, &length)) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = ConvertToMix(data, length, spec.format, spec.channels, spec.freq, out, error);
  SDL_FreeWAV(data);
  return ok;
}

bool DecodeMp3(std::string_view bytes, PcmData& out, std::string& error) {
  InitMpg123Once();
  int rc = MPG123_OK;
  mpg123_handle* mh = mpg123_new(nullptr, &rc);
  if (!mh) {
    error = mpg123_plain_strerror(rc);
    return false;
  }
  // Ask for 16-bit output at the stream's own rate; SDL converts the rate afterwards.
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // Clears the accepted formats so that the loop below admits signed 16-bit only, which is what
  // ConvertToMix is told to expect.
  mpg123_format_none(mh);
  const long* rates = nullptr;
  std::size_t rateCount = 0;
  mpg123_rates(&rates, &rateCount);
  for (std::size_t i = 0; i < rateCount; ++i)
    mpg123_format(mh, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  std::vector<std::uint8_t> pcm;
  long rate = 0;
  int channels = 0;
  bool ok = mpg123_open_feed(mh) == MPG123_OK &&
            mpg123_feed(mh, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) == MPG123_OK &&
            DrainMp3(mh, pcm, rate, channels, error);
  mpg123_delete(mh);
  // Data without a single MPEG frame can drain without an error code; it shows only as missing
  // samples or a format that was never set.
  if (ok && (pcm.empty() || rate <= 0 || channels <= 0)) {
    error = "no MPEG audio frames";
    ok = false;
  }
  return ok && ConvertToMix(pcm.data(), pcm.size(), AUDIO_S16SYS, channels, static_cast<int>(rate), out, error);
}

bool DecodeFile(std::string_view path, PcmData& out, std::string& error) {
  std::string bytes;
  if (!ReadTextFile(path, bytes)) {
    error = "cannot open file";
    return false;
  }
  if (bytes.empty()) {
    error = "empty file";
    return false;
  }
  return IsWav(bytes) ? DecodeWav(bytes, out, error) : DecodeMp3(bytes, out, error);
}

}  // namespace ZEK::Audio
