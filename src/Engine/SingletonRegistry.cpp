#include "Engine/SingletonRegistry.h"

namespace ZEK {

std::map<TypeRecord*, IBase*>& SingletonRegistry::Entries() {
  static std::map<TypeRecord*, IBase*> entries;
  return entries;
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
