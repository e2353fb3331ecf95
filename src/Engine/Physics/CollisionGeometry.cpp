/*
 * Decides overlaps between circles, upright boxes and turned boxes, and derives the normal, depth
 * and point of a hit. Each public test first turns away non-finite input, then compares in a form
 * where equality counts as touching, and writes the contact only when one is given. A turned box
 * against a circle is solved in the box's own frame by the upright-box routine and turned back,
 * while two turned boxes are projected onto their axes. No state is kept between calls.
 */
#include "Engine/Physics/CollisionGeometry.h"

#include <algorithm>
#include <cmath>

namespace ZEK {
namespace {

Vector2 V(float x, float y) {
  Vector2 v;
  v.x = x;
  v.y = y;
  return v;
}

Vector2 RecordPosition(const TransformRecord& r) { return V(r.position.x, r.position.y); }
Vector2 RecordScale(const TransformRecord& r) { return V(r.scale.x, r.scale.y); }
float RecordRotation(const TransformRecord& r) { return r.rotation; }

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const Vector2& v) { return Finite(v.x) && Finite(v.y); }
bool Finite(const TransformRecord& r) {
  return Finite(RecordPosition(r)) && Finite(RecordScale(r)) && Finite(RecordRotation(r));
}

float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
Vector2 Negated(const Vector2& v) { return V(-v.x, -v.y); }

// Cosine and sine are taken in double precision and stored as floats.
float Cos(float a) { return static_cast<float>(std::cos(static_cast<double>(a))); }
float Sin(float a) { return static_cast<float>(std::sin(static_cast<double>(a))); }

// Turns v counter-clockwise (y upwards) by the angle whose cosine is c and sine is s. Passing the
// cosine and sine of the negated angle undoes the turn.
Vector2 Rotated(const Vector2& v, float c, float s) { return V(v.x * c - v.y * s, v.x * s + v.y * c); }

// Lengths this close to zero give the zero vector instead of a division by zero.
Vector2 Normalized(const Vector2& v) {
  float length = std::sqrt(v.x * v.x + v.y * v.y);
  if (length > -0.00001f && length < 0.00001f) return V(0.0f, 0.0f);
  return V(v.x / length, v.y / length);
}

// Not std::clamp: a negative box size gives lo > hi, which must stay defined.
float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Closest point of the box (centre b, half sizes hx, hy) to c; true when c is within r of it.
bool BoxCircleOverlap(const Vector2& b, const Vector2& c, float hx, float hy, float r, Vector2& closest) {
  closest = V(Clamp(c.x, b.x - hx, b.x + hx), Clamp(c.y, b.y - hy, b.y + hy));
  float dx = c.x - closest.x;
  float dy = c.y - closest.y;
  // Squared distances are compared, which needs no square root and makes a circle that just
  // touches the box count as a hit.
  return r * r >= dx * dx + dy * dy;
}

bool InsideAABB(const Vector2& p, const Vector2& centre, const Vector2& size) {
  return centre.x - size.x * 0.5f <= p.x && p.x <= centre.x + size.x * 0.5f && centre.y - size.y * 0.5f <= p.y &&
         p.y <= centre.y + size.y * 0.5f;
}

// Corners (left, top), (left, bottom), (right, bottom), (right, top), y upwards.
void AABBCorners(const Vector2& c, const Vector2& s, Vector2 corners[4]) {
  float l = c.x - s.x * 0.5f, r = c.x + s.x * 0.5f, t = c.y + s.y * 0.5f, b = c.y - s.y * 0.5f;
  corners[0] = V(l, t);
  corners[1] = V(l, b);
  corners[2] = V(r, b);
  corners[3] = V(r, t);
}

struct Box {
  Vector2 centre, size, axisX, axisY;  // unit axes of the turned box
  float c, s;
};

// Works out the cosine, sine and axes once, so that the corner, inside and projection steps all
// use the same turn.
Box MakeBox(const TransformRecord& r) {
  Box box;
  box.centre = RecordPosition(r);
  box.size = RecordScale(r);
  box.c = Cos(RecordRotation(r));
  box.s = Sin(RecordRotation(r));
  box.axisX = Normalized(V(box.c, box.s));
  box.axisY = Normalized(V(-box.s, box.c));
  return box;
}

void OBBCorners(const Box& box, Vector2 corners[4]) {
  float hw = box.size.x * 0.5f, hh = box.size.y * 0.5f;
  const Vector2 local[4] = {V(-hw, -hh), V(-hw, hh), V(hw, hh), V(hw, -hh)};
  for (int i = 0; i < 4; ++i) {
    Vector2 turned = Rotated(local[i], box.c, box.s);
    corners[i] = V(turned.x + box.centre.x, turned.y + box.centre.y);
  }
}

bool InsideOBB(const Vector2& p, const Box& box) {
  // The vector runs from the point to the centre; its sign does not matter, because only the
  // absolute projections onto the box axes are compared with the half sizes.
  Vector2 d = V(box.centre.x - p.x, box.centre.y - p.y);
  return std::fabs(Dot(d, box.axisX)) <= box.size.x * 0.5f && std::fabs(Dot(d, box.axisY)) <= box.size.y * 0.5f;
}

// The first corner of b inside a, else the first of a inside b; false when none.
template <class CornersFn, class InsideFn, class Shape>
bool FirstInsideCorner(const Shape& a, const Shape& b, CornersFn corners, InsideFn inside, Vector2& point) {
  // The search order decides which point is reported when several corners lie inside, so swapping
  // a and b can change the contact point but not whether one is found.
  Vector2 list[4];
  corners(b, list);
  for (const Vector2& p : list)
    if (inside(p, a)) return point = p, true;
  corners(a, list);
  for (const Vector2& p : list)
    if (inside(p, b)) return point = p, true;
  return false;
}

}  // namespace

bool CollideCircles(const Vector2& a, const Vector2& b, float ra, float rb, CollisionContact* out) {
  if (!Finite(a) || !Finite(b) || !Finite(ra) || !Finite(rb)) return false;
  float r = ra + rb;
  float dx = a.x - b.x, dy = a.y - b.y;
  bool hit = r * r >= dx * dx + dy * dy;
  if (out && hit) {
    Vector2 delta = V(b.x - a.x, b.y - a.y);
    float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    // Same centre: any unit normal separates them; up is the one we pick.
    out->normal = d > 0.0f ? V(delta.x / d, delta.y / d) : V(0.0f, 1.0f);
    // Radii 2 and 1 with centres at (0, 0) and (2.5, 0) give r = 3 and d = 2.5, so the depth is
    // 0.5 and the point (2, 0) lies on the rim of a.
    out->depth = r - d;
    out->point = V(a.x + out->normal.x * ra, a.y + out->normal.y * ra);
  }
  return hit;
}

bool CollideAABBCircle(const Vector2& b, const Vector2& c, float w, float h, float r, CollisionContact* out) {
  if (!Finite(b) || !Finite(c) || !Finite(w) || !Finite(h) || !Finite(r)) return false;
  float hx = w * 0.5f, hy = h * 0.5f;
  Vector2 q;
  bool hit = BoxCircleOverlap(b, c, hx, hy, r, q);
  if (!out || !hit) return hit;
  bool inside = b.x - hx <= c.x && c.x <= b.x + hx && b.y - hy <= c.y && c.y <= b.y + hy;
  // With its centre inside the box, the circle has no outward direction from a closest point, so
  // it leaves through the nearest face and its radius is added to the way out. For a 4 by 2 box at
  // the origin and a circle of radius 0.5 at (1.5, 0), px is 0.5 and py is 1, giving depth 1 and
  // normal (1, 0). A tie takes the y axis.
  if (inside) {
    float px = hx - std::fabs(c.x - b.x), py = hy - std::fabs(c.y - b.y);
    out->depth = std::min(px, py) + r;
    out->normal = px < py ? V(1.0f, 0.0f) : V(0.0f, 1.0f);
    // The axis was chosen without a side; this turns it towards the circle. A circle exactly at
    // the box centre gives 0 and keeps the positive direction.
    if (Dot(out->normal, V(c.x - b.x, c.y - b.y)) < 0.0f) out->normal = Negated(out->normal);
    out->point = c;
  } else {
    // From outside, the normal runs from the closest box point q to the circle's centre, and the
    // depth is the part of the radius that reaches past q.
    Vector2 delta = V(c.x - q.x, c.y - q.y);
    float d = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    out->normal = d > 0.0f ? V(delta.x / d, delta.y / d) : V(0.0f, 1.0f);
    out->point = q;
    out->depth = r - d;
  }
  return true;
}

bool CollideAABBs(const Vector2& pa, const Vector2& sa, const Vector2& pb, const Vector2& sb, CollisionContact* out) {
  if (!Finite(pa) || !Finite(sa) || !Finite(pb) || !Finite(sb)) return false;
  // Half the summed sizes is the largest centre distance on an axis at which the boxes still
  // touch, so b can be tested as a single point against a widened a.
  float hw = (sa.x + sb.x) / 2.0f, hh = (sa.y + sb.y) / 2.0f;
  bool hit = pa.x - hw <= pb.x && pb.x <= pa.x + hw && pa.y - hh <= pb.y && pb.y <= pa.y + hh;
  if (!out) return hit;
  Vector2 d = V(pb.x - pa.x, pb.y - pa.y);
  // The axis with the smaller overlap is the shortest way apart. Two 2 by 2 boxes at (0, 0) and
  // (1.5, 0.5) give ox = 0.5 and oy = 1.5, hence depth 0.5 and normal (1, 0); the first corner of
  // b inside a is (0.5, -0.5).
  float ox = hw - std::fabs(d.x), oy = hh - std::fabs(d.y);
  out->depth = std::min(ox, oy);
  out->normal = oy > ox ? V(1.0f, 0.0f) : V(0.0f, 1.0f);
  if (Dot(out->normal, d) < 0.0f) out->normal = Negated(out->normal);
  struct Aabb {
    Vector2 c, s;
  };
  auto corners = [](const Aabb& box, Vector2 list[4]) { AABBCorners(box.c, box.s, list); };
  auto inside = [](const Vector2& p, const Aabb& box) { return InsideAABB(p, box.c, box.s); };
  FirstInsideCorner(Aabb{pa, sa}, Aabb{pb, sb}, corners, inside, out->point);
  return hit;
}

bool CollideOBBCircle(const TransformRecord& box, const Vector2& c, float r, CollisionContact* out) {
  if (!Finite(box) || !Finite(c) || !Finite(r)) return false;
  float theta = RecordRotation(box);
  Vector2 pos = RecordPosition(box), size = RecordScale(box);
  // Taking the centre relative to the box and turning it by -theta makes the box upright at the
  // origin.
  Vector2 local = Rotated(V(c.x - pos.x, c.y - pos.y), Cos(-theta), Sin(-theta));
  Vector2 origin = V(0.0f, 0.0f), closest;
  bool hit = BoxCircleOverlap(origin, local, size.x * 0.5f, size.y * 0.5f, r, closest);
  if (out && hit) {
    CollideAABBCircle(origin, local, size.x, size.y, r, out);
    float ct = Cos(theta), st = Sin(theta);
    // The normal is a direction and is only turned back, while the point also needs the box
    // position added. The depth is a length, which a turn leaves unchanged.
    out->normal = Rotated(out->normal, ct, st);
    Vector2 p = Rotated(out->point, ct, st);
    out->point = V(p.x + pos.x, p.y + pos.y);
  }
  return hit;
}

bool CollideOBBs(const TransformRecord& ra, const TransformRecord& rb, CollisionContact* out) {
  if (!Finite(ra) || !Finite(rb)) return false;
  Box a = MakeBox(ra), b = MakeBox(rb);
  Vector2 d = V(b.centre.x - a.centre.x, b.centre.y - a.centre.y);
  const Vector2 axes[4] = {a.axisX, a.axisY, b.axisX, b.axisY};
  // Half-edge vectors of both boxes: half the width along each box's x axis and half the height
  // along its y axis, in world coordinates.
  const Vector2 halves[4] = {V(a.size.x / 2 * a.c, a.size.x / 2 * a.s), V(a.size.y / 2 * -a.s, a.size.y / 2 * a.c),
                             V(b.size.x / 2 * b.c, b.size.x / 2 * b.s), V(b.size.y / 2 * -b.s, b.size.y / 2 * b.c)};
  float best = 999999.0f;
  Vector2 bestAxis = V(0.0f, 0.0f);
  for (const Vector2& n : axes) {
    float extent = 0.0f;
    // The absolute projections of all four half edges add up to the reach of both boxes along n,
    // whichever way each edge points.
    for (const Vector2& e : halves) extent += std::fabs(Dot(n, e));
    float sep = std::fabs(Dot(n, d)) - extent;
    // A gap on one axis is enough to prove a miss. For two unturned 2 by 2 boxes 1.5 apart in x,
    // the extent on the x axis is 2 and sep is -0.5, an overlap of 0.5.
    if (sep > 0.0f) return false;
    if (best > -sep) best = -sep, bestAxis = n;  // strict: a tie keeps the earlier axis
  }
  if (!out) return true;
  out->depth = best;
  // The projections ignored the direction of the axis, so it is turned here to point from a to b.
  // Boxes sharing a centre give 0 and take the negated axis, which is still a unit normal.
  out->normal = Dot(bestAxis, d) > 0.0f ? bestAxis : Negated(bestAxis);
  FirstInsideCorner(b, a, OBBCorners, InsideOBB, out->point);  // corners of A inside B first
  return true;
}

}  // namespace ZEK
