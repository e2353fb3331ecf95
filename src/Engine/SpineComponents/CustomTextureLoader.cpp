#include "Engine/SpineComponents/CustomTextureLoader.h"

#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/GraphicsOps.h"
#include "Engine/Graphics/Texture.h"

namespace spine {

namespace {

// Only these two page filters change the texture; any other keeps its own (linear) filter.
ZEK::TextureFilter FilterOf(TextureFilter filter) {
  if (filter == TextureFilter_Linear) return ZEK::TextureFilter::Linear;
  if (filter == TextureFilter_MipMapNearestNearest) return ZEK::TextureFilter::Nearest;
  return ZEK::TextureFilter::Keep;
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
  ZEK::SetTextureFilters(*texture, FilterOf(page.magFilter), FilterOf(page.minFilter));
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
