// Picking geometry: the point projected on the rectangle's own axes.
#include <cmath>

#include "Engine/Editor/EditorPicking.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

// A unit axis, or (0, 0) for a degenerate one.
void Normalised(float x, float y, float& ox, float& oy) {
  const float length = std::sqrt(x * x + y * y);
  if (length > -0.00001f && length < 0.00001f) {
    ox = oy = 0.0f;
    return;
  }
  ox = x / length;
  oy = y / length;
}

}  // namespace

bool PointInTransform(const TransformComp& transform, float px, float py) {
  const float dx = transform.world.position.x - px, dy = transform.world.position.y - py;
  const float r = transform.world.rotation;
  float ux, uy, vx, vy;
  Normalised(std::cos(r), std::sin(r), ux, uy);
  Normalised(-std::sin(r), std::cos(r), vx, vy);
  const float du = ux * dx + uy * dy, dv = vx * dx + vy * dy;
  const float halfX = 0.5f * transform.world.scale.x, halfY = 0.5f * transform.world.scale.y;
  return du * du * (ux * ux + uy * uy) <= halfX * halfX && dv * dv * (vx * vx + vy * vy) <= halfY * halfY;
}

GameObject* PickAt(const std::vector<GameObject*>& objects, float px, float py, std::vector<GameObject*>& picked) {
  GameObject* chosen = nullptr;
  float best = kNoPickDepth;
  for (GameObject* object : objects) {
    if (!object) continue;
    const TransformComp* transform = object->GetComponent<TransformComp>();
    // The cheap geometry first; the camera test by name only for hits.
    if (!transform || !PointInTransform(*transform, px, py) || object->FindComponent("Camera")) continue;
    picked.push_back(object);
    const float depth = transform->local.translation.z;
    if (depth < best) continue;
    best = depth;
    if (!object->FindComponent("TileMap")) chosen = object;
  }
  return chosen;
}

}  // namespace ZEK
