#pragma once
// ICollider gives an object a collision shape. It keeps its own box, a
// parentless TransformComp in world space that follows the owner's transform
// plus five offsets. Start files it in the CollisionSystem's static or dynamic
// list; the destructor takes it out of both lists and out of every stored
// contact, so nothing in the collision system outlives it. An owner without a
// TransformComp leaves the box where it is (no synchronisation).
// The collision pass keeps switched-off colliders out of its work and hears of
// switches through SetEnabled and SetActive (which GameObject::SetEnabled and
// SetActive call): a collider switched on by writing enabled or active
// directly takes no part until one of them is called.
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
  // Refreshes the box from the owner; final, because the collision pass predicts it with SyncedBox.
  void Update() final;
  void Inspect() override;
  void SetEnabled(bool value) override;
  void SetActive(bool value) override;

  void SetCollisionId(const std::string& id) { collisionId = id; }
  // Queues the outline of the shape as debug lines (nothing for an unknown shape).
  void DrawDebug() const;
  // The box record that Update would give now; false (out untouched) without an owner transform.
  bool SyncedBox(TransformRecord& out) const;
  // Places the box at r: what its setters would leave, since the box has no parent.
  void PlaceBox(const TransformRecord& r) { box.local = box.world = r; }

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

  // The box as the file gave it (defaults when never read): what ToJson writes while the box
  // follows an owner transform, since the start replaces that box and never reads it again.
  // A collider that follows no transform keeps and writes its own box.
  TransformRecord fileBox;

  // Row of this collider's group in the collision system's policy matrix; set by each pass.
  int policyRow = 0;
  // Half the box diagonal at the last refresh within a pass: no shape reaches further from the centre.
  float boundRadius = 0.0f;

  // Where the collision system files this collider; only the system writes it.
  struct Filing {
    std::uint64_t order = 0;  // rank within its list: filed later, ranked higher
    std::int8_t list = 0;     // 0 not filed, else the list (see ColliderRoster)
    bool live = false;        // stands in the live part of that list
    int passIndex = -1;       // its index while a pass runs, -1 when it takes no part
    // The policy row last found for rowId in the table of that generation.
    std::uint64_t rowGeneration = 0;
    std::string rowId;
    int row = 0;
  } filing;

 private:
  // Box from the owner's world record; absoluteScale mirrors a negative owner scale away.
  void SyncBox(bool absoluteScale);
  bool SyncTarget(bool absoluteScale, TransformRecord& out) const;
  void InspectShapeAndOffsets();
};

}  // namespace ZEK
