/*
 * Turns the live state of the engine's singletons into a list of text lines and finds where two
 * such lists first part. SnapshotScene hands each space's direct children to Walk, which goes
 * depth first and has Describe write one line per object. The engine is only read and nothing is
 * kept between calls, so two snapshots can be taken and compared later. Lines follow the order of
 * children and components, so the same objects in another order count as a difference.
 */
#include "SceneSnapshot.h"

#include <cstdio>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Physics/PhysicsSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEKTest {

namespace {

// Inactive is written only when it applies, as in "off,inactive"; callers whose subject has no
// active flag pass true.
std::string Flags(bool enabled, bool active) {
  return std::string(enabled ? "on" : "off") + (active ? "" : ",inactive");
}

std::string Describe(const ZEK::GameObject* object, const std::string& path, bool positions) {
  std::string line = path + " " + Flags(object->enabled, true);
  if (const auto* t = positions ? object->GetComponent<ZEK::TransformComp>() : nullptr) {
    // One decimal hides tiny float drift: 3.04 and 3.0 both print as 3.0.
    char at[96];
    std::snprintf(at, sizeof at, " at (%.1f, %.1f, %.1f)", t->world.position.x, t->world.position.y,
                  t->world.translation.z);
    line += at;
  }
  for (const ZEK::IComp* component : object->components) {
    line += " [" + component->GetTypeNameOf() + " " + Flags(component->enabled, component->active);
    // Visibility is a state of its own, so a renderable can read "on,hidden".
    if (const auto* drawn = dynamic_cast<const ZEK::Renderable*>(component))
      line += drawn->IsVisible() ? "" : ",hidden";
    line += "]";
  }
  return line;
}

void Walk(const ZEK::GameObject* object, const std::string& path, bool positions, std::vector<std::string>& lines) {
  // Deletion is deferred, so a doomed object is left out here together with its whole subtree.
  if (object->pendingDestruction) return;
  lines.push_back(Describe(object, path, positions));
  for (const ZEK::GameObject* child : object->children) Walk(child, path + "/" + child->GetName(), positions, lines);
}

}  // namespace

std::vector<std::string> SnapshotScene(bool positions) {
  std::vector<std::string> lines;
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces()) {
    lines.push_back("space " + space->name + " " + Flags(space->enabled, true) + " draws " +
                    std::to_string(graphics->GetRenderList(space).size()) + " through " +
                    std::to_string(graphics->GetCameraList(space).size()) + " cameras");
    for (const ZEK::GameObject* object : space->children)
      Walk(object, space->name + ":" + object->GetName(), positions, lines);
  }
  lines.push_back("behaviours " + std::to_string(ZEK::LogicSystem::Get()->GetBehaviors().size()));
  lines.push_back("bodies " + std::to_string(ZEK::PhysicsSystem::Get()->bodies.size()));
  const ZEK::CollisionSystem* collisions = ZEK::CollisionSystem::Get();
  lines.push_back("colliders " + std::to_string(collisions->StaticColliders().size()) + " static, " +
                  std::to_string(collisions->DynamicColliders().size()) + " moving");
  return lines;
}

std::string FirstDifferentLine(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
  for (std::size_t i = 0; i < expected.size() || i < actual.size(); ++i) {
    const std::string a = i < expected.size() ? expected[i] : "<none>";
    const std::string b = i < actual.size() ? actual[i] : "<none>";
    if (a != b) return "line " + std::to_string(i + 1) + ": the game has \"" + a + "\", the editor \"" + b + "\"";
  }
  return "";
}

}  // namespace ZEKTest
