#include "Engine/Physics/CollisionTests.h"

#include <cmath>

#include "Engine/Physics/CollisionGeometry.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/ICollider.h"

namespace ZEK {
namespace {

// A box has no parent, so its world record equals its local one.
const TransformRecord& Rec(const ICollider* c) { return c->box.world; }

Vector2 V(float x, float y) {
  Vector2 v;
  v.x = x;
  v.y = y;
  return v;
}

Vector2 Pos(const ICollider* c) { return V(Rec(c).position.x, Rec(c).position.y); }
float Sx(const ICollider* c) { return Rec(c).scale.x; }
float Sy(const ICollider* c) { return Rec(c).scale.y; }
float Rot(const ICollider* c) { return Rec(c).rotation; }

void NegateNormal(CollisionContact* out) {
  out->normal.x = -out->normal.x;
  out->normal.y = -out->normal.y;
}

}  // namespace

bool TestCircleCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  return CollideCircles(Pos(a), Pos(b), Sx(a) * 0.5f, Sx(b) * 0.5f, out);
}

bool TestAABBAABB(ICollider* a, ICollider* b, CollisionContact* out) {
  return CollideAABBs(Pos(a), V(std::fabs(Sx(a)), std::fabs(Sy(a))), Pos(b), V(std::fabs(Sx(b)), std::fabs(Sy(b))),
                      out);
}

bool TestBoxBox(ICollider* a, ICollider* b, CollisionContact* out) {
  // != is true for a NaN, which then reaches the OBB routine and misses there.
  if (Rot(a) != 0.0f || Rot(b) != 0.0f) return CollideOBBs(Rec(a), Rec(b), out);
  return TestAABBAABB(a, b, out);
}

bool TestAABBCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  ICollider* box = a->shape == kShapeAABB ? a : b;
  ICollider* circle = a->shape == kShapeCircle ? a : b;
  bool hit = CollideAABBCircle(Pos(box), Pos(circle), Sx(box), Sy(box), Sx(circle) * 0.5f, out);
  if (hit && out && circle == a) NegateNormal(out);
  return hit;
}

bool TestOBBCircle(ICollider* a, ICollider* b, CollisionContact* out) {
  ICollider* box = a->shape == kShapeOBB ? a : b;
  ICollider* circle = a->shape == kShapeCircle ? a : b;
  bool hit = CollideOBBCircle(Rec(box), Pos(circle), Sx(circle) * 0.5f, out);
  if (hit && out && circle == a) NegateNormal(out);
  return hit;
}

void RegisterCollisionTests(CollisionSystem& system) {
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
