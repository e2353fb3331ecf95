#pragma once
// The runtime's hook for atlas page images: every page image comes in through
// Graphics::LoadTexture (registered in its texture table by file name) and
// gets the page's min and mag filters. The page's renderer object is the
// Texture, owned by the atlas from then on: unload deletes it and removes its
// table entry when that entry is still this texture. An image that cannot be
// decoded gives the page no renderer object, so nothing of it is drawn.
// One instance lives for the whole run (Instance); it holds no state.
#include <string>

#include "Platform/Spine/Atlas.h"

namespace spine {

class CustomTextureLoader : public TextureLoader {
 public:
  static CustomTextureLoader* Instance();

  ~CustomTextureLoader() override = default;
  void load(AtlasPage& page, const std::string& path) override;
  void unload(void* texture) override;
};

}  // namespace spine
