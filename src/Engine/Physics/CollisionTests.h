#pragma once
// The pair tests of the collision pass. Each reads the two colliders' boxes
// and calls the matching geometry routine; on a hit the contact's normal points
// from collider a towards collider b. RegisterCollisionTests stores them in a
// collision system under their shape keys (shapeA | shapeB).
#include "Engine/Physics/CollisionContact.h"

namespace ZEK {

class CollisionSystem;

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
