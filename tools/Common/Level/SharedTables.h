#pragma once
// The data files that several content generators add to: the collision table
// and the archetype index. Each call reads the file in the given data folder,
// changes only the entries it is given and writes the file back atomically, so
// the other generators' entries stay as they are. A file that is there but
// cannot be read is left untouched (one console line, false); a missing one
// starts empty. Archetype files are written as the archetype manager saves them.
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
}

namespace Tools::Level {

struct CollisionRow {
  std::string first, second;
  int policy;  // 0 ignore, 1 detect, 2 resolve
};

// Sets each pair's policy (a row of the pair in either order is replaced, else one is added).
bool SetCollisionRows(const std::string& dataFolder, const std::vector<CollisionRow>& rows);
// Lists each name in the archetype index under "data/Archetypes/<name>.json".
bool ListArchetypes(const std::string& dataFolder, const std::vector<std::string>& names);
// Writes the object tree as <dataFolder>/Archetypes/<name>.json.
bool WriteArchetype(const std::string& dataFolder, const std::string& name, const ZEK::GameObject& object);

}  // namespace Tools::Level
