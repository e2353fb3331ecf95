/*
 * Keeps a vertex list on the CPU and mirrors it into GL buffers for drawing. The constructor makes
 * the GL objects, Upload copies the list as it stands and records how many indices it sent, and
 * Draw limits its range by both the list and that record. Vertices changed after Upload stay
 * invisible to GL until they are sent again.
 */
#include "Engine/Graphics/Model.h"

#include <algorithm>
#include <numeric>

#include "Engine/Graphics/DrawStats.h"
#include "Engine/Graphics/GL.h"

namespace ZEK {

// A model built before GL is ready keeps zero ids, so its Upload and Draw stay idle even if a
// context appears later.
Model::Model() {
  if (!GLReady()) return;
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &vertexBuffer);
  glGenBuffers(1, &indexBuffer);
}

Model::~Model() {
  if (vertexBuffer) glDeleteBuffers(1, &vertexBuffer);
  if (indexBuffer) glDeleteBuffers(1, &indexBuffer);
  if (vertexArray) glDeleteVertexArrays(1, &vertexArray);
}

void Model::Upload() {
  if (vertexArray == 0) return;
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(Vertex) * vertices.size()), vertices.data(),
               GL_STATIC_DRAW);
  CheckGLError(__FILE__, __LINE__);
  // Each pointer call captures the buffer bound to GL_ARRAY_BUFFER, so vertexBuffer must be bound
  // by now. The offsets are 0, 8 and 16 bytes in a 32-byte stride.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, r)));
  CheckGLError(__FILE__, __LINE__);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glEnableVertexAttribArray(2);
  CheckGLError(__FILE__, __LINE__);

  // Indices past 65535 would wrap; such vertices are simply not drawn.
  uploadedCount = std::min(vertices.size(), kMaxVertices);
  // 70000 vertices give 65536 indices, 0 to 65535, which is the largest value a uint16_t holds.
  std::vector<std::uint16_t> indices(uploadedCount);
  std::iota(indices.begin(), indices.end(), std::uint16_t{0});
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(std::uint16_t) * indices.size()), indices.data(),
               GL_STATIC_DRAW);
  CheckGLError(__FILE__, __LINE__);

  // The vertex array is released first because it records the element buffer binding; unbinding
  // the index buffer while it was bound would strip it from the array.
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Model::Draw(int first, int last) {
  const int count = static_cast<int>(vertices.size());
  if (first == -1 && last == -1) {
    first = 0;
    last = count - 1;
  }
  if (last < first || first < 0 || first >= count || vertexArray == 0) return;
  // With 6 vertices uploaded, Draw(3, 10) gives n = 5 - 3 + 1 = 3. If the list has since grown to
  // 12, Draw(4, 11) gives 8, cut to 6 - 4 = 2 below.
  int n = std::min(last, count - 1) - first + 1;
  // The index buffer holds one index per uploaded vertex; base vertex plus n must stay inside it.
  n = std::min(n, static_cast<int>(uploadedCount) - first);
  if (n <= 0) return;

  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
  CheckGLError(__FILE__, __LINE__);
  // Polygon mode is global GL state and is not restored here, so an outline draw affects later
  // drawing until something sets it again.
  if (polygonMode == kFilled) glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  if (polygonMode == kOutline) glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
  GLenum mode = primitive == kLines ? GL_LINES : GL_TRIANGLES;
  if (primitive == kLines || primitive == kTriangles) {
    // The null pointer means offset 0 in the bound index buffer; GL adds first to each index, so
    // 0, 1, 2 with first 3 fetch vertices 3, 4, 5.
    glDrawElementsBaseVertex(mode, n, GL_UNSIGNED_SHORT, nullptr, first);
    ++GetDrawStats().drawCalls;
  }
  CheckGLError(__FILE__, __LINE__);
}

DrawStats& GetDrawStats() {
  static DrawStats stats;
  return stats;
}

void AppendUnitQuad(Model& model) {
  // Upload's indices simply count up, so the two corners shared by the triangles are written
  // twice. Both triangles wind counter-clockwise, and v is 1 at the top.
  const Vertex quad[6] = {
      {-0.5f, 0.5f, 0, 1, 1, 0, 0, 1}, {-0.5f, -0.5f, 0, 0, 1, 1, 0, 1}, {0.5f, -0.5f, 1, 0, 0, 1, 0, 1},
      {-0.5f, 0.5f, 0, 1, 1, 0, 0, 1}, {0.5f, -0.5f, 1, 0, 0, 1, 0, 1},  {0.5f, 0.5f, 1, 1, 0, 0, 1, 1},
  };
  model.vertices.insert(model.vertices.end(), std::begin(quad), std::end(quad));
}

}  // namespace ZEK
