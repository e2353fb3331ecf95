#pragma once
// A mesh of 32-byte vertices kept in memory and in a GL vertex array with a
// vertex buffer and a 16-bit index buffer (0..n-1). Drawers fill `vertices`,
// call Upload, then Draw. The model owns its three GL objects and deletes them
// when destroyed. Without a GL context (GLReady false) no GL object is made and
// Upload and Draw do nothing, so CPU-side users still work.
#include <cstdint>
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

struct Vertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  float r = 0, g = 0, b = 0, a = 1;
};
static_assert(sizeof(Vertex) == 32, "the GPU attributes read 32-byte vertices");

class Model : public IBase {
  ZEK_TYPE(Model, IBase)

 public:
  static constexpr int kLines = 1;
  static constexpr int kTriangles = 2;
  static constexpr int kFilled = 0;
  static constexpr int kOutline = 1;
  // 16-bit indices address at most this many vertices.
  static constexpr std::size_t kMaxVertices = 65536;

  Model();
  ~Model() override;
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // Sends every vertex and rebuilds the index buffer.
  void Upload();
  // Draws vertices first..last (clamped to the count); (-1, -1) draws all.
  void Draw(int first, int last);

  int primitive = kTriangles;
  std::vector<Vertex> vertices;
  int polygonMode = kFilled;
  unsigned vertexArray = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;

 private:
  // Indices the last upload sent; a draw never asks for more.
  std::size_t uploadedCount = 0;
};

// Appends the six vertices of the unit quad (two triangles centred on the origin).
void AppendUnitQuad(Model& model);

}  // namespace ZEK
