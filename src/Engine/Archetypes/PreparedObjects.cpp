// Objects made ahead from archetypes: the part of ArchetypeManager that reads an
// archetype into an object a few children at a time, between the frames that use them.
#include <algorithm>
#include <chrono>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Json.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Scene/GameObject.h"

namespace ZEK {

namespace {

// Components first, then the children in order: the order in which reading the file
// constructs the behaviours, and so the order in which they join the systems.
template <class Visit>
void ForEachBehaviorIn(GameObject* object, const Visit& visit) {
  for (IComp* component : object->components)
    if (auto* behavior = dynamic_cast<Behavior*>(component)) visit(behavior);
  for (GameObject* child : object->children) ForEachBehaviorIn(child, visit);
}

void LeaveSystems(GameObject* object) {
  ForEachBehaviorIn(object, [](Behavior* behavior) { behavior->LeaveSystems(); });
}

// Only trees whose children are all objects are made ahead: reading any other
// reports its bad entries, which happens when it is instantiated.
bool CanMakeAhead(const json& tree) {
  const json* children = FindKey(tree, "children");
  if (!children) return true;
  if (!children->is_array()) return false;
  for (const json& child : *children)
    if (!child.is_object()) return false;
  return true;
}

}  // namespace

void ArchetypeManager::PlanPrepared(Space* space, const std::vector<std::string>& names, std::size_t copies) {
  if (!space) return;
  for (const std::string& name : names)
    if (IsListed(name)) plan.push_back({name, space, copies});
}

std::size_t ArchetypeManager::PreparedCount(const std::string& name) const {
  auto found = kept.find(name);
  return found == kept.end() ? 0 : found->second.size();
}

bool ArchetypeManager::PrepareStep(double seconds) {
  const auto start = std::chrono::steady_clock::now();
  for (;;) {
    if (making.kept.object) {
      if (!MakeNextChild()) return true;
    } else if (!StartMaking()) {
      return false;
    }
    if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() >= seconds) return true;
  }
}

// The plan is in the order of need: the first entry with fewer kept objects than it asks for.
bool ArchetypeManager::StartMaking() {
  auto next = std::find_if(plan.begin(), plan.end(),
                           [&](const PlanEntry& entry) { return PreparedCount(entry.name) < entry.copies; });
  if (next == plan.end()) return false;
  const PlanEntry entry = *next;
  const json* tree = ReadArchetype(entry.name);
  if (!tree || !CanMakeAhead(*tree)) {
    std::erase_if(plan, [&](const PlanEntry& e) { return e.name == entry.name; });
    return true;
  }
  StartMaking(entry, *tree);
  return true;
}

// The object's own part as reading the whole file makes it, its children left for later.
void ArchetypeManager::StartMaking(const PlanEntry& entry, const json& tree) {
  json own = json::object();
  for (const auto& [key, value] : tree.items())
    if (key != "children") own[key] = value;
  GameObject* object = Factory::Get()->Create<GameObject>();
  object->space = entry.space;
  object->FromJson(own);
  LeaveSystems(object);
  making = {entry.name, {object, entry.space, parsed.at(entry.name).version}, entry.space, 0};
}

// One child read as GameObject::FromJson reads it; false when the object was dropped.
// The parse it started from is looked up, not checked against the file: a changed file
// shows when an object is taken.
bool ArchetypeManager::MakeNextChild() {
  auto entry = parsed.find(making.name);
  if (entry == parsed.end() || entry->second.version != making.kept.version) {
    delete making.kept.object;  // the file changed while the object was being made
    making = {};
    return false;
  }
  const json* children = FindKey(entry->second.tree, "children");
  const std::size_t count = children ? children->size() : 0;
  if (making.nextChild < count) {
    GameObject* child = Factory::Get()->Create<GameObject>();
    child->space = making.childSpace;
    child->FromJson((*children)[making.nextChild++]);
    making.kept.object->AddChild(child);
    child->Initialize();
    LeaveSystems(child);
  }
  if (making.nextChild >= count) {
    kept[making.name].push_back(making.kept);
    making = {};
  }
  return true;
}

GameObject* ArchetypeManager::TakePrepared(const std::string& name, Space* space) {
  auto found = kept.find(name);
  auto entry = parsed.find(name);
  if (found == kept.end() || found->second.empty() || entry == parsed.end()) return nullptr;
  std::vector<KeptObject>& objects = found->second;
  if (objects.back().version != entry->second.version) {
    DropPreparedOf(name);
    return nullptr;
  }
  if (objects.back().space != space) return nullptr;
  GameObject* object = objects.back().object;
  objects.pop_back();
  ++taken;
  ForEachBehaviorIn(object, [](Behavior* behavior) { behavior->JoinSystems(); });
  return object;
}

void ArchetypeManager::DropPreparedOf(const std::string& name) {
  auto found = kept.find(name);
  if (found != kept.end()) {
    for (const KeptObject& object : found->second) delete object.object;
    kept.erase(found);
  }
  if (making.name == name) {
    delete making.kept.object;
    making = {};
  }
}

void ArchetypeManager::RestrictPlan(const std::vector<std::string>& names) {
  std::erase_if(
      plan, [&](const PlanEntry& entry) { return std::find(names.begin(), names.end(), entry.name) == names.end(); });
}

bool ArchetypeManager::DropUnplanned(std::size_t count) {
  const auto planned = [&](const std::string& name) {
    return std::any_of(plan.begin(), plan.end(), [&](const PlanEntry& entry) { return entry.name == name; });
  };
  if (making.kept.object && count > 0 && !planned(making.name)) {
    delete making.kept.object;
    making = {};
    --count;
  }
  bool left = making.kept.object && !planned(making.name);
  for (auto it = kept.begin(); it != kept.end();) {
    const bool drop = !planned(it->first);
    while (drop && !it->second.empty() && count > 0) {
      delete it->second.back().object;
      it->second.pop_back();
      --count;
    }
    left = left || (drop && !it->second.empty());
    it = it->second.empty() ? kept.erase(it) : std::next(it);
  }
  return left;
}

void ArchetypeManager::DropPrepared() {
  plan.clear();
  DropUnplanned(SIZE_MAX);
}

}  // namespace ZEK
