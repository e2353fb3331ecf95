/*
 * Routes engine events to a behaviour's virtual methods through a table keyed by event type name.
 * Construction fills the table and subscribes; the dispatcher then calls HandleEvent, which looks
 * up the event's dynamic type and runs the handler found. Leaving and rejoining change only the
 * registrations and keep the table, so rejoining allocates no handlers.
 */
#include "Engine/Logic/Behavior.h"

#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Logic/LogicSystem.h"

namespace ZEK {

template <class E>
void Behavior::Bind(void (Behavior::*method)(E*)) {
  // The key has to equal the name TypeInfo::OfEvent gives for the event, or HandleEvent finds
  // nothing. The map owns the handler until the destructor deletes it.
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

namespace {

// The six events in the order the constructor subscribes to them.
template <class F>
void ForEachEventType(F visit) {
  visit(TypeInfo::Of<OnCollisionStartedEvent>());
  visit(TypeInfo::Of<OnCollisionPersistedEvent>());
  visit(TypeInfo::Of<OnCollisionExitEvent>());
  visit(TypeInfo::Of<OnButtonClickEvent>());
  visit(TypeInfo::Of<OnButtonHooverEnterEvent>());
  visit(TypeInfo::Of<OnButtonHooverExitEvent>());
}

}  // namespace

Behavior::~Behavior() {
  // Unsubscribing comes first so that no event arrives while the handlers are being deleted.
  LeaveSystems();  // nothing to look for when it left them already
  for (auto& [type, handler] : handlers) delete handler;
  handlers.clear();
}

void Behavior::LeaveSystems() {
  if (!joined) return;
  joined = false;
  EventDispatcher* dispatcher = EventDispatcher::Get();
  ForEachEventType([&](const TypeInfo& type) { dispatcher->Unsubscribe(this, type); });
  LogicSystem::Get()->Remove(this);
}

void Behavior::JoinSystems() {
  // Subscribe does not test for duplicates, so joining twice without this check would deliver each
  // event twice.
  if (joined) return;
  joined = true;
  LogicSystem::Get()->Add(this);
  EventDispatcher* dispatcher = EventDispatcher::Get();
  ForEachEventType([&](const TypeInfo& type) { dispatcher->Subscribe(this, type); });
}

void Behavior::HandleEvent(Event* event) {
  if (!event) return;
  auto found = handlers.find(TypeInfo::OfEvent(*event).GetName());
  if (found != handlers.end()) found->second->Call(event);
}

}  // namespace ZEK
