#pragma once
// Engine events. Events are plain records built as temporaries by the code
// that raises them and handed to EventDispatcher::Trigger; nothing stores or
// owns them. The pointers they carry are valid only during the delivery.
#include <string>
#include <typeinfo>

namespace ZEK {

class GameObject;
class ICollider;

class Event {
 public:
  virtual ~Event() = default;
};

// The key of an event class: its readable run-time type name, the same text
// for every event of that class. Keys compare by name, byte by byte.
class TypeInfo {
 public:
  TypeInfo() = default;
  explicit TypeInfo(const std::type_info& info);
  explicit TypeInfo(std::string typeName) : name(std::move(typeName)) {}
  virtual ~TypeInfo() = default;

  template <class E>
  static const TypeInfo& Of() {
    static const TypeInfo info(typeid(E));
    return info;
  }
  // The key of the dynamic class of event.
  static const TypeInfo& OfEvent(const Event& event);

  const std::string& GetName() const { return name; }
  bool operator<(const TypeInfo& other) const { return name < other.name; }
  bool operator==(const TypeInfo& other) const { return name == other.name; }

 private:
  std::string name;
};

struct OnCollisionStartedEvent : Event {
  OnCollisionStartedEvent(GameObject* o = nullptr, ICollider* c = nullptr) : object(o), other(c) {}
  GameObject* object;  // the object the notification is for
  ICollider* other;    // the other collider
};

struct OnCollisionPersistedEvent : Event {
  OnCollisionPersistedEvent(GameObject* o = nullptr, ICollider* c = nullptr) : object(o), other(c) {}
  GameObject* object;
  ICollider* other;
};

struct OnCollisionExitEvent : Event {
  OnCollisionExitEvent(GameObject* o = nullptr, ICollider* c = nullptr) : object(o), other(c) {}
  GameObject* object;
  ICollider* other;
};

struct OnButtonClickEvent : Event {
  explicit OnButtonClickEvent(GameObject* o = nullptr) : object(o) {}
  GameObject* object;  // the button's object
};

struct OnButtonHooverEnterEvent : Event {
  explicit OnButtonHooverEnterEvent(GameObject* o = nullptr) : object(o) {}
  GameObject* object;
};

struct OnButtonHooverExitEvent : Event {
  explicit OnButtonHooverExitEvent(GameObject* o = nullptr) : object(o) {}
  GameObject* object;
};

}  // namespace ZEK
