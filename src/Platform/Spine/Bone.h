#pragma once
// A posed bone of a Skeleton: its local transform (animated) and its world transform
// (a, b, c, d, worldX, worldY: column (a, c) is the bone's x axis, (b, d) its y axis, in the
// skeleton's world space, which includes the skeleton's position and scale).
// updateWorldTransform needs the parent's world transform to be current.
#include <vector>

#include "Platform/Spine/SkeletonData.h"

namespace spine {

class Skeleton;

class Bone {
 public:
  Bone(BoneData& data, Skeleton& skeleton, Bone* parent);

  void update() { updateWorldTransform(); }
  void updateWorldTransform();
  void updateWorldTransform(float x, float y, float rotation, float scaleX, float scaleY, float shearX, float shearY);
  void setToSetupPose();

  void worldToLocal(float worldX, float worldY, float& localX, float& localY) const;
  void localToWorld(float localX, float localY, float& worldX, float& worldY) const;
  float getWorldRotationX() const;
  float getWorldScaleX() const;
  float getWorldScaleY() const;

  BoneData& getData() const { return _data; }
  Skeleton& getSkeleton() const { return _skeleton; }
  Bone* getParent() const { return _parent; }
  std::vector<Bone*>& getChildren() { return _children; }
  bool isActive() const { return _active; }
  void setActive(bool active) { _active = active; }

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
  float getShearX() const { return _shearX; }
  void setShearX(float v) { _shearX = v; }
  float getShearY() const { return _shearY; }
  void setShearY(float v) { _shearY = v; }

  float getA() const { return _a; }
  float getB() const { return _b; }
  float getC() const { return _c; }
  float getD() const { return _d; }
  float getWorldX() const { return _worldX; }
  float getWorldY() const { return _worldY; }
  void setA(float v) { _a = v; }
  void setB(float v) { _b = v; }
  void setC(float v) { _c = v; }
  void setD(float v) { _d = v; }
  void setWorldX(float v) { _worldX = v; }
  void setWorldY(float v) { _worldY = v; }

 private:
  void parentBasisFor(TransformMode mode, float sx, float sy, float q[4]) const;

  BoneData& _data;
  Skeleton& _skeleton;
  Bone* _parent;
  std::vector<Bone*> _children;
  bool _active = true;
  float _x = 0, _y = 0, _rotation = 0, _scaleX = 1, _scaleY = 1, _shearX = 0, _shearY = 0;
  float _a = 1, _b = 0, _c = 0, _d = 1, _worldX = 0, _worldY = 0;
};

}  // namespace spine
