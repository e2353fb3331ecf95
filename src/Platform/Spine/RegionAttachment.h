#pragma once
// A textured rectangle placed on the slot's bone. Its renderer object is the AtlasRegion it
// shows (set by the AtlasAttachmentLoader), whose page carries the texture.
// Corners are always in the order bottom-left, top-left, top-right, bottom-right; the UVs
// follow the same order, with v measured downward. updateOffset must run after the geometry
// or the region fields change.
#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/Attachment.h"

namespace spine {

class Bone;

class RegionAttachment : public Attachment, public HasRendererObject {
 public:
  using Attachment::Attachment;
  AttachmentType getType() const override { return AttachmentType_Region; }
  const char* getTypeName() const override { return "RegionAttachment"; }

  void updateOffset();
  void setUVs(float u, float v, float u2, float v2, bool rotate);
  // Four corners (eight floats), pair k at worldVertices[offset + k * stride].
  void computeWorldVertices(Bone& bone, float* worldVertices, size_t offset, size_t stride = 2) const;

  float getX() const { return _x; }
  void setX(float v) { _x = v; }
  float getY() const { return _y; }
  void setY(float v) { _y = v; }
  float getRotation() const { return _rotation; }
  void setRotation(float v) { _rotation = v; }
  float getScaleX() const { return _scaleX; }
  void setScaleX(float v) { _scaleX = v; }
  float getScaleY() const { return _scaleY; }
  void setScaleY(float v) { _scaleY = v; }
  float getWidth() const { return _width; }
  void setWidth(float v) { _width = v; }
  float getHeight() const { return _height; }
  void setHeight(float v) { _height = v; }
  Color& getColor() { return _color; }
  const std::string& getPath() const { return _path; }
  void setPath(const std::string& path) { _path = path; }

  // The region as packed: its offsets and sizes in the page's pixels.
  void setRegionOffset(float x, float y) { _regionOffsetX = x, _regionOffsetY = y; }
  void setRegionSize(float width, float height) { _regionWidth = width, _regionHeight = height; }
  void setRegionOriginalSize(float width, float height) {
    _regionOriginalWidth = width, _regionOriginalHeight = height;
  }

  // Local corner positions relative to the bone, and their texture coordinates.
  const float* getOffset() const { return _offset; }
  const float* getUVs() const { return _uvs; }

 private:
  float _x = 0, _y = 0, _rotation = 0, _scaleX = 1, _scaleY = 1, _width = 0, _height = 0;
  float _regionOffsetX = 0, _regionOffsetY = 0, _regionWidth = 0, _regionHeight = 0;
  float _regionOriginalWidth = 0, _regionOriginalHeight = 0;
  float _offset[8] = {};
  float _uvs[8] = {};
  Color _color;
  std::string _path;
};

}  // namespace spine
