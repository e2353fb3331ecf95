#pragma once
// ICollider gives an object a collision shape. It keeps its own box, a
// parentless TransformComp in world space that follows the owner's transform
// plus five offsets. Start files it in the CollisionSystem's static or dynamic
// list; the destructor takes it out of both lists and out of every stored
// contact, so nothing in the collision system outlives it. An owner without a
// TransformComp leaves the box where it is (no synchronisation).
#include <cstdint>
#include <string>

#include "Engine/Physics/CollisionContact.h"
#include "Engine/Scene/IComp.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

class ICollider : public IComp {
  ZEK_TYPE(ICollider, IComp)

 public:
  ICollider() = default;
  ~ICollider() override;
  ICollider(const ICollider&) = delete;
  ICollider& operator=(const ICollider&) = delete;

  void ToJson(json& out) const override;
  void FromJson(const json& in) override;
  void Start() override;
  void Update() override;
  void Inspect() override;

  void SetCollisionId(const std::string& id) { collisionId = id; }
  // Queues the outline of the shape as debug lines (nothing for an unknown shape).
  void DrawDebug() const;

  TransformComp box;
  TransformComp* ownerTransform = nullptr;
  float offsetPosX = 0.0f;
  float offsetPosY = 0.0f;
  float offsetScaleX = 0.0f;
  float offsetScaleY = 0.0f;
  float offsetAngle = 0.0f;
  std::string collisionId = "Default";
  ColliderShape shape = kShapeOBB;
  bool isGhost = false;
  bool isStatic = false;

  // Row of this collider's group in the collision system's policy matrix; set by each pass.
  int policyRow = 0;
  // The collision system's move stamp at this collider's last refresh within a pass.
  std::uint64_t refreshStamp = 0;
  // Half the box diagonal at that refresh: no shape reaches further from the centre.
  float boundRadius = 0.0f;

 private:
  // Box from the owner's world record; absoluteScale mirrors a negative owner scale away.
  void SyncBox(bool absoluteScale);
  void InspectShapeAndOffsets();
};

}  // namespace ZEK
