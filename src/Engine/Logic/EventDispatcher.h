#pragma once
// The event bus: listeners per event type, in subscription order, not owned.
// Delivery is immediate and synchronous. Handlers may subscribe, unsubscribe
// (also themselves or a listener later in the array, which is then not called),
// destroy listeners or raise further events during a delivery: removals made
// during a delivery leave a hole that the walk skips and that is closed when
// the outermost delivery ends, so no other listener misses the event.
#include <map>
#include <vector>

#include "Engine/IBase.h"
#include "Engine/Logic/Events.h"
#include "Engine/Logic/Listener.h"

namespace ZEK {

class EventDispatcher : public IBase {
  ZEK_TYPE(EventDispatcher, IBase)

 public:
  static EventDispatcher* Get();

  // Appends listener to the listeners of type; no duplicate test.
  void Subscribe(Listener* listener, const TypeInfo& type);
  // Removes the first occurrence of listener for type; nothing when absent.
  void Unsubscribe(Listener* listener, const TypeInfo& type);
  // Delivers event to the listeners of its dynamic type; nothing when none.
  void Trigger(Event* event);

  // How many times listener is subscribed to type.
  int CountSubscriptions(const Listener* listener, const TypeInfo& type) const;
  // The live listeners of type, in order.
  std::vector<Listener*> GetListeners(const TypeInfo& type) const;

 private:
  void Compact();

  std::map<TypeInfo, std::vector<Listener*>> listeners;
  int deliveryDepth = 0;
  bool hasHoles = false;
};

}  // namespace ZEK
