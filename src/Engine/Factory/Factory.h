#pragma once
// The Factory makes engine and game objects from their bare type names, one
// creator per name. It owns its creators: a creator replaced under a name is
// deleted, and destroying the Factory deletes them all. Callers own what
// Create returns. Create by name answers null for an unknown name, silently.
// A registry singleton (Factory::Get).
#include <map>
#include <string>
#include <type_traits>

#include "Engine/IBase.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class ICreator {
 public:
  virtual ~ICreator() = default;
  virtual IBase* Create() = 0;
  // Whether Create makes a component, so readers can refuse other types without making one.
  virtual bool MakesComponent() const { return false; }
};

template <class T>
class TCreator : public ICreator {
 public:
  IBase* Create() override { return new T(); }
  bool MakesComponent() const override { return std::is_base_of_v<IComp, T>; }
};

class Factory : public IBase {
  ZEK_TYPE(Factory, IBase)

 public:
  static Factory* Get();
  ~Factory() override;

  // Stores creator under name, deleting a creator already stored there.
  void Register(const char* name, ICreator* creator);
  // A new object from the creator of exactly that name; null when there is none.
  IBase* Create(const char* name);
  // The creator stored under name, or null.
  const ICreator* FindCreator(const char* name) const;
  // A new T; registers T's creator under T's bare name on first use.
  template <class T>
  T* Create();

  std::map<std::string, ICreator*> creators;
};

template <class T>
T* Factory::Create() {
  const std::string& key = GetTypeName<T>();
  auto it = creators.find(key);
  if (it == creators.end() || !it->second) Register(key.c_str(), new TCreator<T>());
  IBase* made = creators[key]->Create();
  T* typed = dynamic_cast<T*>(made);
  if (!typed) delete made;
  return typed;
}

// The creators of every registered type name, in their fixed order. Called once at editor start.
void RegisterCreators();

}  // namespace ZEK
