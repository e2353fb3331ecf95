#pragma once
// The ResourceManager keeps every loaded asset under the exact path string it
// was loaded from (".\data\Images\Default.png", byte for byte, case-sensitive).
// It owns the wrappers: a wrapper handed out stays valid until Shutdown, even
// after its path is unloaded (unloaded wrappers are retired, not deleted).
// Importers are chosen by the path's extension and are not owned.
// Per-level lists live in "data/Levels/Main/Load_Level_<name>.json"; a list that
// is malformed is never overwritten, and lists are written atomically.
// Everything is called on the program thread. Reading a list, the importers that
// can read and decode their files ahead do so on worker threads, joined before
// LoadLevelResources returns; the wrappers, objects and messages are those of
// importing the paths one by one.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/ResourceManager/IResource.h"
#include "Engine/ResourceManager/IResourceImporter.h"

namespace ZEK {

class PrepareAhead;

class ResourceManager : public IBase {
 public:
  ResourceManager();
  ~ResourceManager() override;
  static ResourceManager* Get();

  // Replaces (without deleting) any importer of the extension, e.g. ".png".
  void RegisterImporter(const std::string& extension, IResourceImporter* importer);
  // The registered importer; an unregistered extension gets a DefaultImporter.
  IResourceImporter* GetImporter(const std::string& extension);

  // The resource of path, imported when needed (or again when reload is set); null on failure.
  IResource* Load(const char* path, bool reload);
  // Imports a stored path again into its existing wrapper.
  IResource* Reload(const char* path);
  // Forgets a path; its wrapper is retired and stays valid until Shutdown.
  void Unload(const char* path);

  // The stored wrapper of path as a TResource<T>, an empty one when the path has none;
  // null when the path holds another kind of resource. Never imports.
  template <class T>
  TResource<T>* GetResource(const std::string& path);

  // The stored wrapper of path, or null.
  IResource* Find(const std::string& path) const;
  std::vector<std::string> GetLoadedNames() const { return loadedNames; }
  bool HasResources() const { return !resources.empty(); }

  void SaveLevelResources(const std::string& levelName);
  // False (one console line, nothing loaded or unloaded) when the list is missing or malformed.
  // Read into an emptied scene (every caller empties it first): the objects of the paths the
  // list drops are freed, their wrappers kept, empty.
  bool LoadLevelResources(const std::string& levelName);
  static std::string LevelListPath(const std::string& levelName);
  // Starts reading and decoding the files of a level's list on worker threads while the
  // caller tears the old level down; the next LoadLevelResources of that level takes them
  // (of another level, drops them). Prints nothing, changes nothing the caller sees: a list
  // that cannot be read is left for LoadLevelResources to report.
  void PrepareLevelResources(const std::string& levelName);

  // Deletes every stored and retired wrapper and empties the lists. The objects loaded from
  // files go with their wrappers; an object someone else put into a wrapper (a render
  // target's texture) stays theirs to free.
  void Shutdown();

 private:
  IResource* Import(const char* path);
  // A listed path whose wrapper was handed out empty (GetResource before anything loaded it)
  // is imported into that wrapper, so its holders show it; otherwise as Load.
  void LoadListed(const char* path);
  // Loads a level list's paths in order, their files prepared ahead on worker threads
  // (by prepared when given, else by jobs started here).
  void LoadAllListed(const std::vector<std::string>& listed, std::unique_ptr<PrepareAhead> prepared);
  // The jobs of the listed paths LoadListed would import whose importers prepare ahead.
  std::unique_ptr<PrepareAhead> StartPreparing(const std::vector<std::string>& listed);
  // Whether LoadListed would import path (it holds nothing, or an empty wrapper never loaded).
  bool WillImport(const std::string& path) const;
  // Puts the loaded names in the order of a level's list (names it does not hold follow).
  void TakeListOrder(const std::vector<std::string>& listed);

  std::map<std::string, IResourceImporter*> importers;
  std::map<std::string, IResource*> resources;
  std::vector<std::string> loadedNames;
  std::map<std::string, bool> usedFlags;
  std::vector<IResource*> retired;
  // The retired wrappers that held what was loaded from a file (Shutdown releases them).
  std::vector<IResource*> retiredLoaded;
  std::vector<IResourceImporter*> defaultImporters;
  std::set<std::string> unreadableLists;
  // The files being prepared for the list now read; null outside LoadAllListed.
  PrepareAhead* ahead = nullptr;
  // What PrepareLevelResources started, and for which level.
  std::unique_ptr<PrepareAhead> pending;
  std::string pendingLevel;
};

template <class T>
TResource<T>* ResourceManager::GetResource(const std::string& path) {
  IResource*& slot = resources[path];
  if (!slot) slot = new TResource<T>();
  return dynamic_cast<TResource<T>*>(slot);
}

}  // namespace ZEK
