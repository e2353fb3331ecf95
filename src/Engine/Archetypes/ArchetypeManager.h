#pragma once
// Archetypes are saved object templates, one object tree per file
// "data/Archetypes/<name>.json", listed in "data/Archetypes/Main/saved_archetypes.json".
// Names become file names, so empty names and names holding '/', '\' or ".."
// are refused. A listed archetype whose file is missing or malformed yields
// null with one console line. The index is never overwritten when it failed to
// parse; every file is written atomically. Objects returned belong to their
// parent or space. A file is parsed once and kept while its size and
// modification time stay the same (saving or removing an archetype drops it).
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "Engine/IBase.h"

namespace ZEK {

class GameObject;
class Space;
struct Vector3;

class ArchetypeManager : public IBase {
 public:
  static ArchetypeManager* Get();

  static constexpr const char* kIndexPath = "data/Archetypes/Main/saved_archetypes.json";
  static std::string PathOf(const std::string& name) { return "data/Archetypes/" + name + ".json"; }
  static bool IsValidName(const std::string& name);

  void LoadArchetypeList();
  void SaveArchetypeList();
  // Writes object as the archetype name and reloads the instances in the current space.
  // False (nothing written, nothing listed) for a refused name or a null object. adjust,
  // when given, sees the object's JSON form just before it is written.
  bool SaveArchetype(const std::string& name, GameObject* object, const std::function<void(json&)>& adjust = nullptr);
  void RemoveArchetype(const std::string& name);

  // A new disabled child of parent made from the archetype, initialised, not started.
  GameObject* Instantiate(GameObject* parent, const std::string& name);
  // A new started, enabled top-level object of space at position, registered by name.
  GameObject* InstantiateAt(Space* space, const Vector3& position, const std::string& name);
  // Reads object again from its archetype's file, keeping its world position.
  GameObject* ReloadFromArchetype(GameObject* object);

  bool IsListed(const std::string& name) const { return archetypes.count(name) != 0; }
  // Parses the archetype's file ahead of its first use (a level start, not a play frame).
  void Preload(const std::string& name) const;
  const std::map<std::string, std::string>& GetArchetypes() const { return archetypes; }

  // The editor's current space, whose top-level instances a save reloads; none by default.
  std::function<Space*()> currentSpace;
  // Called for every child a reload attaches (the editor adds it to its object list).
  std::function<void(GameObject*)> onChildAttached;

 private:
  struct ParsedArchetype {
    json tree;
    std::filesystem::file_time_type stamp;
    std::uintmax_t size = 0;
  };
  // The archetype's tree, parsed or kept; null (one line for a bad file) when there is none.
  const json* ReadArchetype(const std::string& name) const;

  std::map<std::string, std::string> archetypes;
  mutable std::map<std::string, ParsedArchetype> parsed;
  bool indexUnreadable = false;
};

}  // namespace ZEK
