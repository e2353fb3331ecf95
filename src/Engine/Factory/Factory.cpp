/*
 * Keeps a map from type names to owned creators: Register fills it, and Create finds a name's
 * creator and has it make the object.
 */
#include "Engine/Factory/Factory.h"

#include "Engine/SingletonRegistry.h"

namespace ZEK {

Factory* Factory::Get() { return RegistrySingleton<Factory>(); }

Factory::~Factory() {
  for (auto& [name, creator] : creators) delete creator;
  creators.clear();
}

void Factory::Register(const char* name, ICreator* creator) {
  ICreator*& slot = creators[name ? name : ""];
  // Registering the same pointer again must not delete it, or the slot would dangle.
  if (slot != creator) delete slot;
  slot = creator;
}

IBase* Factory::Create(const char* name) {
  if (!name) return nullptr;
  auto it = creators.find(name);
  if (it == creators.end() || !it->second) return nullptr;
  return it->second->Create();
}

const ICreator* Factory::FindCreator(const char* name) const {
  if (!name) return nullptr;
  auto it = creators.find(name);
  return it == creators.end() ? nullptr : it->second;
}

}  // namespace ZEK
