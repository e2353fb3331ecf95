#pragma once
// A 2D RGBA image on the GPU with a copy of its pixels in memory, rows bottom
// first (v = 0 samples the image's bottom edge). The texture owns its pixel
// copy and its GL texture. An image that is missing or cannot be decoded
// leaves the texture without pixels (its old size and GL image stay) and is
// reported by nobody; without a GL context no GL texture is made.
#include <cstdint>
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

// An image file decoded to RGBA (any channel count expanded), rows bottom first; decoded is
// false when the file is missing, empty or not an image. Touches no GL: safe on any thread.
struct DecodedImage {
  bool decoded = false;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
};
DecodedImage DecodeImageFile(const char* path);

class Texture : public IBase {
  ZEK_TYPE(Texture, IBase)

 public:
  Texture();
  // Storage of that size, no pixels (render targets).
  Texture(unsigned width, unsigned height);
  ~Texture() override;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // Decodes an image file (any channel count becomes RGBA) and uploads it.
  void LoadFromFile(const char* path);
  // The second half of LoadFromFile, for a file decoded elsewhere (DecodeImageFile).
  void LoadDecoded(DecodedImage image);
  // Makes the GL texture once: repeat wrap, linear filters, no mipmaps; leaves it bound.
  void CreateGLTexture();
  // (Re)sends the pixel copy, or only allocates storage without pixels.
  void Upload();

  bool HasPixels() const { return !pixels.empty(); }

  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::vector<std::uint8_t> pixels;
  unsigned glTexture = 0;
};

}  // namespace ZEK
