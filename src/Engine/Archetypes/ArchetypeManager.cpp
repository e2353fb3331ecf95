/*
 * Maps archetype names to template files, reads and writes those files, and turns them into scene
 * objects. Reads go through ReadArchetype, which knows only listed names and answers from the
 * parsed cache while the file is unchanged; new and reloaded objects are then filled from that
 * tree by FromJson. A save drops the cached tree and the objects made ahead before it reloads
 * instances, so they get the new contents. Saving or removing an archetype changes the list in
 * memory only; SaveArchetypeList puts it on disk.
 */
#include "Engine/Archetypes/ArchetypeManager.h"

#include <filesystem>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"

namespace ZEK {

ArchetypeManager* ArchetypeManager::Get() {
  // Never deleted, so it stays usable while other static objects are destroyed at exit.
  static ArchetypeManager* manager = new ArchetypeManager();
  return manager;
}

bool ArchetypeManager::IsValidName(const std::string& name) {
  return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find("..") == std::string::npos;
}

void ArchetypeManager::LoadArchetypeList() {
  parsed.clear();
  json index;
  if (!FileExists(kIndexPath)) {
    LogLine("ArchetypeManager: %s is missing; no archetype is known", kIndexPath);
    return;
  }
  // Raised before the parse and cleared only once the content is accepted, so both early returns
  // below leave it set and SaveArchetypeList then refuses to write.
  indexUnreadable = true;
  if (!LoadJsonFile(kIndexPath, index)) return;
  // Null counts as an empty list, because that is what SaveArchetypeList writes when no archetype
  // is known.
  if (!index.is_object() && !index.is_null()) {
    LogLine("ArchetypeManager: %s is not a JSON object; no archetype read", kIndexPath);
    return;
  }
  indexUnreadable = false;
  if (index.is_null()) return;
  for (const auto& item : index.items()) {
    const std::string& name = item.key();
    if (!IsValidName(name)) {
      LogLine("ArchetypeManager: archetype name \"%s\" refused", name.c_str());
      continue;
    }
    // The path is rebuilt from the checked name; the one stored in the index is not used.
    archetypes[name] = PathOf(name);
  }
}

void ArchetypeManager::SaveArchetypeList() {
  // Writing now would drop every archetype the unreadable index still lists.
  if (indexUnreadable) {
    LogLine("ArchetypeManager: %s could not be read; it is left unchanged", kIndexPath);
    return;
  }
  json index;  // null when no archetype is known
  for (const auto& [name, path] : archetypes) index[name] = path;
  SaveJsonFile(kIndexPath, index);
}

// A file is parsed once and kept while its size and modification time stay the same:
// objects are made from the same archetype over and over during play.
const json* ArchetypeManager::ReadArchetype(const std::string& name) const {
  auto found = archetypes.find(name);
  if (found == archetypes.end()) return nullptr;
  std::error_code ec;
  const std::filesystem::path file(NativePath(found->second));
  const auto stamp = std::filesystem::last_write_time(file, ec);
  // An error from either call leaves ec set, which rules out the cached tree below.
  const auto size = ec ? 0 : std::filesystem::file_size(file, ec);
  auto cached = parsed.find(name);
  if (!ec && cached != parsed.end() && cached->second.stamp == stamp && cached->second.size == size)
    return &cached->second.tree;
  json tree;
  if (!LoadJsonFile(found->second, tree)) return nullptr;
  if (!tree.is_object()) {
    LogLine("ArchetypeManager: %s does not hold an object", found->second.c_str());
    return nullptr;
  }
  // A file whose stamp cannot be read is kept too, but read afresh each time.
  ParsedArchetype& entry = parsed[name];
  // The parse number is unique across all archetypes, so TakePrepared can tell an object made from
  // an older tree. Map nodes do not move, so the returned pointer lasts until this name is parsed
  // again or erased.
  entry = {std::move(tree), stamp, size, ++parses};
  return &entry.tree;
}

const json* ArchetypeManager::Preload(const std::string& name) const { return ReadArchetype(name); }

namespace {

// A Space is itself a GameObject, so an object that is a space answers with itself, not with its
// space field.
Space* SpaceOf(GameObject* object) {
  if (!object) return nullptr;
  if (auto* space = dynamic_cast<Space*>(object)) return space;
  return object->space;
}

}  // namespace

bool ArchetypeManager::SaveArchetype(const std::string& name, GameObject* object,
                                     const std::function<void(json&)>& adjust) {
  if (!object || !IsValidName(name)) {
    LogLine("ArchetypeManager: cannot save archetype \"%s\"", name.c_str());
    return false;
  }
  auto found = archetypes.find(name);
  // Taken before the name is listed below: a name new to the list has no instances to reload.
  const bool existed = found != archetypes.end() && !found->second.empty();
  json out = json::object();
  object->ToJson(out);
  if (adjust) adjust(out);
  SaveJsonFile(PathOf(name), out);
  archetypes[name] = PathOf(name);
  // Dropped by hand, since a rewrite with equal size and modification time would pass for
  // unchanged.
  parsed.erase(name);
  DropPreparedOf(name);
  Space* current = currentSpace ? currentSpace() : nullptr;
  if (existed && current) {
    std::vector<GameObject*> instances = current->children;
    for (GameObject* instance : instances)
      if (instance->archetypeName == name) ReloadFromArchetype(instance);
  }
  // Set after the loop, so an object saved under this name for the first time is not reread from
  // its own file.
  object->archetypeName = name;
  return true;
}

// The JSON file stays on disk; only the list entry, the cached tree and the objects made ahead go.
void ArchetypeManager::RemoveArchetype(const std::string& name) {
  archetypes.erase(name);
  parsed.erase(name);
  DropPreparedOf(name);
}

GameObject* ArchetypeManager::Instantiate(GameObject* parent, const std::string& name) {
  const json* data = ReadArchetype(name);
  if (!data) return nullptr;
  GameObject* object = Factory::Get()->Create<GameObject>();
  // Children read below take this space unless their own "Parent Space" names another.
  object->space = SpaceOf(parent);
  if (parent) parent->AddChild(object);
  object->FromJson(*data);
  object->SetName(name.c_str());
  object->archetypeName = name;
  object->Initialize();
  object->SetEnabled(false);
  return object;
}

GameObject* ArchetypeManager::InstantiateAt(Space* space, const Vector3& position, const std::string& name) {
  if (!space) return nullptr;
  // Needed even when an object made ahead is used: it notices a changed file and renews the parse
  // number that TakePrepared compares.
  const json* data = ReadArchetype(name);
  if (!data) return nullptr;
  GameObject* object = TakePrepared(name, space);
  if (!object) {
    object = Factory::Get()->Create<GameObject>();
    object->space = space;
    object->FromJson(*data);
  }
  space->AddChild(object);
  object->space = space;
  object->SetName(name.c_str());
  object->Initialize();
  object->Start();
  object->SetEnabled(true);
  if (auto* transform = dynamic_cast<TransformComp*>(object->FindComponent("TransformComp")))
    transform->SetPosition(position);
  space->RegisterObject(object);
  return object;
}

// Rereads in place, so pointers to the object stay valid. An unlisted name or unreadable file
// returns it untouched.
GameObject* ArchetypeManager::ReloadFromArchetype(GameObject* object) {
  if (!object || !IsListed(object->archetypeName)) return object;
  const json* data = ReadArchetype(object->archetypeName);
  if (!data) return object;
  auto* transform = dynamic_cast<TransformComp*>(object->FindComponent("TransformComp"));
  const bool hadTransform = transform != nullptr;
  Vector3 position = hadTransform ? transform->world.translation : Vector3{};
  // Copied before FromJson, which may overwrite both fields.
  const std::string archetype = object->archetypeName;
  const std::string name = object->name;
  Space* space = SpaceOf(object) ? SpaceOf(object) : Scene::Get()->FirstSpace();

  // The old children leave every system list and the name index, and are deleted with the queue.
  std::vector<GameObject*> oldChildren = object->children;
  for (GameObject* child : oldChildren) DestroyObject(child, space);

  object->FromJson(*data);
  // Looked up again, as the read may have replaced the component.
  transform = dynamic_cast<TransformComp*>(object->FindComponent("TransformComp"));
  if (transform && hadTransform) transform->SetPosition(position);
  object->archetypeName = archetype;
  object->name = name;  // the name index still lists the object under it
  for (GameObject* child : object->children) {
    if (Graphics* graphics = Graphics::Peek(); graphics && space) graphics->AddRenderables(child, space);
    if (onChildAttached) onChildAttached(child);
  }
  return object;
}

}  // namespace ZEK
