#pragma once
// The registry singletons (MainEngine, Input, FRC, Factory, Scene, LogicSystem,
// PhysicsSystem, EventDispatcher, GUI) live here, keyed by their class record.
// Each is created by its Get accessor on first use and deleted by DestroyAll,
// which the program entry calls once after the run loop. A singleton's
// destructor releases only its own storage and never touches another one.
#include <map>

#include "Engine/IBase.h"

namespace ZEK {

class SingletonRegistry {
 public:
  // The stored instance of record, or null.
  static IBase*& Slot(TypeRecord* record);
  static void DestroyAll();
  static bool Empty();

 private:
  static std::map<TypeRecord*, IBase*>& Entries();
};

template <class T>
T* RegistrySingleton() {
  TypeRecord* record = TypeRegistry::Register(GetTypeName<T>().c_str(), "IBase");
  IBase*& slot = SingletonRegistry::Slot(record);
  if (!slot) slot = new T();
  return static_cast<T*>(slot);
}

}  // namespace ZEK
