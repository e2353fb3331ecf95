/*
 * Turns image files into GL textures in two stages: decoding, which needs just the file and
 * memory, and uploading, which needs GL. LoadFromFile runs both in turn, passing a DecodedImage
 * from one to the other. Upload does nothing until CreateGLTexture has made the GL object, so
 * creation comes first.
 */
#include "Engine/Graphics/Texture.h"

#include <stb/stb_image.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "Engine/Graphics/GL.h"
#include "Platform/Files.h"

namespace ZEK {

Texture::Texture() { CreateGLTexture(); }

// Records the size and makes the GL object; storage of that size is allocated when Upload runs.
Texture::Texture(unsigned w, unsigned h) : width(w), height(h) { CreateGLTexture(); }

Texture::~Texture() {
  if (glTexture && GLReady()) {
    glBindTexture(GL_TEXTURE_2D, glTexture);
    glDeleteTextures(1, &glTexture);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
}

DecodedImage DecodeImageFile(const char* path) {
  DecodedImage image;
  std::FILE* file = path ? std::fopen(NativePath(path).c_str(), "rb") : nullptr;
  if (!file) return image;
  int w = 0, h = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_file(file, &w, &h, &channels, 4);
  std::fclose(file);
  if (!decoded) return image;
  image.decoded = true;
  image.width = static_cast<std::uint32_t>(w);
  image.height = static_cast<std::uint32_t>(h);
  // Four bytes per pixel without padding: a 3 by 2 image has rows of 12 bytes and 24 bytes in all.
  // Widening before the multiplication keeps large images from overflowing int.
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  image.pixels.resize(row * static_cast<std::size_t>(h));
  // The decoder gives the top row first; we keep the bottom row first.
  for (int i = 0; i < h; ++i) {
    // With two rows of 12 bytes, row 0 is copied from offset 12 and row 1 from offset 0.
    std::memcpy(image.pixels.data() + row * i, decoded + row * (h - 1 - i), row);
  }
  stbi_image_free(decoded);
  return image;
}

void Texture::LoadFromFile(const char* path) {
  if (path) LoadDecoded(DecodeImageFile(path));
}

void Texture::LoadDecoded(DecodedImage image) {
  // Cleared before the check, so HasPixels is false after a failed decode.
  pixels.clear();
  if (!image.decoded) return;
  width = image.width;
  height = image.height;
  pixels = std::move(image.pixels);
  // Gives a texture built before GL was ready its GL object now; otherwise this changes nothing.
  CreateGLTexture();
  Upload();
}

void Texture::CreateGLTexture() {
  if (glTexture != 0 || !GLReady()) return;
  glGenTextures(1, &glTexture);
  glBindTexture(GL_TEXTURE_2D, glTexture);
  CheckGLError(__FILE__, __LINE__);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL's default minifying filter expects mipmaps, and without them the texture would be
  // incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  CheckGLError(__FILE__, __LINE__);
}

void Texture::Upload() {
  if (glTexture == 0 || width == 0 || height == 0) return;
  glBindTexture(GL_TEXTURE_2D, glTexture);
  // GL reads width * height * 4 bytes, so pixels must be empty or at least that long.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, pixels.empty() ? nullptr : pixels.data());
  CheckGLError(__FILE__, __LINE__);
}

}  // namespace ZEK
