#include "Engine/Logic/EventDispatcher.h"

#include <algorithm>

#include "Engine/SingletonRegistry.h"

namespace ZEK {

EventDispatcher* EventDispatcher::Get() { return RegistrySingleton<EventDispatcher>(); }

void EventDispatcher::Subscribe(Listener* listener, const TypeInfo& type) { listeners[type].push_back(listener); }

void EventDispatcher::Unsubscribe(Listener* listener, const TypeInfo& type) {
  auto found = listeners.find(type);
  if (found == listeners.end() || !listener) return;
  std::vector<Listener*>& array = found->second;
  auto it = std::find(array.begin(), array.end(), listener);
  if (it == array.end()) return;
  // Erasing during a delivery would shift the listeners the walk has not reached yet.
  if (deliveryDepth > 0) {
    *it = nullptr;
    hasHoles = true;
  } else {
    array.erase(it);
  }
}

void EventDispatcher::Trigger(Event* event) {
  if (!event) return;
  auto found = listeners.find(TypeInfo::OfEvent(*event));
  if (found == listeners.end()) return;
  // Map nodes never move and keys are never erased, so the array reference stays valid;
  // the array itself may grow, so it is indexed afresh after every call.
  std::vector<Listener*>& array = found->second;
  ++deliveryDepth;
  for (std::size_t i = 0; i < array.size(); ++i) {
    if (Listener* listener = array[i]) listener->HandleEvent(event);
  }
  if (--deliveryDepth == 0 && hasHoles) Compact();
}

void EventDispatcher::Compact() {
  for (auto& [type, array] : listeners) std::erase(array, nullptr);
  hasHoles = false;
}

int EventDispatcher::CountSubscriptions(const Listener* listener, const TypeInfo& type) const {
  auto found = listeners.find(type);
  if (found == listeners.end() || !listener) return 0;
  return static_cast<int>(std::count(found->second.begin(), found->second.end(), listener));
}

std::vector<Listener*> EventDispatcher::GetListeners(const TypeInfo& type) const {
  std::vector<Listener*> live;
  auto found = listeners.find(type);
  if (found == listeners.end()) return live;
  for (Listener* listener : found->second)
    if (listener) live.push_back(listener);
  return live;
}

}  // namespace ZEK
