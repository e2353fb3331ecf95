// Opaque full-screen backdrops are written as RGB PNGs whose image data is
// stored, not deflated: the game decodes a level's pictures while the level
// change waits, and inflating a compressed 1920x1080 picture takes four to
// five times as long as copying a stored one. The files are larger (6 MB
// each) and decode to the same pixels.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Art.h"
#include "Common/Files.h"

namespace ArtGen {
namespace {

std::uint32_t Crc32(const std::string& bytes, std::size_t from) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = from; i < bytes.size(); ++i)
    crc = table[(crc ^ static_cast<std::uint8_t>(bytes[i])) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

std::uint32_t Adler32(const std::string& bytes) {
  std::uint32_t a = 1, b = 0;
  for (char c : bytes) {
    a = (a + static_cast<std::uint8_t>(c)) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutChunk(std::string& png, const char* type, const std::string& data) {
  PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = png.size();
  png.append(type, 4);
  png += data;
  PutBigEndian(png, Crc32(png, start));
}

// A zlib stream of stored blocks (at most 65535 bytes each).
std::string StoredZlib(const std::string& raw) {
  std::string z = "\x78\x01";
  std::size_t at = 0;
  do {
    const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    const auto len = static_cast<std::uint16_t>(n), nlen = static_cast<std::uint16_t>(~len);
    for (std::uint16_t v : {len, nlen}) {
      z.push_back(static_cast<char>(v & 0xFF));
      z.push_back(static_cast<char>(v >> 8));
    }
    z.append(raw, at, n);
    at += n;
  } while (at < raw.size());
  PutBigEndian(z, Adler32(raw));
  return z;
}

}  // namespace

std::string EncodeStoredRgbPng(const Tools::Canvas& canvas) {
  const int w = canvas.Width(), h = canvas.Height();
  const std::vector<std::uint8_t> rgba = canvas.Bytes();
  std::string raw;
  raw.reserve(static_cast<std::size_t>(h) * (1 + 3 * static_cast<std::size_t>(w)));
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < w; ++x) {
      const std::size_t p = (static_cast<std::size_t>(y) * w + x) * 4;
      raw.append(reinterpret_cast<const char*>(&rgba[p]), 3);
    }
  }
  std::string header;
  PutBigEndian(header, static_cast<std::uint32_t>(w));
  PutBigEndian(header, static_cast<std::uint32_t>(h));
  header += std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, no filter method, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", StoredZlib(raw));
  PutChunk(png, "IEND", "");
  return png;
}

bool SaveBackdrop(const std::string& folder, const std::string& name, const Tools::Canvas& canvas) {
  const std::vector<std::uint8_t> rgba = canvas.Bytes();
  for (std::size_t i = 3; i < rgba.size(); i += 4)
    if (rgba[i] != 255) return Save(folder, name, canvas);  // not opaque: keep its alpha
  return Tools::WriteFileNoted(folder + "/" + name, EncodeStoredRgbPng(canvas));
}

}  // namespace ArtGen
