#pragma once
// A textured, possibly weighted triangle mesh. Its renderer object is the AtlasRegion it
// shows. getUVs() holds one (u, v) pair per vertex in page coordinates (v downward), made
// by updateUVs from the region-relative getRegionUVs(); triangles index vertices, and the
// reader has checked every index against the vertex count.
// A linked mesh shares its parent's geometry (setParentMesh copies it) and has its own region.
#include "Platform/Spine/Atlas.h"
#include "Platform/Spine/Attachment.h"

namespace spine {

class MeshAttachment : public VertexAttachment, public HasRendererObject {
 public:
  using VertexAttachment::VertexAttachment;
  AttachmentType getType() const override { return AttachmentType_Mesh; }
  const char* getTypeName() const override { return "MeshAttachment"; }

  void updateUVs();
  void setRegion(float u, float v, float u2, float v2, bool rotate);

  std::vector<float>& getRegionUVs() { return _regionUVs; }
  std::vector<float>& getUVs() { return _uvs; }
  std::vector<unsigned short>& getTriangles() { return _triangles; }
  std::vector<unsigned short>& getEdges() { return _edges; }
  int getHullLength() const { return _hullLength; }
  void setHullLength(int length) { _hullLength = length; }
  Color& getColor() { return _color; }
  const std::string& getPath() const { return _path; }
  void setPath(const std::string& path) { _path = path; }
  float getWidth() const { return _width; }
  void setWidth(float v) { _width = v; }
  float getHeight() const { return _height; }
  void setHeight(float v) { _height = v; }

  MeshAttachment* getParentMesh() const { return _parentMesh; }
  void setParentMesh(MeshAttachment* parent);

 private:
  std::vector<float> _regionUVs, _uvs;
  std::vector<unsigned short> _triangles, _edges;
  int _hullLength = 0;
  float _u = 0, _v = 0, _u2 = 1, _v2 = 1;
  bool _rotate = false;
  float _width = 0, _height = 0;
  Color _color;
  std::string _path;
  MeshAttachment* _parentMesh = nullptr;
};

}  // namespace spine
