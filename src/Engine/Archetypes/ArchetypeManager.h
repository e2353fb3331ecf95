#pragma once
// Archetypes are saved object templates, one object tree per file
// "data/Archetypes/<name>.json", listed in "data/Archetypes/Main/saved_archetypes.json".
// Names become file names, so empty names and names holding '/', '\' or ".."
// are refused. A listed archetype whose file is missing or malformed yields
// null with one console line. The index is never overwritten when it failed to
// parse; every file is written atomically. Objects returned belong to their
// parent or space. A file is parsed once and kept while its size and
// modification time stay the same (saving or removing an archetype drops it).
//
// Objects can also be made ahead: PlanPrepared names archetypes and a space,
// PrepareStep reads them a few children at a time into objects kept outside
// every scene list and system, and InstantiateAt takes a kept object instead
// of reading the file, with the same result. Kept objects belong to the
// manager until taken; a changed file, DropUnplanned or DropPrepared deletes
// them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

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
  // Parses the archetype's file ahead of its first use (a level start, not a play frame);
  // the tree, valid until the file is parsed again, or null.
  const json* Preload(const std::string& name) const;
  const std::map<std::string, std::string>& GetArchetypes() const { return archetypes; }

  // Adds to the plan: keep copies objects of each of names made ahead for space. The plan is
  // worked through in order, so earlier entries are made first.
  void PlanPrepared(Space* space, const std::vector<std::string>& names, std::size_t copies);
  // Works on the plan for about seconds (at least one child); false when every object is made.
  bool PrepareStep(double seconds);
  // The plan keeps only the entries of names.
  void RestrictPlan(const std::vector<std::string>& names);
  // Deletes up to count kept objects the plan no longer names; false when none is left.
  bool DropUnplanned(std::size_t count);
  // Ends the plan and deletes every kept object.
  void DropPrepared();
  std::size_t PreparedCount(const std::string& name) const;
  // How many objects InstantiateAt took from the kept ones since the process started.
  std::size_t PreparedTaken() const { return taken; }

  // The editor's current space, whose top-level instances a save reloads; none by default.
  std::function<Space*()> currentSpace;
  // Called for every child a reload attaches (the editor adds it to its object list).
  std::function<void(GameObject*)> onChildAttached;

 private:
  struct ParsedArchetype {
    json tree;
    std::filesystem::file_time_type stamp;
    std::uintmax_t size = 0;
    unsigned version = 0;  // tells kept objects made from an older parse
  };
  struct KeptObject {
    GameObject* object = nullptr;
    Space* space = nullptr;
    unsigned version = 0;
  };
  // An object being made ahead: its own components first, then its children one by one.
  struct Making {
    std::string name;
    KeptObject kept;
    Space* childSpace = nullptr;
    std::size_t nextChild = 0;
  };
  struct PlanEntry {
    std::string name;
    Space* space = nullptr;
    std::size_t copies = 0;
  };
  // The archetype's tree, parsed or kept; null (one line for a bad file) when there is none.
  const json* ReadArchetype(const std::string& name) const;
  const ParsedArchetype* ParsedEntry(const std::string& name) const;
  // A kept object of name made for space from the current parse, or null.
  GameObject* TakePrepared(const std::string& name, Space* space);
  void DropPreparedOf(const std::string& name);
  bool StartMaking();
  void StartMaking(const PlanEntry& entry, const json& tree);
  bool MakeNextChild();

  std::map<std::string, std::string> archetypes;
  mutable std::map<std::string, ParsedArchetype> parsed;
  mutable unsigned parses = 0;
  std::map<std::string, std::vector<KeptObject>> kept;
  std::vector<PlanEntry> plan;
  Making making;
  std::size_t taken = 0;
  bool indexUnreadable = false;
};

}  // namespace ZEK
