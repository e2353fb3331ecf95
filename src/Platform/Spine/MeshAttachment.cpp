/*
 * Maps a mesh's region-relative texture coordinates into its page rectangle, and copies geometry
 * from a parent mesh for linked meshes.
 */
#include "Platform/Spine/MeshAttachment.h"

namespace spine {

void MeshAttachment::setRegion(float u, float v, float u2, float v2, bool rotate) {
  _u = u, _v = v, _u2 = u2, _v2 = v2;
  _rotate = rotate;
}

void MeshAttachment::updateUVs() {
  const float width = _u2 - _u, height = _v2 - _v;
  _uvs.resize(_regionUVs.size());
  for (size_t i = 0; i + 1 < _regionUVs.size(); i += 2) {
    const float s = _regionUVs[i], t = _regionUVs[i + 1];
    // A region stored turned a quarter counter-clockwise swaps the axes.
    _uvs[i] = _u + (_rotate ? t : s) * width;
    _uvs[i + 1] = _v + (_rotate ? 1 - s : t) * height;
  }
}

// Null only clears the link and keeps the geometry. The page coordinates are not copied, so
// updateUVs must run afterwards with this mesh's own region.
void MeshAttachment::setParentMesh(MeshAttachment* parent) {
  _parentMesh = parent;
  if (!parent) return;
  copyVerticesFrom(*parent);
  _regionUVs = parent->_regionUVs;
  _triangles = parent->_triangles;
  _edges = parent->_edges;
  _hullLength = parent->_hullLength;
  _width = parent->_width;
  _height = parent->_height;
}

}  // namespace spine
