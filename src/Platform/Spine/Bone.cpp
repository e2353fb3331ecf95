#include "Platform/Spine/Bone.h"

#include <cmath>

#include "Platform/Spine/Skeleton.h"

namespace spine {

namespace {
constexpr float kDegRad = 3.14159265358979f / 180;
constexpr float kRadDeg = 180 / 3.14159265358979f;
}  // namespace

Bone::Bone(BoneData& data, Skeleton& skeleton, Bone* parent) : _data(data), _skeleton(skeleton), _parent(parent) {
  setToSetupPose();
}

void Bone::setToSetupPose() {
  _x = _data.x;
  _y = _data.y;
  _rotation = _data.rotation;
  _scaleX = _data.scaleX;
  _scaleY = _data.scaleY;
  _shearX = _data.shearX;
  _shearY = _data.shearY;
}

void Bone::updateWorldTransform() { updateWorldTransform(_x, _y, _rotation, _scaleX, _scaleY, _shearX, _shearY); }

void Bone::updateWorldTransform(float x, float y, float rotation, float scaleX, float scaleY, float shearX,
                                float shearY) {
  const float rx = (rotation + shearX) * kDegRad, ry = (rotation + 90 + shearY) * kDegRad;
  const float la = std::cos(rx) * scaleX, lb = std::cos(ry) * scaleY;
  const float lc = std::sin(rx) * scaleX, ld = std::sin(ry) * scaleY;
  const float sx = _skeleton.getScaleX(), sy = _skeleton.getScaleY();
  if (!_parent) {  // the skeleton itself is the parent: diag(sx, sy) at (x, y)
    _a = la * sx, _b = lb * sx, _c = lc * sy, _d = ld * sy;
    _worldX = x * sx + _skeleton.getX();
    _worldY = y * sy + _skeleton.getY();
    return;
  }
  const Bone& p = *_parent;
  _worldX = p._a * x + p._b * y + p._worldX;
  _worldY = p._c * x + p._d * y + p._worldY;
  if (_data.transformMode == TransformMode_Normal) {
    _a = p._a * la + p._b * lc, _b = p._a * lb + p._b * ld;
    _c = p._c * la + p._d * lc, _d = p._c * lb + p._d * ld;
    return;
  }
  // Other modes: take the parent's basis without the skeleton scale, strip from it what the
  // mode does not inherit, compose, then put the skeleton scale back.
  float q[4];
  parentBasisFor(_data.transformMode, sx, sy, q);
  _a = (q[0] * la + q[1] * lc) * sx, _b = (q[0] * lb + q[1] * ld) * sx;
  _c = (q[2] * la + q[3] * lc) * sy, _d = (q[2] * lb + q[3] * ld) * sy;
}

void Bone::parentBasisFor(TransformMode mode, float sx, float sy, float q[4]) const {
  q[0] = 1, q[1] = 0, q[2] = 0, q[3] = 1;
  if (mode == TransformMode_OnlyTranslation || sx == 0 || sy == 0) return;
  const float pa = _parent->_a / sx, pb = _parent->_b / sx, pc = _parent->_c / sy, pd = _parent->_d / sy;
  const float det = pa * pd - pb * pc;
  float length = std::sqrt(pa * pa + pc * pc);
  // Direction of the parent's x axis; a collapsed x axis borrows the y axis turned back.
  float ux = pa, uy = pc;
  if (length < 1e-5f) {
    ux = pd, uy = -pb;
    length = std::sqrt(ux * ux + uy * uy);
    if (length < 1e-5f) return;
  }
  ux /= length, uy /= length;
  if (mode == TransformMode_NoRotationOrReflection) {
    // Turn the parent's basis back by its x axis's angle; a mirrored basis loses its mirror.
    const float flip = det < 0 ? -1.0f : 1.0f;
    q[0] = ux * pa + uy * pc, q[1] = (ux * pb + uy * pd) * flip;
    q[2] = -uy * pa + ux * pc, q[3] = (-uy * pb + ux * pd) * flip;
    return;
  }
  // The no-scale modes keep only the direction; noScale keeps a mirror, the other drops it.
  const float s = (mode == TransformMode_NoScale && det < 0) ? -1.0f : 1.0f;
  q[0] = ux, q[1] = -uy * s, q[2] = uy, q[3] = ux * s;
}

void Bone::worldToLocal(float worldX, float worldY, float& localX, float& localY) const {
  const float det = _a * _d - _b * _c;
  if (det == 0) {
    localX = localY = 0;
    return;
  }
  const float x = worldX - _worldX, y = worldY - _worldY;
  localX = (x * _d - y * _b) / det;
  localY = (y * _a - x * _c) / det;
}

void Bone::localToWorld(float localX, float localY, float& worldX, float& worldY) const {
  worldX = localX * _a + localY * _b + _worldX;
  worldY = localX * _c + localY * _d + _worldY;
}

float Bone::getWorldRotationX() const { return std::atan2(_c, _a) * kRadDeg; }
float Bone::getWorldScaleX() const { return std::sqrt(_a * _a + _c * _c); }
float Bone::getWorldScaleY() const { return std::sqrt(_b * _b + _d * _d); }

}  // namespace spine
