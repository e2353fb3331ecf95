/*
 * Turns a textured rectangle into four corners in two stages. updateOffset bakes size, scale,
 * trimming, rotation and position into bone-local corners, and computeWorldVertices then only
 * applies the bone's current world transform, which must be up to date.
 */
#include "Platform/Spine/RegionAttachment.h"

#include <cmath>

#include "Platform/Spine/Bone.h"

namespace spine {

void RegionAttachment::updateOffset() {
  // The rectangle is the original image centred on (x, y); the packed pixels cover part of it.
  const float ow = _regionOriginalWidth > 0 ? _regionOriginalWidth : _width;
  const float oh = _regionOriginalHeight > 0 ? _regionOriginalHeight : _height;
  const float pw = _regionWidth > 0 ? _regionWidth : ow;
  const float ph = _regionHeight > 0 ? _regionHeight : oh;
  // Units per original pixel; a zero original size gives 0 instead of a division by zero.
  const float kx = ow != 0 ? _width / ow * _scaleX : 0;
  const float ky = oh != 0 ? _height / oh * _scaleY : 0;
  // With width and original width 100, scale 1, region offset 10 and region width 50, left is -40
  // and right is 10.
  const float left = -_width / 2 * _scaleX + _regionOffsetX * kx;
  const float bottom = -_height / 2 * _scaleY + _regionOffsetY * ky;
  const float right = left + pw * kx;
  const float top = bottom + ph * ky;
  const float radians = _rotation * 3.14159265358979f / 180;
  const float cosine = std::cos(radians), sine = std::sin(radians);
  const float corners[8] = {left, bottom, left, top, right, top, right, bottom};
  for (int k = 0; k < 4; ++k) {
    const float px = corners[k * 2], py = corners[k * 2 + 1];
    _offset[k * 2] = px * cosine - py * sine + _x;
    _offset[k * 2 + 1] = px * sine + py * cosine + _y;
  }
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
  const float plain[8] = {u, v2, u, v, u2, v, u2, v2};
  // Each corner takes the pair that the corner before it has in the unturned order, a quarter
  // turn.
  const float turned[8] = {u2, v2, u, v2, u, v, u2, v};
  const float* source = rotate ? turned : plain;
  for (int i = 0; i < 8; ++i) _uvs[i] = source[i];
}

void RegionAttachment::computeWorldVertices(Bone& bone, float* out, size_t offset, size_t stride) const {
  const float a = bone.getA(), b = bone.getB(), c = bone.getC(), d = bone.getD();
  const float x = bone.getWorldX(), y = bone.getWorldY();
  for (int k = 0; k < 4; ++k, offset += stride) {
    const float ox = _offset[k * 2], oy = _offset[k * 2 + 1];
    out[offset] = ox * a + oy * b + x;
    out[offset + 1] = ox * c + oy * d + y;
  }
}

}  // namespace spine
