#include "Engine/ResourceManager/ResourceManager.h"

#include <algorithm>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/ResourceManager/PrepareAhead.h"
#include "Platform/Files.h"

namespace ZEK {

void ReportNullResourceAssign(const char* file, int line) { AssertBox(false, file, line, "problem!"); }

ResourceManager::ResourceManager() = default;
ResourceManager::~ResourceManager() = default;

ResourceManager* ResourceManager::Get() {
  static ResourceManager* manager = new ResourceManager();
  return manager;
}

void ResourceManager::RegisterImporter(const std::string& extension, IResourceImporter* importer) {
  importers[extension] = importer;
}

IResourceImporter* ResourceManager::GetImporter(const std::string& extension) {
  IResourceImporter*& slot = importers[extension];
  if (!slot) {
    slot = new DefaultImporter();
    defaultImporters.push_back(slot);
  }
  return slot;
}

IResource* ResourceManager::Import(const char* path) {
  IResourceImporter* importer = GetImporter(FilePath(path).extension);
  if (ahead && ahead->Has(path)) return importer->ImportPrepared(path, ahead->Take(path));
  return importer->Import(path);
}

IResource* ResourceManager::Load(const char* path, bool reload) {
  if (!path) return nullptr;
  auto found = resources.find(path);
  if (found != resources.end() && found->second) {
    if (reload) return Reload(path);
    usedFlags[path] = true;
    return found->second;
  }
  IResource* imported = Import(path);
  if (!imported) return nullptr;
  resources[path] = imported;
  usedFlags[path] = true;
  loadedNames.push_back(path);
  return imported;
}

IResource* ResourceManager::Reload(const char* path) {
  IResource* stored = path ? Find(path) : nullptr;
  if (!stored) return nullptr;
  IResource* fresh = Import(path);
  if (!fresh) return stored;
  // An importer that produced an empty wrapper failed too: keep what is held.
  if (fresh->IsEmpty()) {
    delete fresh;
    return stored;
  }
  if (!stored->AssignFrom(*fresh, true)) {
    LogLine("ResourceManager: %s holds another kind of resource; reload ignored", path);
    fresh->Release();
  }
  usedFlags[path] = true;
  delete fresh;
  return stored;
}

void ResourceManager::Unload(const char* path) {
  if (!path) return;
  auto name = std::find(loadedNames.begin(), loadedNames.end(), path);
  const bool loaded = name != loadedNames.end();
  if (loaded) loadedNames.erase(name);
  auto found = resources.find(path);
  if (found == resources.end()) return;
  // Renderables, emitters and the debug-line program may still hold the wrapper.
  if (found->second) (loaded ? retiredLoaded : retired).push_back(found->second);
  resources.erase(found);
}

IResource* ResourceManager::Find(const std::string& path) const {
  auto found = resources.find(path);
  return found == resources.end() ? nullptr : found->second;
}

std::string ResourceManager::LevelListPath(const std::string& levelName) {
  return "data/Levels/Main/Load_Level_" + levelName + ".json";
}

void ResourceManager::SaveLevelResources(const std::string& levelName) {
  const std::string path = LevelListPath(levelName);
  if (unreadableLists.count(path)) {
    LogLine("ResourceManager: %s could not be read; it is left unchanged", path.c_str());
    return;
  }
  json out = json::object();
  IBase::ToJson(out);
  if (!resources.empty()) {
    json& list = out["LoadedNames"];
    for (const std::string& name : loadedNames) list.push_back(json{{"Path", name}});
  }
  SaveJsonFile(path, out);
}

bool ResourceManager::LoadLevelResources(const std::string& levelName) {
  // What PrepareLevelResources started for this level is taken below; for another, dropped.
  std::unique_ptr<PrepareAhead> started = std::move(pending);
  if (started && pendingLevel != levelName) started.reset();
  const std::string path = LevelListPath(levelName);
  json in;
  // A missing or broken list changes nothing: the level keeps the resources already loaded.
  bool parsed = LoadJsonFile(path, in);
  if (parsed && !in.is_object()) LogLine("ResourceManager: %s is not a JSON object; ignored", path.c_str());
  if (!parsed || !in.is_object()) {
    if (FileExists(path)) unreadableLists.insert(path);
    return false;
  }
  unreadableLists.erase(path);
  IBase::FromJson(in);
  for (auto& [name, used] : usedFlags) used = false;
  std::vector<std::string> listed;
  if (const json* list = FindKey(in, "LoadedNames"); list && list->is_array()) {
    for (const json& entry : *list) {
      const json* entryPath = FindKey(entry, "Path");
      if (entryPath && entryPath->is_string()) listed.push_back(entryPath->get<std::string>());
    }
  }
  LoadAllListed(listed, std::move(started));
  const std::size_t retiredBefore = retiredLoaded.size();
  for (auto it = usedFlags.begin(); it != usedFlags.end();) {
    if (it->second) {
      ++it;
      continue;
    }
    Unload(it->first.c_str());
    it = usedFlags.erase(it);
  }
  // Every caller reads a list into an emptied scene: what the level before used goes now, or
  // each change would keep the last level's pictures and sounds for the rest of the run. A
  // wrapper someone kept stays valid and reads as empty.
  for (std::size_t i = retiredBefore; i < retiredLoaded.size(); ++i) retiredLoaded[i]->Release();
  TakeListOrder(listed);
  return true;
}

bool ResourceManager::WillImport(const std::string& path) const {
  const IResource* held = Find(path);
  return !held || (held->IsEmpty() && std::find(loadedNames.begin(), loadedNames.end(), path) == loadedNames.end());
}

std::unique_ptr<PrepareAhead> ResourceManager::StartPreparing(const std::vector<std::string>& listed) {
  std::vector<PrepareAhead::Job> jobs;
  for (const std::string& path : listed) {
    if (!WillImport(path)) continue;
    IResourceImporter* importer = GetImporter(FilePath(path.c_str()).extension);
    if (importer->WantsPrepare(path.c_str())) jobs.push_back({importer, path});
  }
  const unsigned workers = PrepareAhead::WorkersFor(jobs.size());
  return std::make_unique<PrepareAhead>(std::move(jobs), workers);
}

void ResourceManager::PrepareLevelResources(const std::string& levelName) {
  pending.reset();
  std::string text;
  if (!ReadTextFile(LevelListPath(levelName), text)) return;
  const json in = json::parse(text, nullptr, false);
  const json* list = FindKey(in, "LoadedNames");
  if (!list || !list->is_array()) return;
  std::vector<std::string> listed;
  for (const json& entry : *list)
    if (const json* path = FindKey(entry, "Path"); path && path->is_string())
      listed.push_back(path->get<std::string>());
  pending = StartPreparing(listed);
  pendingLevel = levelName;
}

// The files the list brings in are read and decoded side by side on worker threads while
// this thread imports them in list order, each as a serial import would. Whatever the list's
// own jobs miss (a path prepared for nothing) is imported from its file.
void ResourceManager::LoadAllListed(const std::vector<std::string>& listed, std::unique_ptr<PrepareAhead> prepared) {
  if (!prepared) prepared = StartPreparing(listed);
  ahead = prepared.get();
  for (const std::string& path : listed) LoadListed(path.c_str());
  ahead = nullptr;
}

void ResourceManager::LoadListed(const char* path) {
  const IResource* held = Find(path);
  const bool loaded = std::find(loadedNames.begin(), loadedNames.end(), path) != loadedNames.end();
  if (!held || !held->IsEmpty() || loaded) {
    Load(path, false);
    return;
  }
  if (Reload(path) && !Find(path)->IsEmpty()) loadedNames.push_back(path);
}

// What was loaded before the list keeps no place of its own: the names follow the list, so a
// level whose list is read and written again without a change writes the same file.
void ResourceManager::TakeListOrder(const std::vector<std::string>& listed) {
  std::vector<std::string> ordered;
  auto holds = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  for (const std::string& name : listed)
    if (holds(loadedNames, name) && !holds(ordered, name)) ordered.push_back(name);
  for (const std::string& name : loadedNames)
    if (!holds(ordered, name)) ordered.push_back(name);
  loadedNames = std::move(ordered);
}

void ResourceManager::Shutdown() {
  pending.reset();
  // Nothing reads a held object once its wrapper is gone, so the loaded ones go with them.
  for (const std::string& name : loadedNames)
    if (IResource* resource = Find(name)) resource->Release();
  for (IResource* resource : retiredLoaded) resource->Release();
  for (auto& [path, resource] : resources) delete resource;
  for (IResource* resource : retired) delete resource;
  for (IResource* resource : retiredLoaded) delete resource;
  resources.clear();
  retired.clear();
  retiredLoaded.clear();
  loadedNames.clear();
  usedFlags.clear();
}

}  // namespace ZEK
