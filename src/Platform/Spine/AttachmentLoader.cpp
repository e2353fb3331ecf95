/*
 * Creates attachments for the skeleton reader. Bounding boxes, paths, points and clipping shapes
 * need no image and are made from the name alone; region and mesh attachments look up path in the
 * atlas and take their texture data from the region found. The atlas must be built first, since
 * its constructor computes the coordinates read here.
 */
#include "Platform/Spine/AttachmentLoader.h"

#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/MeshAttachment.h"
#include "Platform/Spine/RegionAttachment.h"

namespace spine {

BoundingBoxAttachment* AttachmentLoader::newBoundingBoxAttachment(Skin&, const std::string& name) {
  return new BoundingBoxAttachment(name);
}
PathAttachment* AttachmentLoader::newPathAttachment(Skin&, const std::string& name) { return new PathAttachment(name); }
PointAttachment* AttachmentLoader::newPointAttachment(Skin&, const std::string& name) {
  return new PointAttachment(name);
}
ClippingAttachment* AttachmentLoader::newClippingAttachment(Skin&, const std::string& name) {
  return new ClippingAttachment(name);
}

RegionAttachment* AtlasAttachmentLoader::newRegionAttachment(Skin&, const std::string& name, const std::string& path) {
  // A null atlas is handled like a missing region.
  AtlasRegion* region = _atlas ? _atlas->findRegion(path) : nullptr;
  if (!region) return nullptr;
  auto* attachment = new RegionAttachment(name);
  attachment->setRendererObject(region);
  attachment->setUVs(region->u, region->v, region->u2, region->v2, region->rotate);
  // Offset, packed size and original size describe the trimmed whitespace; the mesh version below
  // passes on just coordinates and rotation.
  attachment->setRegionOffset(region->offsetX, region->offsetY);
  attachment->setRegionSize(static_cast<float>(region->width), static_cast<float>(region->height));
  attachment->setRegionOriginalSize(static_cast<float>(region->originalWidth),
                                    static_cast<float>(region->originalHeight));
  return attachment;
}

MeshAttachment* AtlasAttachmentLoader::newMeshAttachment(Skin&, const std::string& name, const std::string& path) {
  AtlasRegion* region = _atlas ? _atlas->findRegion(path) : nullptr;
  if (!region) return nullptr;
  auto* attachment = new MeshAttachment(name);
  attachment->setRendererObject(region);
  attachment->setRegion(region->u, region->v, region->u2, region->v2, region->rotate);
  return attachment;
}

}  // namespace spine
