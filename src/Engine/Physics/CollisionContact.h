#pragma once
// The contact record of the collision pass and the codes that choose a pair's
// test and treatment. Contacts refer to their colliders without owning them;
// the collision system drops every contact of a collider when that collider
// is destroyed, so a stored contact never names a deleted collider.
#include <cstdint>

#include "Engine/Math/Vector2.h"

namespace ZEK {

class ICollider;

// Single bits, so that shapeA | shapeB names the unordered pair.
using ColliderShape = std::int32_t;
constexpr ColliderShape kShapeAABB = 1;
constexpr ColliderShape kShapeCircle = 2;
constexpr ColliderShape kShapeOBB = 4;

// 0 never tested, 1 reported only, anything else reported and resolved.
using CollisionPolicy = std::int32_t;
constexpr CollisionPolicy kPolicyIgnore = 0;
constexpr CollisionPolicy kPolicyDetect = 1;
constexpr CollisionPolicy kPolicyResolve = 2;

struct CollisionContact {
  ICollider* a = nullptr;
  ICollider* b = nullptr;
  Vector2 point;   // a point of the contact, world coordinates
  Vector2 normal;  // unit normal from a towards b
  float depth = 0.0f;
};

// A pair test: true on a hit; on a hit out (when given) holds point, normal and depth.
using CollisionTestFn = bool (*)(ICollider* a, ICollider* b, CollisionContact* out);

}  // namespace ZEK
