#pragma once
// TransformComp places its owner: a local record relative to the transform of
// the owner's parent object (the world when there is none) and the world
// record that the rest of the engine reads. Setters take world values and
// derive the local record; the space's per-frame refresh (UpdateWorld)
// recomputes the world record from the local one. parent is not owned and is
// refreshed only by Initialize and Start (FindParent).
#include "Engine/Math/Matrix4.h"
#include "Engine/Math/TransformRecord.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class TransformComp : public IComp {
  ZEK_TYPE(TransformComp, IComp)

 public:
  TransformComp() = default;
  TransformComp(const TransformComp&) = default;
  TransformComp& operator=(const TransformComp&) = default;
  ~TransformComp() override = default;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Initialize() override;
  void Start() override;
  void Inspect() override;

  void SetPosition(const Vector3& p);
  void SetScale(const Vector2& s);
  void SetRotation(float radians);
  void UpdateWorld();
  Matrix4 GetModelMatrix() const;
  void FindParent();

  // Mirror flag of the JSON form: the stored local scale x holds the mirrored value.
  bool FlipX = false;
  TransformComp* parent = nullptr;
  TransformRecord local;
  TransformRecord world;
};

}  // namespace ZEK
