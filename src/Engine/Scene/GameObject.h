#pragma once
// GameObject is the node of the scene graph. It owns its components and its
// children (ordered as added) and deletes them when it is deleted: every
// component is shut down, then every child tree, then the components and the
// children are deleted. parent and space are not owned. Objects leave play
// through their space (Space::DestroyObject, or DestroyObject below), which
// defers the deletion to the next Space::Update.
// JSON reading never fails: a missing key keeps the current value, a
// component entry without a creator is skipped silently, one naming a type
// that is not a component is skipped with one console line. Code that keeps
// an object across frames holds an ObjectHandle (ObjectHandle.h), never the
// pointer.
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Factory/Factory.h"
#include "Engine/IBase.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class JsonTextWriter;
class Space;

class GameObject : public IBase {
  ZEK_TYPE(GameObject, IBase)

 public:
  GameObject();
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  void SetEnabled(bool value) override;
  void ToJson(json& out) const override;
  // The object form as text, byte for byte what DumpJson writes of ToJson's tree when it
  // stands on a line indented by indent, without building the tree; special objects
  // (classes with a ToJson of their own) still go through theirs.
  void WriteJson(JsonTextWriter& out, unsigned indent) const;
  void FromJson(const json& in) override;
  // Owned components and children cannot be shared: a clone is never made (null).
  IBase* Clone() const override;
  virtual void Initialize();
  virtual void Start();
  virtual void Shutdown();

  // First component whose type name is exactly typeName (no is-a test); null when none.
  IComp* FindComponent(const char* typeName) const;
  template <class T>
  T* GetComponent() const;
  // Appends a new T owned by this object; neither initialised nor started.
  template <class T>
  T* AddComponent();
  // Shuts down, deletes and erases the component when it is one of ours.
  void RemoveComponent(IComp* component);
  // Moves child under this object (from its previous parent); its space is unchanged.
  void AddChild(GameObject* child);
  void RemoveChild(GameObject* child);

  // The toggles by display name; SetActive returns the enabled flag.
  bool SetActive(bool value);
  void SetVisible(bool value);
  void QueueLights();

  bool pendingDestruction = false;
  std::vector<IComp*> components;
  std::vector<GameObject*> children;
  GameObject* parent = nullptr;
  std::string archetypeName;
  std::string tag;
  Space* space = nullptr;

 private:
  friend class ObjectHandle;
  // This object's entry in the handle table, taken at construction and freed at deletion.
  const std::uint32_t handleSlot;

  // "name", "enabled", "uid", "Tag", "Original Archetype" and "Parent Space".
  void OwnKeysToJson(json& out) const;
  void WriteComponents(JsonTextWriter& out, unsigned indent) const;
  void WriteChildren(JsonTextWriter& out, unsigned indent) const;
  void ReadComponents(const json& list);
  void ReadChildren(const json& list);
};

template <class T>
T* GameObject::GetComponent() const {
  return dynamic_cast<T*>(FindComponent(GetTypeName<T>().c_str()));
}

template <class T>
T* GameObject::AddComponent() {
  T* component = Factory::Get()->Create<T>();
  if (!component) return nullptr;
  component->owner = this;
  components.push_back(component);
  return component;
}

// A textured quad placed in the world, not attached to the space and not registered in its index.
GameObject* CreateSpriteObject(Space* space, const std::string& name, const Vector3& position, const Vector2& scale,
                               float rotation, const std::string& texturePath);

// Hands an object tree to space for deferred deletion; nothing for null or pending objects.
void DestroyObject(GameObject* object, Space* space);

}  // namespace ZEK
