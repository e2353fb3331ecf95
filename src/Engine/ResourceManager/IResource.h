#pragma once
// A resource wrapper holds one loaded asset (texture, sound, shader, ...) under
// the path it was loaded from. Code keeps the wrapper and fetches the object
// through TResource::Get every time it uses it, so a reload is picked up at
// once. Deleting a wrapper never deletes the held object; only Release does.
// Wrappers stored in the ResourceManager stay valid until its shutdown.
#include "Engine/IBase.h"

namespace ZEK {

class IResource : public IBase {
  ZEK_TYPE(IResource, IBase)

 public:
  // Deletes the held object when it has been handed out; the wrapper becomes empty.
  virtual void Release() = 0;
  // Moves the object held by source into this wrapper (same object type only), releasing
  // the old one first when releaseOld is set. Source is left empty. False on a type mismatch.
  virtual bool AssignFrom(IResource& source, bool releaseOld) = 0;
  virtual bool IsEmpty() const = 0;
};

// Shows the "problem!" assertion box; a null object was assigned.
void ReportNullResourceAssign(const char* file, int line);

template <class T>
class TResource : public IResource {
 public:
  TResource() = default;
  explicit TResource(T* held) { Assign(held, false); }
  TResource(const TResource&) = delete;
  TResource& operator=(const TResource&) = delete;

  T* Get() {
    handedOut = object;
    return object;
  }
  // The held object without marking it handed out.
  T* Peek() const { return object; }

  void Release() override {
    delete handedOut;
    handedOut = nullptr;
    object = nullptr;
  }

  void Assign(T* newObject, bool releaseOld) {
    if (releaseOld) Release();
    object = handedOut = newObject;
    if (!newObject) ReportNullResourceAssign(__FILE__, __LINE__);
  }

  bool AssignFrom(IResource& source, bool releaseOld) override {
    auto* typed = dynamic_cast<TResource<T>*>(&source);
    if (!typed) return false;
    T* moved = typed->object;
    typed->object = typed->handedOut = nullptr;
    Assign(moved, releaseOld);
    return true;
  }

  bool IsEmpty() const override { return object == nullptr; }

 private:
  T* object = nullptr;
  T* handedOut = nullptr;
};

}  // namespace ZEK
