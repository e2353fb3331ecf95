#pragma once
// The data files several generators add to: the archetype index with its
// archetype files, and the collision table. Each writer merges its own entries
// into what the data folder already holds and leaves every other entry as it
// was, so generators of different parts can run in any order and a second run
// writes the same bytes. A file that is there but cannot be read is never
// overwritten (one console line, false). Every write is atomic.
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
}

namespace Tools::Level {

// Writes object as <data>/Archetypes/<name>.json, exactly as the editor saves an archetype,
// and lists it in <data>/Archetypes/Main/saved_archetypes.json.
bool WriteArchetype(const std::string& data, const std::string& name, const ZEK::GameObject& object);

struct CollisionRow {
  std::string first, second;
  int policy;  // 0 ignore, 1 detect only, 2 detect and separate
};

// Sets the rows in <data>/CollisionTable/CollisionTable.json: a row of the same pair (in
// either order) takes the new policy, the others are appended in order.
bool SetCollisionRows(const std::string& data, const std::vector<CollisionRow>& rows);

}  // namespace Tools::Level
