/*
 * Keeps the level's list of spaces and moves it to and from JSON. Loading empties the scene first,
 * then each entry goes through AddSpace, the space's own reader, the name index and Initialize, in
 * that order. Saving has two routes, the tree of ToJson and the streamed LevelText, which must
 * stay in step when the format changes.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/SingletonRegistry.h"

namespace ZEK {

Scene* Scene::Get() { return RegistrySingleton<Scene>(); }

Space* Scene::FindSpace(const char* name) const {
  if (!name) return nullptr;
  for (Space* space : spaces)
    if (space->name == name) return space;
  return nullptr;
}

Space* Scene::AddSpace(const char* name) {
  if (Space* existing = FindSpace(name)) return existing;
  Space* space = Factory::Get()->Create<Space>();
  space->SetName(name);
  spaces.push_back(space);
  return space;
}

void Scene::Reset() {
  std::vector<Space*> old;
  // The member list is already empty while the old spaces are deleted, so a lookup made from a
  // destructor cannot find a dying space.
  old.swap(spaces);
  for (Space* space : old) delete space;
  AddSpace("Main");
}

void Scene::ToJson(json& out) const {
  json& list = out["Spaces"] = json::array();
  for (const Space* space : spaces) {
    json entry = json::object();
    space->ToJson(entry);
    list.push_back(std::move(entry));
  }
}

void Scene::FromJson(const json& in) {
  const json* list = FindKey(in, "Spaces");
  if (!list) return;
  if (!list->is_array()) {
    LogLine("Level: \"Spaces\" is not an array; nothing was read");
    return;
  }
  for (const json& entry : *list) {
    const json* name = FindKey(entry, "name");
    if (!name || !name->is_string()) {
      LogLine("Level: a space entry has no \"name\"; entry skipped");
      continue;
    }
    // Two entries with the same name are read into one space, and an entry named "Main" fills the
    // space Reset made.
    Space* space = AddSpace(name->get_ref<const std::string&>().c_str());
    space->FromJson(entry);
    // Indexing comes after reading, when names and children exist, and before Initialize, so that
    // components can already find objects by name there.
    RegisterObjectNames(space, space);
    space->Initialize();
  }
}

void Scene::RegisterObjectNames(Space* space, GameObject* root) {
  if (!space || !root) return;
  for (GameObject* child : root->children) {
    if (!child->children.empty()) RegisterObjectNames(space, child);
    space->RegisterObject(child);
  }
}

bool Scene::ReadLevelFile(const std::string& path) {
  Reset();
  json level;
  if (!LoadJsonFile(path, level)) return false;  // LoadJsonFile printed why
  if (!FindKey(level, "Spaces")) {
    LogLine("Level %s has no \"Spaces\"; nothing was read", path.c_str());
    return false;
  }
  FromJson(level);
  return true;
}

std::string Scene::LevelText() const {
  // Streamed: the same text as dumping ToJson's tree, without building it.
  std::string text;
  JsonTextWriter out(text);
  out.Text("{");
  out.Key("Spaces", 0, true);
  out.Array(spaces.size(), kJsonIndent, [&](std::size_t i, unsigned at) { spaces[i]->WriteJson(out, at); });
  out.CloseObject(0, false);
  return text;
}

bool Scene::WriteLevelFile(const std::string& path) const { return SaveJsonText(path, LevelText()); }

}  // namespace ZEK
