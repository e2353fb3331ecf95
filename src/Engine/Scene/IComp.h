#pragma once
// IComp is the base of every component. Its owner (not owned) is the object
// whose component list holds it; the object owns and deletes it. Lifetime
// contract: Shutdown always runs before a component is deleted by its object
// (RemoveComponent, object deletion), may run more than once, and must take
// the component out of every system list it joined in Start. A component's
// destructor should leave those lists too, by identity, for components that
// are deleted without ever being attached.
#include "Engine/IBase.h"

namespace ZEK {

class GameObject;

class IComp : public IBase {
  ZEK_TYPE(IComp, IBase)

 public:
  IComp() = default;
  IComp(const IComp&) = default;
  IComp& operator=(const IComp&) = default;
  ~IComp() override = default;

  // Hooks in their fixed order.
  virtual void Refresh() {}
  virtual void Reserved() {}
  // Link to sibling components; right after the object is read or built.
  virtual void Initialize() {}
  // Join the systems and take resources; when the object's tree is started.
  virtual void Start() {}
  // Leave the systems; tolerant of repeated calls.
  virtual void Shutdown() {}
  virtual void Update() {}
  // The component's panel in the editor's inspector (Dear ImGui).
  virtual void Inspect() {}
  // Drawables with a visibility flag override this; GameObject::SetVisible calls it.
  virtual void SetVisible(bool) {}
  // GameObject::SetActive switches components through this; a component that a system lists by it overrides.
  virtual void SetActive(bool value) { active = value; }

  GameObject* GetOwner() const { return owner; }

  bool active = true;
  GameObject* owner = nullptr;
};

}  // namespace ZEK
