/*
 * Adapts collider pairs to the geometry routines. A public test copies each collider's world box
 * and shape into a ShapeBox, and the matching private function picks the sizes, the argument order
 * and the direction of the normal. Since ShapeFormOf hands out those same private functions, both
 * forms of a test run one body of code.
 */
#include "Engine/Physics/CollisionTests.h"

#include <cmath>

#include "Engine/Physics/CollisionGeometry.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/ICollider.h"

namespace ZEK {
namespace {

Vector2 V(float x, float y) {
  Vector2 v;
  v.x = x;
  v.y = y;
  return v;
}

Vector2 Pos(const ShapeBox& c) { return V(c.box.position.x, c.box.position.y); }
float Sx(const ShapeBox& c) { return c.box.scale.x; }
float Sy(const ShapeBox& c) { return c.box.scale.y; }
float Rot(const ShapeBox& c) { return c.box.rotation; }

void NegateNormal(CollisionContact* out) {
  out->normal.x = -out->normal.x;
  out->normal.y = -out->normal.y;
}

// A box has no parent, so its world record equals its local one.
ShapeBox ShapeOf(const ICollider* c) { return {c->box.world, c->shape}; }

// The diameter is the x scale alone: a scale of (4, 10) gives radius 2.
bool CircleCircle(const ShapeBox& a, const ShapeBox& b, CollisionContact* out) {
  return CollideCircles(Pos(a), Pos(b), Sx(a) * 0.5f, Sx(b) * 0.5f, out);
}

// Sizes lose their sign here, so a box mirrored to scale (-3, 2) collides as (3, 2).
bool AABBAABB(const ShapeBox& a, const ShapeBox& b, CollisionContact* out) {
  return CollideAABBs(Pos(a), V(std::fabs(Sx(a)), std::fabs(Sy(a))), Pos(b), V(std::fabs(Sx(b)), std::fabs(Sy(b))),
                      out);
}

bool BoxBox(const ShapeBox& a, const ShapeBox& b, CollisionContact* out) {
  // != is true for a NaN, which then reaches the OBB routine and misses there.
  if (Rot(a) != 0.0f || Rot(b) != 0.0f) return CollideOBBs(a.box, b.box, out);
  return AABBAABB(a, b, out);
}

bool AABBCircle(const ShapeBox& a, const ShapeBox& b, CollisionContact* out) {
  // The pair may come in either order, so the shapes decide which is the box.
  const ShapeBox& box = a.shape == kShapeAABB ? a : b;
  const bool circleIsA = a.shape == kShapeCircle;
  const ShapeBox& circle = circleIsA ? a : b;
  bool hit = CollideAABBCircle(Pos(box), Pos(circle), Sx(box), Sy(box), Sx(circle) * 0.5f, out);
  // The routine's normal runs from box to circle. With the circle as a, it must be flipped to keep
  // pointing from a to b. A null out has no normal to flip.
  if (hit && out && circleIsA) NegateNormal(out);
  return hit;
}

bool OBBCircle(const ShapeBox& a, const ShapeBox& b, CollisionContact* out) {
  // Sorted out as in AABBCircle, but the whole box record is passed on because its rotation
  // matters.
  const ShapeBox& box = a.shape == kShapeOBB ? a : b;
  const bool circleIsA = a.shape == kShapeCircle;
  const ShapeBox& circle = circleIsA ? a : b;
  bool hit = CollideOBBCircle(box.box, Pos(circle), Sx(circle) * 0.5f, out);
  if (hit && out && circleIsA) NegateNormal(out);
  return hit;
}

}  // namespace

bool TestCircleCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  return CircleCircle(ShapeOf(a), ShapeOf(b), out);
}

bool TestAABBAABB(ICollider* a, ICollider* b, CollisionContact* out) { return AABBAABB(ShapeOf(a), ShapeOf(b), out); }

bool TestBoxBox(ICollider* a, ICollider* b, CollisionContact* out) { return BoxBox(ShapeOf(a), ShapeOf(b), out); }

bool TestAABBCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  return AABBCircle(ShapeOf(a), ShapeOf(b), out);
}

bool TestOBBCircle(ICollider* a, ICollider* b, CollisionContact* out) { return OBBCircle(ShapeOf(a), ShapeOf(b), out); }

// Matches by function address. A test added without a line here gets null.
ShapeTestFn ShapeFormOf(CollisionTestFn test) {
  if (test == TestCircleCircle) return CircleCircle;
  if (test == TestAABBAABB) return AABBAABB;
  if (test == TestBoxBox) return BoxBox;
  if (test == TestAABBCircle) return AABBCircle;
  if (test == TestOBBCircle) return OBBCircle;
  return nullptr;
}

void RegisterCollisionTests(CollisionSystem& system) {
  // A key is the OR of two shape bits (AABB 1, circle 2, OBB 4), so it is the same for both orders
  // of a pair. AABB with OBB gives 1 | 4 = 5 and shares the box test, which looks at the rotations
  // itself.
  system.tests[2] = TestCircleCircle;
  system.tests[1] = TestAABBAABB;
  system.tests[4] = TestBoxBox;
  system.tests[3] = TestAABBCircle;
  system.tests[5] = TestBoxBox;
  system.tests[6] = TestOBBCircle;
}

void SetUpCollisionSystem() {
  CollisionSystem* system = CollisionSystem::Get();
  RegisterCollisionTests(*system);
  system->iterations = 3;
  system->debugDraw = false;
  system->LoadCollisionTable(CollisionSystem::kTablePath);
}

}  // namespace ZEK
