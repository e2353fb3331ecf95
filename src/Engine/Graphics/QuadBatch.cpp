#include "Engine/Graphics/QuadBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/DrawStats.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/Shader.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace ZEK {

namespace {

const char* const kVertexStage = ".\\data\\Shaders\\QuadBatch.vert";
const char* const kTexturedStage = ".\\data\\Shaders\\TextureMapBatch.frag";
const char* const kFlatStage = ".\\data\\Shaders\\ColorBatch.frag";
const char* const kColorProgram = ".\\data\\Shaders\\Color.shader";

// The texture unit the quads' buffer is read from; drawables sample unit 0.
constexpr GLint kQuadUnit = 1;
static_assert(sizeof(Quad) == 7 * 4 * sizeof(float), "seven RGBA32F texels a quad");

// The textured shaders discard fragments whose alpha is below this (TextureMapBatch.frag).
constexpr float kDiscardedAlpha = 0.004f;

// A clip coordinate counts as outside only past this margin, so rounding never drops a drawn quad.
constexpr float kClipMargin = 1e-4f;

std::unique_ptr<Shader> CompileStage(int stage, const char* path) {
  auto shader = std::make_unique<Shader>();
  shader->SetStage(stage);
  shader->Compile(path);
  GLint status = GL_FALSE;
  if (shader->glShader) glGetShaderiv(shader->glShader, GL_COMPILE_STATUS, &status);
  return status == GL_TRUE ? std::move(shader) : nullptr;
}

std::unique_ptr<ShaderProgram> LinkProgram(Shader* vertex, Shader* fragment) {
  if (!vertex || !fragment) return nullptr;
  auto program = std::make_unique<ShaderProgram>();
  program->shaders[0] = vertex;
  program->shaders[1] = fragment;
  program->Link();
  if (!program->linked) return nullptr;
  glUseProgram(program->program);
  program->SetUniformInt("myTexture", 0);
  program->SetUniformInt("quads", kQuadUnit);
  glUseProgram(0);
  return program;
}

ShaderProgram* HeldProgram(const char* path) {
  auto* resource = dynamic_cast<TResource<ShaderProgram>*>(ResourceManager::Get()->Find(path));
  return resource ? resource->Peek() : nullptr;
}

// Corners 0, 1, 2 and 0, 2, 3 of every quad: the quad model's two triangles.
std::vector<GLuint> QuadIndices(std::size_t quads) {
  std::vector<GLuint> indices(quads * 6);
  for (std::size_t q = 0; q < quads; ++q) {
    const auto first = static_cast<GLuint>(q * 4);
    const GLuint corners[6] = {first, first + 1, first + 2, first, first + 2, first + 3};
    std::copy(corners, corners + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
  }
  return indices;
}

}  // namespace

// ---------------------------------------------------------------------------
// Blending and quads
// ---------------------------------------------------------------------------

BlendState BlendState::Current() {
  BlendState s;
  s.enabled = glIsEnabled(GL_BLEND) == GL_TRUE;
  glGetIntegerv(GL_BLEND_EQUATION_RGB, &s.equationRgb);
  glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &s.equationAlpha);
  glGetIntegerv(GL_BLEND_SRC_RGB, &s.sourceRgb);
  glGetIntegerv(GL_BLEND_DST_RGB, &s.destinationRgb);
  glGetIntegerv(GL_BLEND_SRC_ALPHA, &s.sourceAlpha);
  glGetIntegerv(GL_BLEND_DST_ALPHA, &s.destinationAlpha);
  return s;
}

BlendState BlendState::Normal(const BlendState& equationOf) {
  BlendState s = equationOf;
  s.enabled = true;
  s.sourceRgb = s.sourceAlpha = GL_SRC_ALPHA;
  s.destinationRgb = s.destinationAlpha = GL_ONE_MINUS_SRC_ALPHA;
  return s;
}

// The colour added in the measure of its alpha: a soft white sprite adds a soft glow, not
// its whole square.
BlendState BlendState::Additive(const BlendState& equationOf) {
  BlendState s = Normal(equationOf);
  s.destinationRgb = GL_ONE;
  return s;
}

void BlendState::Apply() const {
  if (enabled)
    glEnable(GL_BLEND);
  else
    glDisable(GL_BLEND);
  glBlendEquationSeparate(static_cast<GLenum>(equationRgb), static_cast<GLenum>(equationAlpha));
  glBlendFuncSeparate(static_cast<GLenum>(sourceRgb), static_cast<GLenum>(destinationRgb),
                      static_cast<GLenum>(sourceAlpha), static_cast<GLenum>(destinationAlpha));
}

Quad::Quad(const Matrix4& m, const float colour[4]) {
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) model[column * 4 + row] = m(row, column);
  std::copy(colour, colour + 4, tint);
}

bool LeavesColour(const QuadState& state, const Quad& quad) {
  const BlendState& b = state.blend;
  if (!b.enabled || b.equationRgb != GL_FUNC_ADD || b.equationAlpha != GL_FUNC_ADD) return false;
  // Alpha at or below 0 is 0 once clamped.
  const bool noAlpha = quad.tint[3] <= 0.0f;
  // Both weigh the colour by its alpha.
  return (b == BlendState::Normal(b) || b == BlendState::Additive(b)) && noAlpha;
}

// ---------------------------------------------------------------------------
// Building
// ---------------------------------------------------------------------------

QuadBatch::QuadBatch() = default;

QuadBatch::~QuadBatch() {
  if (!GLReady()) return;
  if (quadTexture) glDeleteTextures(1, &quadTexture);
  if (quadBuffer) glDeleteBuffers(1, &quadBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

bool QuadBatch::Init() {
  if (!GLReady()) return false;
  vertexStage = CompileStage(Shader::kVertex, kVertexStage);
  texturedStage = CompileStage(Shader::kFragment, kTexturedStage);
  flatStage = CompileStage(Shader::kFragment, kFlatStage);
  textured = LinkProgram(vertexStage.get(), texturedStage.get());
  flat = LinkProgram(vertexStage.get(), flatStage.get());
  if (!textured || !flat) return false;
  if (!vertexArray) glGenVertexArrays(1, &vertexArray);
  if (!indexBuffer) glGenBuffers(1, &indexBuffer);
  if (!quadBuffer) glGenBuffers(1, &quadBuffer);
  if (!quadTexture) glGenTextures(1, &quadTexture);
  // The index buffer belongs to the vertex array.
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  glBindVertexArray(0);
  glBindBuffer(GL_TEXTURE_BUFFER, quadBuffer);
  glBufferData(GL_TEXTURE_BUFFER, sizeof(Quad), nullptr, GL_STREAM_DRAW);
  quadCapacity = 1;
  glBindTexture(GL_TEXTURE_BUFFER, quadTexture);
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, quadBuffer);
  GLint texels = 0;
  glGetIntegerv(GL_MAX_TEXTURE_BUFFER_SIZE, &texels);
  glQuadLimit = maxQuadsPerDraw = std::max<std::size_t>(1, static_cast<std::size_t>(std::max(texels, 0)) / 7);
  glBindTexture(GL_TEXTURE_BUFFER, 0);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  CheckGLError(__FILE__, __LINE__);
  return true;
}

// ---------------------------------------------------------------------------
// A pass
// ---------------------------------------------------------------------------

void QuadBatch::Begin(const Matrix4& pass, const std::vector<Renderable*>& list, ListedTest stillListed) {
  viewProj = pass;
  textureMapProgram = HeldProgram(Renderable::kTextureMapProgram);
  colorProgram = HeldProgram(kColorProgram);
  quadModel = dynamic_cast<const TResource<Model>*>(ResourceManager::Get()->Find(Renderable::kQuadModel));
  inherited = applied = BlendState::Current();
  currentProgram = -1;
  viewProjSent[0] = viewProjSent[1] = false;
  touched = false;
  // Depth then grows with z alone and the same way for every quad (nearer is larger z).
  const Matrix4& p = viewProj;
  depthRule =
      p(2, 0) == 0 && p(2, 1) == 0 && p(2, 2) <= 0 && p(3, 0) == 0 && p(3, 1) == 0 && p(3, 2) == 0 && p(3, 3) == 1;
  GLint depthFunc = GL_LESS;
  glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
  lessEqualDepth = depthRule && glIsEnabled(GL_DEPTH_TEST) == GL_TRUE && depthFunc == GL_LEQUAL;
  drawnDepth = -INFINITY;
  drawables = &list;
  listed = std::move(stillListed);
  current = 0;
  laterDepths.clear();
  runOpen = false;
  run.clear();
}

bool QuadBatch::ShadingFor(ShaderProgram* program, QuadShading& shading) const {
  if (!program) return false;
  if (program == textureMapProgram)
    shading = QuadShading::Textured;
  else if (program == colorProgram)
    shading = QuadShading::Flat;
  else
    return false;
  return true;
}

namespace {

// Both maps leave w at 1 (flat views, flat quads): the quad in clip space is a parallelogram
// with a centre and a half-extent per axis.
bool AffineInView(const Matrix4& p, const float* m) {
  const float limit = 1.0f + 2.0f * kClipMargin;
  for (int row = 0; row < 3; ++row) {
    const float* r = &p.m[row * 4];
    const float dx = r[0] * m[0] + r[1] * m[1] + r[2] * m[2];
    const float dy = r[0] * m[4] + r[1] * m[5] + r[2] * m[6];
    const float centre = r[0] * m[12] + r[1] * m[13] + r[2] * m[14] + r[3];
    const float extent = 0.5f * (std::fabs(dx) + std::fabs(dy));
    if (centre - extent > limit || centre + extent < -limit) return false;
  }
  return true;
}

// The four corners in clip space: past one plane with all of them, nothing is drawn.
bool ProjectiveInView(const Matrix4& viewProj, const float* m) {
  float clip[4][4];
  const float corners[4][2] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  for (int c = 0; c < 4; ++c) {
    const float x = corners[c][0], y = corners[c][1];
    const float world[4] = {m[0] * x + m[4] * y + m[12], m[1] * x + m[5] * y + m[13], m[2] * x + m[6] * y + m[14],
                            m[3] * x + m[7] * y + m[15]};
    for (int row = 0; row < 4; ++row)
      clip[c][row] = viewProj(row, 0) * world[0] + viewProj(row, 1) * world[1] + viewProj(row, 2) * world[2] +
                     viewProj(row, 3) * world[3];
  }
  for (int c = 0; c < 4; ++c)
    if (!(clip[c][3] > 0.0f)) return true;  // behind the eye or undefined: leave it to GL
  for (int axis = 0; axis < 3; ++axis) {
    bool allBelow = true, allAbove = true;
    for (int c = 0; c < 4; ++c) {
      const float limit = clip[c][3] * (1.0f + kClipMargin) + kClipMargin;
      allBelow = allBelow && clip[c][axis] < -limit;
      allAbove = allAbove && clip[c][axis] > limit;
    }
    if (allBelow || allAbove) return false;
  }
  return true;
}

// Depth then comes from z alone under a view that keeps it so (QuadBatch's depthRule).
bool LiesFlat(const Quad& quad) {
  const float* m = quad.model;
  return m[2] == 0 && m[6] == 0 && m[3] == 0 && m[7] == 0 && m[15] == 1;
}

}  // namespace

bool QuadInView(const Matrix4& viewProj, const Quad& quad) {
  const float* m = quad.model;
  const Matrix4& p = viewProj;
  const bool flatView = p(3, 0) == 0 && p(3, 1) == 0 && p(3, 2) == 0 && p(3, 3) == 1;
  const bool flatQuad = m[3] == 0 && m[7] == 0 && m[15] == 1;
  return flatView && flatQuad ? AffineInView(p, m) : ProjectiveInView(p, m);
}

bool ViewBounds(const Matrix4& p, float bounds[4]) {
  if (p(0, 2) != 0 || p(1, 2) != 0 || p(3, 0) != 0 || p(3, 1) != 0 || p(3, 2) != 0 || p(3, 3) != 1) return false;
  const double a = p(0, 0), b = p(0, 1), c = p(1, 0), d = p(1, 1);
  const double determinant = a * d - b * c;
  if (determinant == 0 || !std::isfinite(determinant)) return false;
  bounds[0] = bounds[1] = INFINITY;
  bounds[2] = bounds[3] = -INFINITY;
  for (const double x : {-1.0, 1.0})
    for (const double y : {-1.0, 1.0}) {
      const double u = x - p(0, 3), v = y - p(1, 3);
      const auto worldX = static_cast<float>((d * u - b * v) / determinant);
      const auto worldY = static_cast<float>((a * v - c * u) / determinant);
      bounds[0] = std::min(bounds[0], worldX);
      bounds[1] = std::min(bounds[1], worldY);
      bounds[2] = std::max(bounds[2], worldX);
      bounds[3] = std::max(bounds[3], worldY);
    }
  return true;
}

bool QuadBatch::InView(const Quad& quad) const { return QuadInView(viewProj, quad); }

bool QuadBatch::ViewBounds(float bounds[4]) const { return ZEK::ViewBounds(viewProj, bounds); }

bool QuadBatch::Joins(const QuadState& state) const {
  const QuadState& r = runState;
  if (state.shading != r.shading || state.blend != r.blend) return false;
  // A flat run samples nothing, so its texture does not matter.
  if (state.shading == QuadShading::Flat) return true;
  // A quad that keeps the texture's wrap sees what the run sets on it.
  return state.texture == r.texture && (state.wrap == r.wrap || state.wrap == TextureWrap::Inherit);
}

void QuadBatch::Add(const QuadState& state, const Quad& quad) {
  if (!InView(quad)) return;
  // The textured twin discards every fragment of such a quad (no texel is more than opaque):
  // it changes neither colour nor depth, whatever lies behind it.
  if (state.shading == QuadShading::Textured && quad.tint[3] < kDiscardedAlpha) return;
  // A flat one writes its depth: that could only hide later drawings that lie behind it; with
  // none, it changes nothing.
  if (LeavesColour(state, quad) && depthRule && quad.model[2] == 0 && quad.model[6] == 0 && quad.Z() <= LaterDepth())
    return;
  if (runOpen && !Joins(state)) Flush();
  if (!runOpen) {
    runState = state;
    runOpen = true;
  }
  const bool flat = LiesFlat(quad);
  if (run.empty()) {
    runFlatAtOneDepth = flat;
    runDepth = quad.Z();
    runHighest = -INFINITY;
  }
  runFlatAtOneDepth = runFlatAtOneDepth && flat && quad.Z() == runDepth;
  runHighest = std::max(runHighest, flat ? quad.Z() : INFINITY);
  run.push_back(quad);
}

bool QuadBatch::RunNeedsNoDepth() {
  // The cheap tests first: the look-ahead visits every later entry once a pass.
  if (!lessEqualDepth || !runFlatAtOneDepth || runDepth < drawnDepth || runDepth > LaterDepth()) return false;
  // The quads the current entry has still to give come after the run too.
  const Renderable* drawable = drawables && current < drawables->size() ? (*drawables)[current] : nullptr;
  return drawable && runDepth <= drawable->DrawDepth(*this);
}

float QuadBatch::LaterDepth() {
  if (!drawables || current >= drawables->size()) return -INFINITY;
  if (laterDepths.empty()) {
    laterDepths.resize(drawables->size());
    float lowest = INFINITY;
    for (std::size_t i = drawables->size(); i-- > 0;) {
      laterDepths[i] = lowest;
      const Renderable* drawable = (*drawables)[i];
      if (drawable && i > current && listed(drawable)) lowest = std::min(lowest, drawable->DrawDepth(*this));
    }
  }
  return laterDepths[current];
}

void QuadBatch::UseProgram(QuadShading shading) {
  const int index = static_cast<int>(shading);
  ShaderProgram* program = shading == QuadShading::Textured ? textured.get() : flat.get();
  if (currentProgram != index) glUseProgram(program->program);
  currentProgram = index;
  if (!viewProjSent[index]) program->SetUniformMat4("mtxViewProj", viewProj.Data());
  viewProjSent[index] = true;
}

void QuadBatch::Upload(const Quad* quads, std::size_t count) {
  // The vertex stage reads the quads while the draw is being issued, so the next draw may
  // overwrite them at once.
  glBindBuffer(GL_TEXTURE_BUFFER, quadBuffer);
  if (count > quadCapacity) {
    quadCapacity = std::max(count, std::min(quadCapacity * 2, maxQuadsPerDraw));
    glBufferData(GL_TEXTURE_BUFFER, static_cast<GLsizeiptr>(sizeof(Quad) * quadCapacity), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_TEXTURE_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(Quad) * count), quads);
  glBindBuffer(GL_TEXTURE_BUFFER, 0);
  glBindVertexArray(vertexArray);
  if (count > indexCapacity) {
    indexCapacity = std::max(count, std::min(indexCapacity * 2, maxQuadsPerDraw));
    const std::vector<GLuint> indices = QuadIndices(indexCapacity);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(GLuint) * indices.size()), indices.data(),
                 GL_STATIC_DRAW);
  }
}

void QuadBatch::Flush() {
  runOpen = false;
  if (run.empty()) return;
  UseProgram(runState.shading);
  if (runState.shading == QuadShading::Textured) {
    glBindTexture(GL_TEXTURE_2D, runState.texture);
    if (runState.texture != 0 && runState.wrap != TextureWrap::Inherit) {
      // The wrap belongs to the texture object, as when each quad sets it for its own draw.
      const GLint wrap = runState.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
  }
  if (applied != runState.blend) {
    runState.blend.Apply();
    applied = runState.blend;
  }
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  const bool noDepth = RunNeedsNoDepth();
  if (noDepth) glDisable(GL_DEPTH_TEST);
  glActiveTexture(GL_TEXTURE0 + kQuadUnit);
  glBindTexture(GL_TEXTURE_BUFFER, quadTexture);
  glActiveTexture(GL_TEXTURE0);
  // A run longer than the buffer texture can hold is drawn in pieces, in order.
  DrawStats& stats = GetDrawStats();
  for (std::size_t first = 0; first < run.size(); first += maxQuadsPerDraw) {
    const std::size_t count = std::min(maxQuadsPerDraw, run.size() - first);
    Upload(run.data() + first, count);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
    ++stats.drawCalls;
  }
  if (noDepth) {
    glEnable(GL_DEPTH_TEST);
    stats.quadsWithoutDepthTest += run.size();
  }
  CheckGLError(__FILE__, __LINE__);
  stats.batchedQuads += run.size();
  drawnDepth = std::max(drawnDepth, runHighest);
  run.clear();
  touched = true;
}

void QuadBatch::LimitQuadsPerDraw(std::size_t quads) {
  maxQuadsPerDraw = std::clamp<std::size_t>(quads, 1, glQuadLimit);
}

void QuadBatch::PutBackState() {
  if (applied != inherited) {
    inherited.Apply();
    applied = inherited;
  }
  if (!touched) return;
  // What every drawable of the one-by-one path leaves behind.
  glBindVertexArray(0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glUseProgram(0);
  currentProgram = -1;
  touched = false;
}

void QuadBatch::DrawAlone(Renderable& drawable, Camera* camera) {
  Flush();
  PutBackState();
  drawable.Render(camera);
  drawnDepth = INFINITY;
  currentProgram = -1;
  // A drawable of its own may leave other blending for those after it.
  inherited = applied = BlendState::Current();
}

void QuadBatch::End() {
  Flush();
  PutBackState();
  drawables = nullptr;
  listed = nullptr;
}

}  // namespace ZEK
