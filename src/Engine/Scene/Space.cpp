/*
 * Handles the life cycle of a layer's objects: index by name, frame refresh and delayed deletion.
 * DestroyObject takes an object out of play and queues it; the next Update purges it from the name
 * indexes, deletes it, and then refreshes the transforms of what remains. The index holds raw
 * pointers, so each entry must be gone before its object is deleted.
 */
#include "Engine/Scene/Space.h"

#include <algorithm>
#include <utility>

#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {
std::function<void(GameObject*)>& DestroyHook() {
  static std::function<void(GameObject*)> hook;
  return hook;
}
}  // namespace

void Space::SetDestroyHook(std::function<void(GameObject*)> hook) { DestroyHook() = std::move(hook); }

Space::~Space() {
  // Queued objects belong to no tree any more, so nothing else deletes them.
  for (GameObject* object : deletionQueue) delete object;
  deletionQueue.clear();
}

void Space::Update() {
  DeleteQueued();
  UpdateTransforms();
}

void Space::DeleteQueued() {
  std::vector<GameObject*> queued;
  queued.swap(deletionQueue);  // a destructor may queue more; those wait for the next update
  for (GameObject* object : queued) {
    // Parts of the tree may have been registered in their own spaces, not only here.
    std::vector<Space*> spaces{this};
    CollectSpaces(object, spaces);
    // Must precede the delete, since ForgetTree reads the names and children of the tree.
    for (Space* space : spaces) space->ForgetTree(object);
    delete object;
  }
}

void Space::UpdateTransforms() {
  // An explicit stack replaces recursion. An object is popped before its children are pushed, so a
  // parent's world record is fresh when a child's UpdateWorld reads it.
  std::vector<GameObject*> stack(children.begin(), children.end());
  while (!stack.empty()) {
    GameObject* object = stack.back();
    stack.pop_back();
    if (!object->components.empty()) {
      // Only a transform in first place among the components is refreshed; an object without one
      // there still has its children visited.
      auto* transform = dynamic_cast<TransformComp*>(object->components.front());
      if (transform && transform->active) transform->UpdateWorld();
    }
    stack.insert(stack.end(), object->children.begin(), object->children.end());
  }
}

void Space::DestroyObject(GameObject* object) {
  if (!object || object->pendingDestruction) return;
  if (DestroyHook()) DestroyHook()(object);
  // Set before the calls below, so a nested DestroyObject for the same object returns at once and
  // handles to it already answer null.
  object->pendingDestruction = true;
  object->SetEnabled(false);
  object->Shutdown();
  if (object->parent) object->parent->RemoveChild(object);
  deletionQueue.push_back(object);
  if (Graphics* graphics = Graphics::Peek()) graphics->RemoveObject(object, this);
}

GameObject* Space::FindObject(const char* name) const {
  // A null name is looked up as the empty name.
  auto it = nameIndex.find(name ? name : "");
  return it == nameIndex.end() || it->second.empty() ? nullptr : it->second.front();
}

int Space::FindObjects(const char* name, std::vector<GameObject*>& out) const {
  auto it = nameIndex.find(name ? name : "");
  if (it == nameIndex.end()) return 0;
  out.insert(out.end(), it->second.begin(), it->second.end());
  return static_cast<int>(it->second.size());
}

void Space::RegisterObject(GameObject* object) {
  if (!object) return;
  std::list<GameObject*>& list = nameIndex[object->name];
  // Registering twice under the same name keeps one entry and its original place, which decides
  // what FindObject returns first.
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

void Space::UnregisterObject(GameObject* object) {
  if (!object) return;
  auto it = nameIndex.find(object->name);
  if (it != nameIndex.end()) {
    it->second.remove(object);
    if (it->second.empty()) nameIndex.erase(it);
  }
  for (GameObject* child : object->children) UnregisterObject(child);
}

// Call this while the object still has its old name: the old entry is found through object->name.
// Children keep their entries, as their names do not change.
void Space::RenameObject(GameObject* object, const char* newName) {
  if (!object) return;
  auto it = nameIndex.find(object->name);
  if (it != nameIndex.end()) {
    it->second.remove(object);
    if (it->second.empty()) nameIndex.erase(it);
  }
  std::list<GameObject*>& list = nameIndex[newName ? newName : ""];
  if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
}

// An object renamed without RenameObject still sits under its old name: when it is
// not under its current one, look through every list so no entry outlives it.
void Space::ForgetTree(GameObject* object) {
  bool found = false;
  auto it = nameIndex.find(object->name);
  if (it != nameIndex.end()) {
    const std::size_t before = it->second.size();
    it->second.remove(object);
    // A shorter list proves the object was under its current name, which spares the search through
    // the whole index.
    found = it->second.size() != before;
    if (it->second.empty()) nameIndex.erase(it);
  }
  if (!found) {
    for (auto entry = nameIndex.begin(); entry != nameIndex.end();) {
      entry->second.remove(object);
      // Erasing invalidates the iterator, so the loop continues from the one that erase returns.
      entry = entry->second.empty() ? nameIndex.erase(entry) : std::next(entry);
    }
  }
  for (GameObject* child : object->children) ForgetTree(child);
}

// Adds the space of each object in the tree once; objects without a space add nothing.
void Space::CollectSpaces(const GameObject* object, std::vector<Space*>& out) {
  if (object->space && std::find(out.begin(), out.end(), object->space) == out.end()) out.push_back(object->space);
  for (const GameObject* child : object->children) CollectSpaces(child, out);
}

}  // namespace ZEK
