#include "Engine/Logic/Behavior.h"

#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/LogicSystem.h"

namespace ZEK {

template <class E>
void Behavior::Bind(void (Behavior::*method)(E*)) {
  handlers[TypeInfo::Of<E>().GetName()] = new MemberFunctionHandler<Behavior, E>(this, method);
  EventDispatcher::Get()->Subscribe(this, TypeInfo::Of<E>());
}

Behavior::Behavior() {
  LogicSystem::Get()->Add(this);
  Bind(&Behavior::OnCollisionStarted);
  Bind(&Behavior::OnCollisionPersisted);
  Bind(&Behavior::OnCollisionExit);
  Bind(&Behavior::OnButtonClick);
  Bind(&Behavior::OnButtonHooverEnter);
  Bind(&Behavior::OnButtonHooverExit);
}

Behavior::~Behavior() {
  EventDispatcher* dispatcher = EventDispatcher::Get();
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnCollisionStartedEvent>());
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnCollisionPersistedEvent>());
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnCollisionExitEvent>());
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnButtonClickEvent>());
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnButtonHooverEnterEvent>());
  dispatcher->Unsubscribe(this, TypeInfo::Of<OnButtonHooverExitEvent>());
  LogicSystem::Get()->Remove(this);
  for (auto& [type, handler] : handlers) delete handler;
  handlers.clear();
}

void Behavior::HandleEvent(Event* event) {
  if (!event) return;
  auto found = handlers.find(TypeInfo::OfEvent(*event).GetName());
  if (found != handlers.end()) found->second->Call(event);
}

}  // namespace ZEK
