/*
 * Undoes placement values in a copy's JSON by comparing three values: what the file had, what
 * placement wrote and what the copy holds now. Made keeps the parsed file, so RestoreFile needs no
 * second read at save time. RestoreFile edits the caller's JSON in place and leaves the live
 * object alone.
 */
#include "Engine/Editor/ArchetypeCopies.h"

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"

namespace ZEK {

namespace {

// Puts the file's value of key back where out still holds the value placing the copy gave it.
void Restore(json& out, const json& file, const char* key, const json& placed) {
  // With true in the file and false placed, a copy still at false gets true back. A key missing on
  // either side is left as it is.
  const json* was = FindKey(file, key);
  const json* now = FindKey(out, key);
  if (was && now && *now == placed) out[key] = *was;
}

// The copy's transform is moved to the camera point: where it still stands there, the file's place.
void RestorePosition(json& transform, const json& file, const Vector2& at) {
  // Reading back as float makes the comparison with the placed point exact. A NaN point equals
  // nothing, so an unmoved copy keeps its position.
  const json* x = FindKey(transform, "LocalPosX");
  const json* y = FindKey(transform, "LocalPosY");
  if (!x || !y || !x->is_number() || !y->is_number() || x->get<float>() != at.x || y->get<float>() != at.y) return;
  for (const char* key : {"LocalPosX", "LocalPosY", "WorldPosX", "WorldPosY"})
    if (const json* was = FindKey(file, key)) transform[key] = *was;
}

// An object's form and its file's, component by component and child by child while they match.
void RestoreTree(json& out, const json& file, const std::string& space, const Vector2* at) {
  Restore(out, file, "Parent Space", space);
  Restore(out, file, "enabled", false);
  json* components = out.contains("components") ? &out["components"] : nullptr;
  const json* fileComponents = FindKey(file, "components");
  if (components && components->is_array() && fileComponents && fileComponents->is_array()) {
    // Pairs go by index and stop at the first type mismatch: with an Emitter inserted at index 1,
    // components from there on stay as edited.
    for (std::size_t i = 0; i < components->size() && i < fileComponents->size(); ++i) {
      json& component = (*components)[i];
      const json& was = (*fileComponents)[i];
      if (!component.is_object() || !was.is_object() || component.value("_type", "") != was.value("_type", "")) break;
      Restore(component, was, "enabled", false);
      if (at && component.value("_type", "") == "TransformComp") RestorePosition(component, was, *at);
    }
  }
  json* children = out.contains("children") ? &out["children"] : nullptr;
  const json* fileChildren = FindKey(file, "children");
  if (!children || !children->is_array() || !fileChildren || !fileChildren->is_array()) return;
  for (std::size_t i = 0; i < children->size() && i < fileChildren->size(); ++i) {
    json& child = (*children)[i];
    const json& was = (*fileChildren)[i];
    if (!child.is_object() || !was.is_object() || child.value("name", "") != was.value("name", "")) break;
    // Children get no point, because placement moves just the root's transform.
    RestoreTree(child, was, space, nullptr);
  }
}

}  // namespace

void ArchetypeCopies::Made(const GameObject* copy, const std::string& archetype, const std::string& space,
                           const Vector2& at) {
  std::erase_if(copies, [](const Copy& noted) { return !noted.object.IsAlive(); });
  const auto& listed = ArchetypeManager::Get()->GetArchetypes();
  const auto path = listed.find(archetype);
  json file;
  // Without a note, a later RestoreFile leaves the JSON unchanged.
  if (!copy || path == listed.end() || !LoadJsonFile(path->second, file) || !file.is_object()) return;
  copies.push_back({ObjectHandle(copy), archetype, std::move(file), space, at});
}

void ArchetypeCopies::RestoreFile(const GameObject* copy, const std::string& archetype, json& out) const {
  const ObjectHandle handle(copy);
  for (const Copy& noted : copies) {
    // A renamed copy is saved under another name, so it fails this test and keeps its present
    // values.
    if (noted.object != handle || noted.archetype != archetype) continue;
    Restore(out, noted.file, "name", archetype);
    Restore(out, noted.file, "Original Archetype", archetype);
    RestoreTree(out, noted.file, noted.space, &noted.at);
    return;
  }
}

}  // namespace ZEK
