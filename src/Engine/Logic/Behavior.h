#pragma once
// Behaviours are the gameplay components: the run loop updates them every
// frame and they receive the six engine events. A behaviour joins the
// LogicSystem list and subscribes to all six events when constructed, and
// leaves both when destroyed; handlers filter by comparing the event's object
// with their owner. Behavior itself reports the type "IComp".
#include <map>
#include <string>

#include "Engine/Logic/Events.h"
#include "Engine/Logic/Listener.h"
#include "Engine/Scene/IComp.h"

namespace ZEK {

class Behavior : public IComp, public Listener {
 public:
  Behavior();
  ~Behavior() override;
  Behavior(const Behavior&) = delete;
  Behavior& operator=(const Behavior&) = delete;

  virtual void OnLevelStart() {}
  virtual void LateUpdate() {}
  virtual void OnCollisionStarted(OnCollisionStartedEvent*) {}
  virtual void OnCollisionPersisted(OnCollisionPersistedEvent*) {}
  virtual void OnCollisionExit(OnCollisionExitEvent*) {}
  virtual void OnButtonClick(OnButtonClickEvent*) {}
  virtual void OnButtonHooverEnter(OnButtonHooverEnterEvent*) {}
  virtual void OnButtonHooverExit(OnButtonHooverExitEvent*) {}

  void HandleEvent(Event* event) override;

  // Out of the LogicSystem list and the event lists while the object waits, made ahead,
  // to be used; back in at their ends, as a behaviour constructed now would be.
  void LeaveSystems();
  void JoinSystems();

 private:
  template <class E>
  void Bind(void (Behavior::*method)(E*));

  std::map<std::string, HandlerFunction*> handlers;
  bool joined = true;  // in the LogicSystem list and the event lists
};

}  // namespace ZEK
