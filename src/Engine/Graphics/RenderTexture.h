#pragma once
// An off-screen target: framebuffer, colour texture and depth renderbuffer.
// The colour texture is published in the ResourceManager under the target's
// name, so any drawable shows the target by that name; the resource keeps
// living (empty) after the target is destroyed and is filled again by the next
// target of that name. The target is owned by the camera that made it.
#include <string>

#include "Engine/IBase.h"
#include "Engine/ResourceManager/IResource.h"

namespace ZEK {

class Texture;

class RenderTexture : public IBase {
  ZEK_TYPE(RenderTexture, IBase)

 public:
  RenderTexture(int width, int height, const std::string& publishedName);
  ~RenderTexture() override;
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  Texture* GetTexture() const { return colour ? colour->Peek() : nullptr; }
  const std::string& PublishedName() const { return published; }

  unsigned framebuffer = 0;
  unsigned depthBuffer = 0;
  TResource<Texture>* colour = nullptr;
  int width = 0;
  int height = 0;

 private:
  std::string published;
  Texture* ownTexture = nullptr;
};

}  // namespace ZEK
