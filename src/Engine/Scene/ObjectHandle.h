#pragma once
// A reference to a GameObject that can be kept across frames. Every object
// takes a slot in one process-wide table when it is made and frees it when it
// is deleted; the slot's generation grows on every free, so a handle to a
// deleted object never resolves again, also when a new object reuses the
// memory or the slot. Get answers the object only while it is in play: an
// object queued for destruction (or under one that is) already answers null,
// so game code never acts on something that is out of play. Handles are
// plain values, cheap to copy and compare; the table owns nothing.
#include <cstdint>

namespace ZEK {

class GameObject;

class ObjectHandle {
 public:
  ObjectHandle() = default;
  // A handle to object; an empty handle for null.
  explicit ObjectHandle(const GameObject* object);

  // The object while it exists and is in play; null otherwise.
  GameObject* Get() const;
  // Its first component of type T (by exact type name), or null.
  template <class T>
  T* Component() const;
  bool IsAlive() const { return Get() != nullptr; }
  bool IsEmpty() const { return generation == 0; }
  void Reset() { *this = ObjectHandle(); }

  friend bool operator==(const ObjectHandle&, const ObjectHandle&) = default;

 private:
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 marks the empty handle
};

namespace ObjectSlots {
// Used by GameObject's constructor and destructor only.
std::uint32_t Acquire(GameObject* object);
void Release(std::uint32_t index);
}  // namespace ObjectSlots

}  // namespace ZEK

#include "Engine/Scene/GameObject.h"

template <class T>
T* ZEK::ObjectHandle::Component() const {
  GameObject* object = Get();
  return object ? object->GetComponent<T>() : nullptr;
}
