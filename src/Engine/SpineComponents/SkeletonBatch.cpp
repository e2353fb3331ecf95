/*
 * Walks a skeleton's draw order and turns its textured attachments into a triangle list.
 * GatherSkeleton picks the attachment kind, while Batcher tracks the open run: Use closes it when
 * the page changes, Fits checks the room left and Emit appends. Each run starts over at index 0 of
 * the model, so the flush callback must have used the vertices before it returns.
 */
#include "Engine/SpineComponents/SkeletonBatch.h"

#include <cstring>

#include "Platform/Spine/MeshAttachment.h"
#include "Platform/Spine/RegionAttachment.h"
#include "Platform/Spine/Skeleton.h"
#include "Platform/Spine/Slot.h"

namespace ZEK {

namespace {

// Floats per scratch vertex: world positions land straight in Vertex::x, y.
constexpr std::size_t kStride = sizeof(Vertex) / sizeof(float);

// Follows the attachment's atlas region to its page and the page's texture. A null at either step
// gives null, and the attachment is skipped.
Texture* PageTexture(void* rendererObject) {
  auto* region = static_cast<spine::AtlasRegion*>(rendererObject);
  return region && region->page ? static_cast<Texture*>(region->page->getRendererObject()) : nullptr;
}

struct Batcher {
  std::vector<Vertex>& model;
  std::vector<Vertex>& scratch;
  const SkeletonFlush& flush;
  Texture* current = nullptr;
  int count = 0;
  int batches = 0;

  // The callback runs even for an empty run, such as a skeleton with nothing to draw, where the
  // texture is null too; only runs with vertices are counted.
  void Flush() {
    if (count > 0) ++batches;
    flush(current, count);
    count = 0;
  }

  void Use(Texture* texture) {
    if (current && current != texture) Flush();
    current = texture;
  }

  // The comparison is strict: in a model of 4096 vertices, 4089 + 6 fits but 4090 + 6 does not.
  bool Fits(std::size_t n) const { return static_cast<std::size_t>(count) + n < model.size(); }

  void Emit(const Vertex& position, float u, float v, const spine::Color& colour) {
    Vertex& out = model[static_cast<std::size_t>(count++)];
    out = {position.x, position.y, u, 1.0f - v, colour.r, colour.g, colour.b, colour.a};
  }

  void Region(spine::Slot& slot, spine::RegionAttachment& region) {
    Texture* texture = PageTexture(region.getRendererObject());
    if (!texture) return;
    Use(texture);
    if (!Fits(6)) return;
    if (scratch.size() < 4) scratch.resize(4);
    region.computeWorldVertices(slot.getBone(), &scratch[0].x, 0, kStride);
    const float* uvs = region.getUVs();
    // Two triangles share the diagonal from corner 0 to corner 2. Texture coordinates come in
    // pairs, so corner 2 reads uvs[4] and uvs[5].
    for (int corner : {0, 1, 2, 0, 2, 3}) Emit(scratch[corner], uvs[corner * 2], uvs[corner * 2 + 1], slot.getColor());
  }

  void Mesh(spine::Slot& slot, spine::MeshAttachment& mesh) {
    Texture* texture = PageTexture(mesh.getRendererObject());
    if (!texture) return;
    Use(texture);
    const std::vector<unsigned short>& triangles = mesh.getTriangles();
    if (!Fits(triangles.size())) return;
    const std::size_t length = mesh.getWorldVerticesLength();
    const std::vector<float>& uvs = mesh.getUVs();
    // The reader checked every index against the vertex count; a mesh short of uvs is not drawn.
    if (length == 0 || uvs.size() < length) return;
    // length counts floats, two per vertex: 8 floats need 4 scratch vertices.
    if (scratch.size() < length / 2) scratch.resize(length / 2);
    mesh.computeWorldVertices(slot, 0, length, &scratch[0].x, 0, kStride);
    for (unsigned short index : triangles) Emit(scratch[index], uvs[index * 2u], uvs[index * 2u + 1], slot.getColor());
  }
};

}  // namespace

int GatherSkeleton(spine::Skeleton& skeleton, std::vector<Vertex>& model, std::vector<Vertex>& scratch,
                   const SkeletonFlush& flush) {
  Batcher batcher{model, scratch, flush};
  for (spine::Slot* slot : skeleton.getDrawOrder()) {
    spine::Attachment* attachment = slot ? slot->getAttachment() : nullptr;
    if (!attachment) continue;
    const char* type = attachment->getTypeName();
    if (std::strcmp(type, "RegionAttachment") == 0) {
      batcher.Region(*slot, *static_cast<spine::RegionAttachment*>(attachment));
    } else if (std::strcmp(type, "MeshAttachment") == 0) {
      batcher.Mesh(*slot, *static_cast<spine::MeshAttachment*>(attachment));
    }
  }
  // No page change follows the last run, so it is closed here.
  batcher.Flush();
  return batcher.batches;
}

}  // namespace ZEK
