#pragma once
// The archetype list's "Create" puts a copy of an archetype into the edited
// space: named after the archetype, linked to it, moved into that space, at the
// editor camera and switched off for edit mode. None of that is part of the
// archetype. Made notes each copy with the file it was read from and where it
// was placed; RestoreFile gives a copy's JSON form, just before "Save archetype"
// writes it under the same name, back every value that placement gave it
// (name, "Original Archetype", "Parent Space", position, enabled flags) where
// the copy still holds it, so an archetype opened and saved is unchanged and an
// edit made since is kept. Copies are held by handle; nothing is owned.
#include <string>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {

class GameObject;

class ArchetypeCopies {
 public:
  // copy was made from archetype's file (read again here) in the space named space, at at.
  void Made(const GameObject* copy, const std::string& archetype, const std::string& space, const Vector2& at);
  // out: copy's JSON form about to be written as archetype. Nothing unless copy is a noted
  // copy of that same archetype.
  void RestoreFile(const GameObject* copy, const std::string& archetype, json& out) const;

 private:
  struct Copy {
    ObjectHandle object;
    std::string archetype;
    json file;
    std::string space;
    Vector2 at;
  };
  std::vector<Copy> copies;
};

}  // namespace ZEK
