#pragma once
// The geometry routines of the collision pass: pure functions that decide
// whether two shapes overlap and, when a contact is given, describe the hit.
// Conventions: touching counts as a hit (depth 0); the normal is a unit vector
// from the first shape towards the second; the depth is how far they must be
// moved apart along it. On a miss the contact's content is unspecified. Any
// non-finite input (a NaN or infinite position, size, radius or rotation) is
// a miss, so a broken transform can never fling an object.
#include "Engine/Math/TransformRecord.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/CollisionContact.h"

namespace ZEK {

// Two circles sharing a centre get the normal (0, 1) and the depth ra + rb.
bool CollideCircles(const Vector2& a, const Vector2& b, float ra, float rb, CollisionContact* out);
// Normal from the box towards the circle.
bool CollideAABBCircle(const Vector2& box, const Vector2& circle, float width, float height, float radius,
                       CollisionContact* out);
// Sizes are full widths and heights. The contact is written on a miss too.
bool CollideAABBs(const Vector2& pa, const Vector2& sa, const Vector2& pb, const Vector2& sb, CollisionContact* out);
bool CollideOBBCircle(const TransformRecord& box, const Vector2& circle, float radius, CollisionContact* out);
// Separating-axis test over the four box axes; a null contact only answers overlap.
bool CollideOBBs(const TransformRecord& a, const TransformRecord& b, CollisionContact* out);

}  // namespace ZEK
