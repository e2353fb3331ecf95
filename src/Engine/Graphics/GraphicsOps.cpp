/*
 * Forwards a handful of OpenGL calls once GLReady allows them. They change shared GL state, so
 * order matters: a bound program or texture stays until replaced, and SetTextureFilters ends with
 * no 2D texture bound.
 */
#include "Engine/Graphics/GraphicsOps.h"

#include <algorithm>
#include <cstdlib>

#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/Graphics/Texture.h"

namespace ZEK {

static_assert(kLinearFilter == GL_LINEAR);

bool GraphicsReady() { return GLReady(); }

void BeginFrame(int width, int height, const float colour[4]) {
  if (!GLReady()) return;
  // glClear obeys the scissor box, not the viewport; with scissoring on, a smaller box left from
  // before would keep part of the window uncleared.
  glScissor(0, 0, std::abs(width), std::abs(height));
  glViewport(0, 0, std::abs(width), std::abs(height));
  glClearColor(colour[0], colour[1], colour[2], colour[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearColourAndDepth() {
  if (GLReady()) glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ClearDepth() {
  if (GLReady()) glClear(GL_DEPTH_BUFFER_BIT);
}

void UseProgram(const ShaderProgram* program) {
  if (GLReady()) glUseProgram(program ? program->program : 0);
}

void BindTexture(const Texture* texture) {
  if (GLReady()) glBindTexture(GL_TEXTURE_2D, texture ? texture->glTexture : 0);
}

// Overwrites the front of the storage Model::Upload allocated and cannot enlarge it, so a vertex
// list that has grown needs Upload again.
void UploadVertices(const Model& model, int count) {
  if (!GLReady() || !model.vertexBuffer || count < 1) return;
  // With 4 vertices held, a count of 10 sends 4, so the copy stays inside the vector.
  const int sent = std::min(count, static_cast<int>(model.vertices.size()));
  glBindBuffer(GL_ARRAY_BUFFER, model.vertexBuffer);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(Vertex) * sent), model.vertices.data());
  CheckGLError(__FILE__, __LINE__);
}

namespace {

// Keep matches neither test, so the bound texture's parameter stays as it was.
void ApplyFilter(GLenum parameter, TextureFilter filter) {
  if (filter == TextureFilter::Linear) glTexParameteri(GL_TEXTURE_2D, parameter, GL_LINEAR);
  if (filter == TextureFilter::Nearest) glTexParameteri(GL_TEXTURE_2D, parameter, GL_NEAREST);
}

}  // namespace

void SetTextureFilters(const Texture& texture, TextureFilter magnification, TextureFilter minification) {
  if (!GLReady() || !texture.glTexture) return;
  glBindTexture(GL_TEXTURE_2D, texture.glTexture);
  ApplyFilter(GL_TEXTURE_MAG_FILTER, magnification);
  ApplyFilter(GL_TEXTURE_MIN_FILTER, minification);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ZEK
