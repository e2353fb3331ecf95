#pragma once
// The pair tests of the collision pass. Each reads the two colliders' boxes
// and calls the matching geometry routine; on a hit the contact's normal points
// from collider a towards collider b. RegisterCollisionTests stores them in a
// collision system under their shape keys (shapeA | shapeB).
//
// Each test also has a form that reads copies of the boxes and shapes
// (ShapeBox) instead of the colliders; both forms give the same answer and
// contact, bit for bit, so the collision pass may run the copy it keeps.
#include "Engine/Math/TransformRecord.h"
#include "Engine/Physics/CollisionContact.h"

namespace ZEK {

class CollisionSystem;

// What a pair test reads of a collider: its box's world record and its shape.
struct ShapeBox {
  TransformRecord box;
  ColliderShape shape = kShapeOBB;
};
using ShapeTestFn = bool (*)(const ShapeBox& a, const ShapeBox& b, CollisionContact* out);
// The ShapeBox form of one of the tests below; null for any other function.
ShapeTestFn ShapeFormOf(CollisionTestFn test);

bool TestCircleCircle(ICollider* a, ICollider* b, CollisionContact* out);
bool TestAABBAABB(ICollider* a, ICollider* b, CollisionContact* out);
// Rotated boxes (a NaN rotation counts as rotated) go through the OBB routine, else as AABBs.
bool TestBoxBox(ICollider* a, ICollider* b, CollisionContact* out);
bool TestAABBCircle(ICollider* a, ICollider* b, CollisionContact* out);
bool TestOBBCircle(ICollider* a, ICollider* b, CollisionContact* out);

// Keys 2, 1, 4, 3, 5, 6 in that order, as the run loop stores them.
void RegisterCollisionTests(CollisionSystem& system);

// The run loop's collision set-up: the tests, 3 iterations, debug drawing off and the table file.
void SetUpCollisionSystem();

}  // namespace ZEK
