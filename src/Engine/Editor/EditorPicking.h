#pragma once
// The geometry of the editor's mouse picking, apart from the editor: whether
// a world point lies in an object's turned rectangle, and which of a list of
// objects a click selects. Objects are only read; nothing is owned.
#include <vector>

namespace ZEK {

class GameObject;
class TransformComp;

constexpr float kNoPickDepth = -9999.9f;

// The point (px, py) lies in the transform's world rectangle (centre, scale, rotation), edges included.
bool PointInTransform(const TransformComp& transform, float px, float py);

// Appends every object with a TransformComp and no Camera that holds the point to
// picked, in list order; returns the nearest (largest depth, the later on ties)
// that has no TileMap, or null. A tile map raises the depth bar without being chosen.
GameObject* PickAt(const std::vector<GameObject*>& objects, float px, float py, std::vector<GameObject*>& picked);

}  // namespace ZEK
