#pragma once
// The shared data files that several content steps add to: archetype files
// and their index, and the collision table. Each step adds its own entries to
// what is there (the index and the table are read, merged and written back),
// so the steps of different parts can run in any order and none drops another's
// entries. Files are written atomically; a file that is there but cannot be
// read is left alone and the call answers false (one console line).
#include <string>
#include <vector>

#include "Engine/Physics/CollisionContact.h"

namespace ZEK {
class GameObject;
}

namespace Tools::Level {

// Writes object as the archetype name under dataFolder ("Archetypes/<name>.json"), as the
// editor saves one: the object's JSON form, its name set to the archetype's.
bool WriteArchetype(const std::string& dataFolder, const std::string& name, ZEK::GameObject* object);

// Adds the names to the archetype index ("Archetypes/Main/saved_archetypes.json"), keeping
// every name already listed.
bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names);

struct CollisionRow {
  std::string first, second;
  ZEK::CollisionPolicy policy;
};

// Sets the rows in the collision table ("CollisionTable/CollisionTable.json"): a row for the
// same pair (in either order) is replaced, a new pair appended; the other rows and their
// order stay as they were.
bool MergeCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows);

}  // namespace Tools::Level
