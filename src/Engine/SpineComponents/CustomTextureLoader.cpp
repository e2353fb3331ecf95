#include "Engine/SpineComponents/CustomTextureLoader.h"

#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Texture.h"

namespace spine {

namespace {

// Only these two page filters change the texture; any other keeps its own (linear) filter.
void ApplyFilter(GLenum parameter, TextureFilter filter) {
  if (filter == TextureFilter_Linear) glTexParameteri(GL_TEXTURE_2D, parameter, GL_LINEAR);
  if (filter == TextureFilter_MipMapNearestNearest) glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
}

}  // namespace

CustomTextureLoader* CustomTextureLoader::Instance() {
  static CustomTextureLoader* loader = new CustomTextureLoader();
  return loader;
}

void CustomTextureLoader::load(AtlasPage& page, const std::string& path) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  ZEK::Texture* texture = graphics->LoadTexture(path.c_str());
  if (!texture->HasPixels()) {
    // An undecodable image is no texture: drop it rather than draw an empty one.
    if (graphics->FindLoaded("Texture", texture->name) == texture) graphics->ForgetLoaded("Texture", texture->name);
    delete texture;
    return;
  }
  if (texture->glTexture && ZEK::GLReady()) {
    glBindTexture(GL_TEXTURE_2D, texture->glTexture);
    ApplyFilter(GL_TEXTURE_MAG_FILTER, page.magFilter);
    ApplyFilter(GL_TEXTURE_MIN_FILTER, page.minFilter);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  page.setRendererObject(texture);
  page.width = static_cast<int>(texture->width);
  page.height = static_cast<int>(texture->height);
}

void CustomTextureLoader::unload(void* object) {
  auto* texture = static_cast<ZEK::Texture*>(object);
  if (!texture) return;
  ZEK::Graphics* graphics = ZEK::Graphics::Peek();
  if (graphics && graphics->FindLoaded("Texture", texture->name) == texture) {
    graphics->ForgetLoaded("Texture", texture->name);
  }
  // The page owns its texture even when a later page of the same file name took the table entry.
  delete texture;
}

}  // namespace spine
