#include "Engine/Graphics/RenderTexture.h"

#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace ZEK {

RenderTexture::RenderTexture(int w, int h, const std::string& publishedName)
    : width(w > 0 ? w : 1), height(h > 0 ? h : 1), published(publishedName) {
  const bool gl = GLReady();
  if (gl) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    CheckGLError(__FILE__, __LINE__);
  }
  colour = ResourceManager::Get()->GetResource<Texture>(published);
  if (!colour) return;  // the name holds another kind of resource
  // A texture the resource held before belongs to whoever put it there.
  colour->Assign(new Texture(static_cast<unsigned>(width), static_cast<unsigned>(height)), false);
  Texture* texture = ownTexture = colour->Get();
  texture->Upload();
  if (!gl) return;

  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->glTexture, 0);
  CheckGLError(__FILE__, __LINE__);
  glGenRenderbuffers(1, &depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
  CheckGLError(__FILE__, __LINE__);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
  CheckGLError(__FILE__, __LINE__);
  glBindRenderbuffer(GL_RENDERBUFFER, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  CheckGLError(__FILE__, __LINE__);
}

RenderTexture::~RenderTexture() {
  const bool gl = GLReady();
  if (gl) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (gl && depthBuffer) glDeleteRenderbuffers(1, &depthBuffer);
  // The manager may have deleted its wrappers (shutdown) or another target of the same
  // name may have refilled the resource: empty it only when it is still stored and
  // still holds our texture, and free our texture either way.
  const bool stored = colour && ResourceManager::Get()->Find(published) == colour;
  if (stored && ownTexture && colour->Peek() == ownTexture) {
    colour->Release();
  } else {
    delete ownTexture;
  }
  ownTexture = nullptr;
  colour = nullptr;
  if (gl && framebuffer) glDeleteFramebuffers(1, &framebuffer);
}

}  // namespace ZEK
