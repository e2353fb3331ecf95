/*
 * Runs the object tree: lifecycle calls and switches pass from an object to its components and
 * then, in most cases, down to its children. The tree is saved in two ways, as a json tree
 * (ToJson) or directly as text (WriteJson), both built on OwnKeysToJson and ComponentEntry so that
 * they agree. FromJson rebuilds it through the factory, updating components the object already has
 * and appending new children.
 */
#include "Engine/Scene/GameObject.h"

#include <algorithm>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/Scene.h"

namespace ZEK {

namespace {

// Takes the pointer out of the list and keeps the order of the rest; the item itself is not
// deleted, so the caller decides who owns it next.
template <class T>
bool EraseFirst(std::vector<T*>& list, T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace

GameObject::GameObject() : handleSlot(ObjectSlots::Acquire(this)) {}

GameObject::~GameObject() {
  // Handles stop resolving before anything of the tree goes.
  ObjectSlots::Release(handleSlot);
  // Hooks may append to the arrays, so walk them by index.
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Shutdown();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Shutdown();
  for (IComp* component : components) delete component;
  // Each child's destructor shuts its own components down again after the pass above, so a
  // component's Shutdown must tolerate being called more than once.
  for (GameObject* child : children) delete child;
}

IBase* GameObject::Clone() const { return nullptr; }

// Does not descend into children: ReadChildren initialises each child itself, and a recursive call
// here would do it twice.
void GameObject::Initialize() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Initialize();
}

void GameObject::Start() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Start();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Start();
}

void GameObject::Shutdown() {
  for (std::size_t i = 0; i < components.size(); ++i) components[i]->Shutdown();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->Shutdown();
}

IComp* GameObject::FindComponent(const char* typeName) const {
  if (!typeName) return nullptr;
  for (IComp* component : components)
    if (component->GetType()->name == typeName) return component;
  return nullptr;
}

// The component is still listed while its Shutdown runs, so the hook can find it and its siblings.
// The position is looked up again afterwards because the hook may have changed the list.
void GameObject::RemoveComponent(IComp* component) {
  if (!component || component->owner != this) return;
  if (std::find(components.begin(), components.end(), component) == components.end()) return;
  component->Shutdown();
  EraseFirst(components, component);
  delete component;
}

void GameObject::AddChild(GameObject* child) {
  // A child already here keeps its place in the order.
  if (!child || child->parent == this) return;
  // An object under itself would own itself: refuse instead of cutting the tree loose.
  for (const GameObject* up = this; up; up = up->parent) {
    // With A over B over C, C.AddChild(A) climbs C, B, A and stops at the match. Adding an object
    // to itself matches on the first step.
    if (up == child) {
      LogLine("Cannot move \"%s\" under its own descendant \"%s\"", child->GetName(), GetName());
      return;
    }
  }
  // The old parent must let go first; a child in two lists would be deleted twice.
  if (child->parent) EraseFirst(child->parent->children, child);
  child->parent = this;
  children.push_back(child);
}

// The child is detached, not deleted: from here on the caller has to delete it or give it a new
// parent.
void GameObject::RemoveChild(GameObject* child) {
  if (child && EraseFirst(children, child)) child->parent = nullptr;
}

// Transform and Renderable keep their own flags. Unlike SetActive, this has no early return, so
// the value reaches the whole subtree even when this object already has it.
void GameObject::SetEnabled(bool value) {
  enabled = value;
  for (IComp* component : components)
    if (component->name != "Transform" && component->name != "Renderable") component->SetEnabled(value);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetEnabled(value);
}

bool GameObject::SetActive(bool value) {
  // An unchanged flag ends the walk here, so children whose state differs from this object's are
  // left as they are.
  if (enabled == value) return enabled;
  enabled = value;
  static const char* const kSwitchedByEnable[] = {"Transform", "Collider",       "RigidBody",
                                                  "Emitter",   "ParticleSystem", "UIButton"};
  for (IComp* component : components) {
    const bool byEnable = std::any_of(std::begin(kSwitchedByEnable), std::end(kSwitchedByEnable),
                                      [&](const char* n) { return component->name == n; });
    if (byEnable)
      component->SetEnabled(value);
    else
      component->SetActive(value);
  }
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetActive(value);
  return enabled;
}

void GameObject::SetVisible(bool value) {
  // FindComponent returns the first match, so one component of each type is switched per object.
  for (const char* type : {"Renderable", "TextRenderable", "TileMap", "SkeletonRenderable"})
    if (IComp* component = FindComponent(type)) component->SetVisible(value);
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetVisible(value);
}

void GameObject::QueueLights() {
  for (std::size_t i = 0; i < components.size(); ++i)
    if (components[i]->name == "Light") components[i]->Refresh();
  for (std::size_t i = 0; i < children.size(); ++i) children[i]->QueueLights();
}

namespace {

// A component's entry: its "_type" and the keys its own ToJson writes.
json ComponentEntry(const IComp& component) {
  json entry = json::object();
  entry["_type"] = component.GetType()->name;
  component.ToJson(entry);
  return entry;
}

// Plain objects and spaces stream; any other class may write a form of its own.
static_assert(std::is_same_v<decltype(&Space::ToJson), void (GameObject::*)(json&) const>,
              "a Space with a ToJson of its own must not be streamed as a plain object");
// Compares exact types, since a dynamic_cast would also accept subclasses and bypass a ToJson they
// override.
bool StreamsItsForm(const GameObject& object) {
  return typeid(object) == typeid(GameObject) || typeid(object) == typeid(Space);
}

}  // namespace

void GameObject::OwnKeysToJson(json& out) const {
  IBase::ToJson(out);
  out["Tag"] = tag;
  out["Original Archetype"] = archetypeName;
  out["Parent Space"] = space ? space->name : std::string();
}

void GameObject::ToJson(json& out) const {
  OwnKeysToJson(out);
  if (!components.empty()) {
    json& list = out["components"] = json::array();
    for (const IComp* component : components) list.push_back(ComponentEntry(*component));
  }
  if (!children.empty()) {
    json& list = out["children"] = json::array();
    for (const GameObject* child : children) {
      json entry = json::object();
      child->ToJson(entry);
      list.push_back(std::move(entry));
    }
  }
}

// Merges the sorted own keys with the two lists as it writes. "Original Archetype", "Parent Space"
// and "Tag" sort before "children" because capitals come first in byte order; "enabled" is the
// first key past "components", so both lists are written just before it.
void GameObject::WriteJson(JsonTextWriter& out, unsigned indent) const {
  json own = json::object();
  OwnKeysToJson(own);
  // The two lists go in among the own keys in byte order, where a tree's keys would put them.
  using ListWriter = void (GameObject::*)(JsonTextWriter&, unsigned) const;
  // Entries must stay sorted by key, because writeListsBefore only moves forward through them.
  const struct {
    std::string_view key;
    bool present;
    ListWriter write;
  } lists[] = {{"children", !children.empty(), &GameObject::WriteChildren},
               {"components", !components.empty(), &GameObject::WriteComponents}};
  std::size_t next = 0;
  bool first = true;
  auto writeListsBefore = [&](std::string_view key, bool toTheEnd) {
    for (; next < std::size(lists) && (toTheEnd || lists[next].key < key); ++next) {
      if (!lists[next].present) continue;
      out.Key(lists[next].key, indent, first);
      first = false;
      (this->*lists[next].write)(out, indent + kJsonIndent);
    }
  };
  out.Text("{");
  for (const auto& [key, value] : own.items()) {
    writeListsBefore(key, false);
    out.Key(key, indent, first);
    first = false;
    out.Value(value, indent + kJsonIndent);
  }
  // Writes whatever lists sort after the last own key.
  writeListsBefore({}, true);
  out.CloseObject(indent, first);
}

void GameObject::WriteComponents(JsonTextWriter& out, unsigned indent) const {
  // Each entry's json lives only while it is written, so one component's tree is held at a time.
  out.Array(components.size(), indent,
            [&](std::size_t i, unsigned at) { out.Value(ComponentEntry(*components[i]), at); });
}

void GameObject::WriteChildren(JsonTextWriter& out, unsigned indent) const {
  out.Array(children.size(), indent, [&](std::size_t i, unsigned at) {
    const GameObject& child = *children[i];
    if (StreamsItsForm(child)) {
      child.WriteJson(out, at);
      return;
    }
    // The virtual ToJson supplies the special form, at the cost of a temporary tree for this
    // child.
    json entry = json::object();
    child.ToJson(entry);
    out.Value(entry, at);
  });
}

void GameObject::FromJson(const json& in) {
  IBase::FromJson(in);
  tag = ReadString(in, "Tag", tag);
  if (const json* list = FindKey(in, "components")) ReadComponents(*list);
  if (const json* list = FindKey(in, "children")) ReadChildren(*list);
  // A missing, empty or unknown name leaves space as it was. Only the pointer is set; the object
  // is not added to the space's own lists here.
  const std::string spaceName = ReadString(in, "Parent Space");
  if (spaceName.empty()) return;
  for (Space* candidate : Scene::Get()->spaces)
    if (candidate->name == spaceName) space = candidate;
}

void GameObject::ReadComponents(const json& list) {
  if (!list.is_array()) {
    LogLine("Object \"%s\": \"components\" is not an array; its components were not read", GetName());
    return;
  }
  Factory* factory = Factory::Get();
  for (const json& entry : list) {
    const std::string type = ReadString(entry, "_type");
    if (type.empty()) {
      LogLine("Object \"%s\": a component entry has no \"_type\"; entry skipped", GetName());
      continue;
    }
    // A component of that type already on the object is updated in place, so components made by a
    // constructor are not doubled. For the same reason a second entry of one type is read into the
    // first component.
    IComp* component = FindComponent(type.c_str());
    if (!component) {
      const ICreator* creator = factory->FindCreator(type.c_str());
      if (!creator) continue;  // unknown types are dropped quietly
      // Asked before Create, so that no object of an unsuitable class is built just to be thrown
      // away.
      if (!creator->MakesComponent()) {
        LogLine("Object \"%s\": \"%s\" is not a component type; entry skipped", GetName(), type.c_str());
        continue;
      }
      IBase* made = factory->Create(type.c_str());
      component = dynamic_cast<IComp*>(made);
      if (!component) {
        delete made;
        continue;
      }
      // Owner and list entry are set before FromJson, so the component can reach its object while
      // reading.
      component->owner = this;
      components.push_back(component);
    }
    component->FromJson(entry);
  }
}

// Children are not matched with existing ones: reading a list again appends another set.
void GameObject::ReadChildren(const json& list) {
  if (!list.is_array()) {
    LogLine("Object \"%s\": \"children\" is not an array; its children were not read", GetName());
    return;
  }
  for (const json& entry : list) {
    if (!entry.is_object()) {
      LogLine("Object \"%s\": a child entry is not an object; entry skipped", GetName());
      continue;
    }
    GameObject* child = Factory::Get()->Create<GameObject>();
    // Set before reading, so a child without a "Parent Space" of its own inherits this one and
    // passes it on to its children.
    child->space = space;
    child->FromJson(entry);
    AddChild(child);
    // Comes last, when the child has its components, its own children and its parent.
    child->Initialize();
  }
}

void DestroyObject(GameObject* object, Space* space) {
  if (!object || object->pendingDestruction) return;
  // A null space falls back to the object's own; if that is null too, nothing happens.
  if (!space) space = object->space;
  if (space) space->DestroyObject(object);
}

}  // namespace ZEK
