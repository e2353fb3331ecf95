// The geometry routines and pair tests as one table: each case builds its
// shapes, runs one routine and states the hit and, for a hit, the contact.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <string>

#include "Engine/Physics/CollisionGeometry.h"
#include "Engine/Physics/CollisionTests.h"
#include "Engine/Physics/ICollider.h"

namespace {

using namespace ZEK;

// An absolute tolerance per component; it absorbs the rounding of kPi and of the sines and roots.
constexpr float kTol = 1e-4f;
constexpr float kPi = 3.14159265f;
// Ordered comparisons with NaN are false, so a routine that only looked for a gap would call such
// input a hit. The cases expect a miss.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
// With both centres at infinity their difference is NaN, which is how the infinite boxes case
// reaches the same rule.
const float kInf = std::numeric_limits<float>::infinity();

Vector2 V2(float x, float y) { return Vector2{x, y}; }

// Sizes are full widths and the angle is in radians: a 4 by 2 box turned by kPi / 2 reaches 1
// along x and 2 along y. The centre goes into both position and translation so that the two agree.
TransformRecord Rec(float x, float y, float w, float h, float rot) {
  TransformRecord r;
  r.scale = Vector2{w, h};
  r.position = Vector2{x, y};
  r.translation = Vector3{x, y, 0.0f};
  r.rotation = rot;
  return r;
}

// A collider whose box is set directly; no owner, so nothing overwrites it.
struct Shape {
  ICollider collider;
  // Sizes are full widths here too, so a circle of width 2 has radius 1. Start is not called,
  // which keeps the box as set.
  Shape(ColliderShape s, float x, float y, float w, float h, float rot = 0.0f) {
    collider.shape = s;
    collider.box.SetPosition(Vector3{x, y, 0.0f});
    collider.box.SetScale(Vector2{w, h});
    collider.box.SetRotation(rot);
  }
};

// The test functions take mutable pointers. The casts are valid because the cases build their
// shapes as non-const locals.
bool Pair(CollisionTestFn test, const Shape& a, const Shape& b, CollisionContact* out) {
  return test(const_cast<ICollider*>(&a.collider), const_cast<ICollider*>(&b.collider), out);
}

// A miss states only its name, routine and result. An empty point means the contact point is not
// checked for that hit.
struct Case {
  std::string name;
  // Runs twice per case, with a contact and with null, so it has to build its shapes afresh and
  // keep no state.
  std::function<bool(CollisionContact*)> run;
  bool hit;
  Vector2 normal{};
  float depth = 0.0f;
  std::optional<Vector2> point{};
};

// Depth is the overlap along the normal: circles of radius 1 at distance 1.5 give 1 + 1 - 1.5 =
// 0.5. A circle centred inside a box adds its radius to the distance to the nearest face: 0.5 +
// 0.5 = 1. The diamond case needs the turned axes: along x the diamond reaches 1.414 and the box
// begins at 1.3, so they overlap there, but along the diagonal the centres are 3.25 apart and the
// half extents sum to 2.41.
const Case kCases[] = {
    // Circles: touching is a hit; the normal runs from A to B.
    {"circles touch", [](auto* c) { return CollideCircles(V2(0, 0), V2(2, 0), 1, 1, c); }, true, V2(1, 0), 0.0f,
     V2(1, 0)},
    {"circles overlap", [](auto* c) { return CollideCircles(V2(0, 0), V2(1.5f, 0), 1, 1, c); }, true, V2(1, 0), 0.5f,
     V2(1, 0)},
    {"circles apart", [](auto* c) { return CollideCircles(V2(0, 0), V2(2.01f, 0), 1, 1, c); }, false},
    {"circles same centre", [](auto* c) { return CollideCircles(V2(3, 3), V2(3, 3), 1, 2, c); }, true, V2(0, 1), 3.0f,
     V2(3, 4)},
    {"circle NaN centre", [](auto* c) { return CollideCircles(V2(kNaN, 0), V2(0, 0), 1, 1, c); }, false},
    {"circle infinite radius", [](auto* c) { return CollideCircles(V2(0, 0), V2(5, 0), kInf, 1, c); }, false},
    // Box and circle: the normal runs from the box to the circle.
    {"box-circle touch", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(3, 0), 4, 2, 1, c); }, true, V2(1, 0),
     0.0f, V2(2, 0)},
    {"box-circle corner", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(3, 2), 4, 2, 1.5f, c); }, true,
     V2(0.70710677f, 0.70710677f), 1.5f - std::sqrt(2.0f), V2(2, 1)},
    {"box-circle centre inside", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(-1.5f, 0), 4, 2, 0.5f, c); }, true,
     V2(-1, 0), 1.0f, V2(-1.5f, 0)},
    {"box-circle at square centre", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(0, 0), 2, 2, 1, c); }, true,
     V2(0, 1), 2.0f, V2(0, 0)},
    {"box-circle apart", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(3.5f, 0), 4, 2, 1, c); }, false},
    {"box-circle NaN size", [](auto* c) { return CollideAABBCircle(V2(0, 0), V2(0, 0), kNaN, 2, 1, c); }, false},
    // Axis-aligned boxes: a tie of the overlaps takes the y axis.
    {"boxes diagonal tie", [](auto* c) { return CollideAABBs(V2(0, 0), V2(2, 2), V2(1, 1), V2(2, 2), c); }, true,
     V2(0, 1), 1.0f, V2(0, 0)},
    {"boxes diagonal tie below", [](auto* c) { return CollideAABBs(V2(0, 0), V2(2, 2), V2(-1, -1), V2(2, 2), c); },
     true, V2(0, -1), 1.0f, V2(0, 0)},
    {"boxes touch", [](auto* c) { return CollideAABBs(V2(0, 0), V2(2, 2), V2(2, 0), V2(2, 2), c); }, true, V2(1, 0),
     0.0f, V2(1, 1)},
    {"boxes apart", [](auto* c) { return CollideAABBs(V2(0, 0), V2(2, 2), V2(2.1f, 0), V2(2, 2), c); }, false},
    {"boxes infinite", [](auto* c) { return CollideAABBs(V2(kInf, 0), V2(2, 2), V2(kInf, 0), V2(2, 2), c); }, false},
    // Turned box and circle.
    {"obb-circle touch", [](auto* c) { return CollideOBBCircle(Rec(0, 0, 4, 2, kPi / 2), V2(0, 3), 1, c); }, true,
     V2(0, 1), 0.0f, V2(0, 2)},
    {"obb-circle apart", [](auto* c) { return CollideOBBCircle(Rec(0, 0, 4, 2, kPi / 2), V2(3, 0), 1, c); }, false},
    {"obb-circle NaN rotation", [](auto* c) { return CollideOBBCircle(Rec(0, 0, 4, 2, kNaN), V2(0, 0), 1, c); }, false},
    // Turned boxes: separating axes.
    {"obbs touch", [](auto* c) { return CollideOBBs(Rec(0, 0, 2, 2, 0), Rec(2, 0, 2, 2, 0), c); }, true, V2(1, 0), 0.0f,
     V2(1, 1)},
    {"obbs same centre", [](auto* c) { return CollideOBBs(Rec(0, 0, 2, 2, 0.5f), Rec(0, 0, 2, 2, 0.5f), c); }, true,
     V2(-std::cos(0.5f), -std::sin(0.5f)), 2.0f},
    {"obbs diamond apart", [](auto* c) { return CollideOBBs(Rec(0, 0, 2, 2, kPi / 4), Rec(2.3f, 2.3f, 2, 2, 0), c); },
     false},
    {"obbs NaN rotation", [](auto* c) { return CollideOBBs(Rec(0, 0, 2, 2, kNaN), Rec(0, 0, 2, 2, 0), c); }, false},
    // Pair tests on colliders' boxes.
    {"pair circle-circle uses half scale x",
     [](auto* c) {
       // The height of 50 has to be ignored: both radii are 1, so the depth is 2 - 1.5 = 0.5.
       Shape a(kShapeCircle, 0, 0, 2, 50), b(kShapeCircle, 1.5f, 0, 2, 50);
       return Pair(TestCircleCircle, a, b, c);
     },
     true, V2(1, 0), 0.5f},
    {"pair aabb-aabb takes absolute sizes",
     [](auto* c) {
       // Size -2 counts as 2 and the 0.7 rotation is ignored, leaving an x overlap of 1 + 1 - 1.5
       // = 0.5.
       Shape a(kShapeAABB, 0, 0, -2, -2), b(kShapeAABB, 1.5f, 0, 2, 2, 0.7f);
       return Pair(TestAABBAABB, a, b, c);
     },
     true, V2(1, 0), 0.5f},
    {"pair circle as A flips the box normal",
     [](auto* c) {
       // The half width 2 plus radius 1 equals the distance 3, a touch. The box routine's normal
       // points to the circle, which is A here, so it is reversed to keep A to B.
       Shape a(kShapeCircle, 3, 0, 2, 2), b(kShapeAABB, 0, 0, 4, 2);
       return Pair(TestAABBCircle, a, b, c);
     },
     true, V2(-1, 0), 0.0f},
    {"pair box as A keeps the normal",
     [](auto* c) {
       Shape a(kShapeAABB, 0, 0, 4, 2), b(kShapeCircle, 3, 0, 2, 2);
       return Pair(TestAABBCircle, a, b, c);
     },
     true, V2(1, 0), 0.0f},
    {"pair circle as A flips the obb normal",
     [](auto* c) {
       Shape a(kShapeCircle, 0, 3, 2, 2), b(kShapeOBB, 0, 0, 4, 2, kPi / 2);
       return Pair(TestOBBCircle, a, b, c);
     },
     true, V2(0, -1), 0.0f},
    {"pair unrotated boxes go through the aabb routine",
     [](auto* c) {
       // Coinciding boxes reveal which routine ran: the axis-aligned one breaks the tie towards y,
       // while the turned one answers along the box's own x axis, as in the next case.
       Shape a(kShapeOBB, 0, 0, 2, 2), b(kShapeOBB, 0, 0, 2, 2);
       return Pair(TestBoxBox, a, b, c);
     },
     true, V2(0, 1), 2.0f},
    {"pair rotated boxes go through the obb routine",
     [](auto* c) {
       // Even a rotation this small has to select the turned routine.
       Shape a(kShapeOBB, 0, 0, 2, 2, 0.0001f), b(kShapeAABB, 0, 0, 2, 2, 0.0001f);
       return Pair(TestBoxBox, a, b, c);
     },
     true, V2(-1, -0.0001f), 2.0f},
    {"pair NaN rotation is a miss",
     [](auto* c) {
       // The boxes coincide, so only the NaN can make this a miss.
       Shape a(kShapeOBB, 0, 0, 2, 2, kNaN), b(kShapeOBB, 0, 0, 2, 2);
       return Pair(TestBoxBox, a, b, c);
     },
     false},
};

TEST(CollisionGeometry, TableOfCases) {
  for (const Case& k : kCases) {
    SCOPED_TRACE(k.name);
    CollisionContact contact;
    // A point far from every case, so a hit that forgets to write its point fails where the point
    // is checked.
    contact.point = V2(-99, -99);
    bool hit = k.run(&contact);
    // A wrong answer ends the whole table, since the contact would mean nothing.
    ASSERT_EQ(hit, k.hit);
    EXPECT_EQ(k.run(nullptr), k.hit) << "a null contact gives the same answer";
    if (!hit) continue;
    EXPECT_NEAR(contact.normal.x, k.normal.x, kTol);
    EXPECT_NEAR(contact.normal.y, k.normal.y, kTol);
    EXPECT_NEAR(contact.depth, k.depth, kTol);
    if (k.point) {
      EXPECT_NEAR(contact.point.x, k.point->x, kTol);
      EXPECT_NEAR(contact.point.y, k.point->y, kTol);
    }
  }
}

// Crossing boxes have no corner inside the other: the point is left as it was.
TEST(CollisionGeometry, CrossingBoxesLeaveThePoint) {
  CollisionContact contact;
  // (7, 7) lies outside both boxes, so it cannot be mistaken for a computed contact.
  contact.point = V2(7, 7);
  // The corners of the wide box lie at x = 5 and -5, beyond the tall box's half width of 0.5, and
  // the reverse holds along y. A caller that needs a point has to set one beforehand.
  ASSERT_TRUE(CollideAABBs(V2(0, 0), V2(10, 1), V2(0, 0), V2(1, 10), &contact));
  EXPECT_EQ(contact.point.x, 7.0f);
  EXPECT_EQ(contact.point.y, 7.0f);
}

}  // namespace
