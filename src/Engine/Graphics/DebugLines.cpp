/*
 * Collects coloured line segments in the vertex array of one shared model and draws them together.
 * The shape functions all reduce to DrawLine, which writes two vertices at debugLineCount and
 * advances it. FlushDebugLines uploads that filled part, draws it and sets the count back to zero.
 * InitDebugLines has to run first, and FreeDebugLines returns everything to the state before it.
 */
#include "Engine/Graphics/DebugLines.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Window.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Graphics/ShaderProgram.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace ZEK {

namespace {

Model* debugLineModel = nullptr;
TResource<ShaderProgram>* debugLineProgram = nullptr;
int debugLineCount = 0;

constexpr float kTwoPi = 6.2831855f;

// Orthographic projection (near 0.01, far 1000) times a view 20 units back, in window pixels.
void WindowPixelViewProj(float out[16]) {
  Window* window = Window::Get();
  // A window with no client area counts as one pixel, which keeps the divisions below finite.
  const float w = window->clientWidth > 0 ? static_cast<float>(window->clientWidth) : 1.0f;
  const float h = window->clientHeight > 0 ? static_cast<float>(window->clientHeight) : 1.0f;
  const float m[16] = {2.0f / w, 0, 0, 0, 0, 2.0f / h, 0, 0, 0, 0, -0.0020000201f, -0.96001965f, 0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) out[i] = m[i];
}

}  // namespace

void InitDebugLines() {
  if (!debugLineModel) {
    debugLineModel = new Model();
    debugLineModel->primitive = Model::kLines;
    debugLineModel->polygonMode = Model::kFilled;
    // The array gets its full size before Upload because flushing uses glBufferSubData, which
    // cannot enlarge a buffer. DrawLine also indexes into it without growing it.
    debugLineModel->vertices.assign(kDebugLineVertexCapacity, Vertex{});
    debugLineModel->Upload();
  }
  if (!debugLineProgram) {
    debugLineProgram = ResourceManager::Get()->GetResource<ShaderProgram>(".\\data\\Shaders\\Line.shader");
  }
}

void FreeDebugLines() {
  delete debugLineModel;
  debugLineModel = nullptr;
  // The program is only forgotten, not deleted: it was obtained from the resource manager.
  debugLineProgram = nullptr;
  debugLineCount = 0;
}

void DrawLine(float x1, float y1, float x2, float y2, float r, float g, float b, float a) {
  // The count moves in twos and the capacity is even, so a count below capacity leaves room for
  // both vertices.
  if (!debugLineModel || debugLineCount >= kDebugLineVertexCapacity) return;
  Vertex* v = &debugLineModel->vertices[static_cast<std::size_t>(debugLineCount)];
  v[0] = Vertex{x1, y1, 0, 0, r, g, b, a};
  v[1] = Vertex{x2, y2, 0, 0, r, g, b, a};
  debugLineCount += 2;
}

// Each edge is queued on its own, so a nearly full queue can keep some sides and drop the rest.
// Centre (10, 20) with size 4 by 6 spans x 8 to 12 and y 17 to 23.
void DrawRect(float cx, float cy, float w, float h, float r, float g, float b, float a) {
  const float left = cx - w / 2, right = cx + w / 2, top = cy + h / 2, bottom = cy - h / 2;
  DrawLine(left, top, right, top, r, g, b, a);
  DrawLine(right, top, right, bottom, r, g, b, a);
  DrawLine(left, bottom, right, bottom, r, g, b, a);
  DrawLine(left, bottom, left, top, r, g, b, a);
}

// The corners are the centre plus or minus two rotated half axes, taken in turn around the outline
// so that each line joins neighbours. For w = 4, h = 2 and a quarter turn, the half axes are (0,
// 2) and (-1, 0), which puts the first corner at (cx - 1, cy + 2).
void DrawOrientedRect(float cx, float cy, float w, float h, float angle, float r, float g, float b, float a) {
  const float c = static_cast<float>(std::cos(static_cast<double>(angle)));
  const float s = static_cast<float>(std::sin(static_cast<double>(angle)));
  const float xx = c * w / 2, xy = s * w / 2;   // half-width axis
  const float yx = -s * h / 2, yy = c * h / 2;  // half-height axis
  const float p1x = cx + xx + yx, p1y = cy + xy + yy;
  const float p2x = cx - xx + yx, p2y = cy - xy + yy;
  const float p3x = cx - xx - yx, p3y = cy - xy - yy;
  const float p4x = cx + xx - yx, p4y = cy + xy - yy;
  DrawLine(p1x, p1y, p2x, p2y, r, g, b, a);
  DrawLine(p2x, p2y, p3x, p3y, r, g, b, a);
  DrawLine(p3x, p3y, p4x, p4y, r, g, b, a);
  DrawLine(p4x, p4y, p1x, p1y, r, g, b, a);
}

void DrawArc(float cx, float cy, float radius, float start, float end, float r, float g, float b, float a) {
  // An arc runs towards increasing angles, so an end below the start is moved one turn on: 5.5 to
  // 0.5 becomes 5.5 to about 6.78, crossing zero, in 24 steps of about 0.053.
  if (start > end) end += kTwoPi;
  const float step = (end - start) / 24.0f;
  float from = start;
  for (int i = 0; i < 24; ++i) {
    const float to = from + step;
    DrawLine(cx + radius * std::cos(from), cy + radius * std::sin(from), cx + radius * std::cos(to),
             cy + radius * std::sin(to), r, g, b, a);
    from = to;
  }
}

void FlushDebugLines(Camera* camera) {
  if (!debugLineModel || !debugLineProgram || debugLineCount == 0) return;
  ShaderProgram* program = debugLineProgram->Get();
  // Without a program or a GL buffer nothing can be drawn; the queue is dropped so it cannot stay full.
  if (!program || program->program == 0 || debugLineModel->vertexArray == 0) {
    debugLineCount = 0;
    return;
  }
  float viewProj[16];
  if (camera) {
    const Matrix4 m = camera->GetViewProj();
    std::copy(m.m, m.m + 16, viewProj);
  } else {
    WindowPixelViewProj(viewProj);
  }
  // Queued vertices are already in their final world or pixel coordinates, so the model matrix
  // must change nothing.
  const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  glUseProgram(program->program);
  program->SetUniformMat4("mtxViewProj", viewProj);
  program->SetUniformMat4("mtxModel", identity);

  glBindVertexArray(debugLineModel->vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, debugLineModel->vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, debugLineModel->indexBuffer);
  // Writes into the buffer bound to GL_ARRAY_BUFFER above, and only the queued vertices rather
  // than the whole capacity.
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(sizeof(Vertex) * debugLineCount),
                  debugLineModel->vertices.data());
  CheckGLError(__FILE__, __LINE__);
  debugLineModel->Draw(0, debugLineCount - 1);
  debugLineCount = 0;
}

int DebugLineCount() { return debugLineCount; }

// Only the first DebugLineCount() entries are queued; later ones may be left over from earlier
// flushes. The pointer is dead after FreeDebugLines.
const Vertex* DebugLineVertices() { return debugLineModel ? debugLineModel->vertices.data() : nullptr; }

}  // namespace ZEK
