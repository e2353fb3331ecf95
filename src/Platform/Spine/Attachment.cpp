/*
 * Hands out attachment ids and turns setup vertices into world positions, written as x, y pairs.
 * Without bone data the slot's bone moves each vertex; with it, each vertex is the weighted sum of
 * where its bones would put it. A slot's deform changes the input in both cases.
 */
#include "Platform/Spine/Attachment.h"

#include <atomic>

#include "Platform/Spine/Bone.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/Slot.h"

namespace spine {

namespace {
int NextVertexAttachmentId() {
  // Atomic, so attachments made on different threads still get distinct ids.
  static std::atomic<int> next{1};
  return next++;
}
}  // namespace

VertexAttachment::VertexAttachment(const std::string& name)
    : Attachment(name), _id(NextVertexAttachmentId()), _deformAttachment(this) {}

// The id and the deform attachment are not copied.
void VertexAttachment::copyVerticesFrom(VertexAttachment& other) {
  _bones = other._bones;
  _vertices = other._vertices;
  _worldVerticesLength = other._worldVerticesLength;
}

void VertexAttachment::computeWorldVertices(Slot& slot, float* worldVertices) {
  computeWorldVertices(slot, 0, _worldVerticesLength, worldVertices, 0, 2);
}

void VertexAttachment::computeWorldVertices(Slot& slot, size_t start, size_t count, float* out, size_t offset,
                                            size_t stride) {
  const size_t end = offset + (count >> 1) * stride;
  std::vector<float>& deform = slot.getDeform();
  if (_bones.empty()) {
    // Here deform holds complete positions that replace the setup vertices; in the weighted path
    // below it holds offsets that are added.
    const std::vector<float>& source = deform.empty() ? _vertices : deform;
    if (start + count > source.size()) return;  // deform of another attachment: nothing sane
    Bone& bone = slot.getBone();
    const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
    const float x = bone.getWorldX(), y = bone.getWorldY();
    for (size_t v = start, w = offset; w < end; v += 2, w += stride) {
      out[w] = source[v] * a + source[v + 1] * b + x;
      out[w + 1] = source[v] * c + source[v + 1] * d + y;
    }
    return;
  }
  // Skip the influences of the vertices before start.
  size_t v = 0, influence = 0;
  // With start 4 and _bones beginning 2, 0, 1, 1, 3, two vertices are skipped: v ends at 5 and
  // influence at 3.
  for (size_t i = 0; i < start; i += 2) {
    size_t n = static_cast<size_t>(_bones[v]);
    v += n + 1;
    influence += n;
  }
  // _vertices has three floats per influence and deform two, so 9 floats need 6; a shorter deform
  // is ignored.
  const bool deformed = deform.size() >= (_vertices.size() / 3) * 2;
  std::vector<Bone*>& bones = slot.getSkeleton().getBones();
  for (size_t w = offset; w < end; w += stride) {
    float wx = 0, wy = 0;
    size_t n = static_cast<size_t>(_bones[v++]);
    for (size_t k = 0; k < n; ++k, ++v, ++influence) {
      const Bone& bone = *bones[static_cast<size_t>(_bones[v])];
      float vx = _vertices[influence * 3], vy = _vertices[influence * 3 + 1];
      const float weight = _vertices[influence * 3 + 2];
      if (deformed) {
        vx += deform[influence * 2];
        vy += deform[influence * 2 + 1];
      }
      wx += (vx * bone.getA() + vy * bone.getB() + bone.getWorldX()) * weight;
      wy += (vx * bone.getC() + vy * bone.getD() + bone.getWorldY()) * weight;
    }
    out[w] = wx;
    out[w + 1] = wy;
  }
}

}  // namespace spine
