#pragma once
// Edit mode switches every object of the edited space off (RebuildObjectList);
// the level file keeps the enabled flags it was read with. Remember notes an object's flag
// and its components' flags just before they are switched off; WhileWritten
// puts the noted values back for the time of a write (a level, an archetype)
// and switches them off again after, so a level opened and saved is written
// as it was read. A flag the editor no longer holds off (something
// switched it on since) is written as it stands. Objects are held by handle,
// so one deleted since is skipped; nothing is owned.
#include <functional>
#include <utility>
#include <vector>

#include "Engine/Scene/ObjectHandle.h"

namespace ZEK {

class GameObject;
class IComp;

class EditModeFlags {
 public:
  // The flags of object and its components (not its children).
  void Remember(const GameObject* object);
  void Forget() { noted.clear(); }
  // Runs write with the remembered flags back in place; returns what write returned.
  bool WhileWritten(const std::function<bool()>& write);

 private:
  struct Noted {
    ObjectHandle object;
    bool enabled = true;
    std::vector<std::pair<const IComp*, bool>> components;
  };
  // Switches on every flag that was noted on and is off now; answers the flags it switched.
  std::vector<bool*> SwitchBackOn();

  std::vector<Noted> noted;
};

}  // namespace ZEK
