#include "Engine/Editor/EditModeFlags.h"

#include <vector>

#include "Engine/Scene/GameObject.h"

namespace ZEK {

// An object noted once keeps its first note: by the second time the editor has switched it off.
void EditModeFlags::Remember(const GameObject* object) {
  if (!object) return;
  const ObjectHandle handle(object);
  std::erase_if(noted, [](const Noted& entry) { return !entry.object.IsAlive(); });
  for (const Noted& entry : noted)
    if (entry.object == handle) return;
  Noted entry{handle, object->enabled, {}};
  for (const IComp* component : object->components) entry.components.emplace_back(component, component->enabled);
  noted.push_back(std::move(entry));
}

// Only a flag that is off now and was on when it was noted moves: the editor's own doing.
std::vector<bool*> EditModeFlags::SwitchBackOn() {
  std::vector<bool*> switched;
  auto restore = [&](bool& flag, bool was) {
    if (!was || flag) return;
    flag = true;
    switched.push_back(&flag);
  };
  for (const Noted& entry : noted) {
    GameObject* object = entry.object.Get();
    if (!object) continue;
    restore(object->enabled, entry.enabled);
    for (const auto& [component, enabled] : entry.components)
      for (IComp* live : object->components)
        if (live == component) restore(live->enabled, enabled);
  }
  return switched;
}

bool EditModeFlags::WhileWritten(const std::function<bool()>& write) {
  const std::vector<bool*> switched = SwitchBackOn();
  const bool written = write();
  for (bool* flag : switched) *flag = false;
  return written;
}

}  // namespace ZEK
