#include "Engine/SingletonRegistry.h"

namespace ZEK {

// Lives for the whole process and is never destroyed, so singletons that outlive the entry's
// DestroyAll (tests, an early exit) stay reachable rather than lost at static destruction.
std::map<TypeRecord*, IBase*>& SingletonRegistry::Entries() {
  static auto* entries = new std::map<TypeRecord*, IBase*>();
  return *entries;
}

IBase*& SingletonRegistry::Slot(TypeRecord* record) { return Entries()[record]; }

bool SingletonRegistry::Empty() { return Entries().empty(); }

void SingletonRegistry::DestroyAll() {
  // Take the map first so that an accessor called from a destructor cannot touch a half-emptied map.
  std::map<TypeRecord*, IBase*> entries;
  entries.swap(Entries());
  for (auto& [record, object] : entries) delete object;
}

}  // namespace ZEK
