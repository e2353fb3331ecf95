/*
 * Keeps the ordered list of behaviours and lets callbacks change it while it is being walked. A
 * removal during a walk writes null instead of erasing, which keeps the indexes steady. The walk
 * depth tells nested walks from the outermost one, which closes the holes when it ends.
 */
#include "Engine/Logic/LogicSystem.h"

#include <algorithm>

#include "Engine/Core/GameHooks.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/SingletonRegistry.h"

namespace ZEK {

LogicSystem* LogicSystem::Get() { return RegistrySingleton<LogicSystem>(); }

bool LogicSystem::Initialize() {
  // Clearing here would move later additions below the walk's index. With three entries and index
  // 0 being visited, 1 and 2 become null, and a behaviour added now lands at 3 and is still
  // reached.
  if (walkDepth > 0) {
    std::fill(behaviors.begin(), behaviors.end(), nullptr);
    hasHoles = true;
  } else {
    behaviors.clear();
  }
  return true;
}

void LogicSystem::StartLevel() {
  // The hook runs before the walk, so behaviours it adds are started too.
  CallHook(GetGameHooks().levelStart);
  ForEachBehavior([](Behavior* behavior) { behavior->OnLevelStart(); });
}

void LogicSystem::RemoveAll() {
  EventDispatcher* dispatcher = EventDispatcher::Get();
  for (Behavior* behavior : GetBehaviors()) {
    dispatcher->Unsubscribe(behavior, TypeInfo::Of<OnCollisionStartedEvent>());
    dispatcher->Unsubscribe(behavior, TypeInfo::Of<OnCollisionPersistedEvent>());
    dispatcher->Unsubscribe(behavior, TypeInfo::Of<OnCollisionExitEvent>());
  }
  Initialize();
}

// Indexes afresh after every call: the visit may append (reached in this walk)
// or remove behaviours (left as holes until the outermost walk ends).
void LogicSystem::ForEachBehavior(const std::function<void(Behavior*)>& visit) {
  ++walkDepth;
  for (std::size_t i = 0; i < behaviors.size(); ++i) {
    if (Behavior* behavior = behaviors[i]) visit(behavior);
  }
  // An inner walk must leave the holes, because the outer one still holds an index into the list.
  if (--walkDepth == 0 && hasHoles) Compact();
}

std::vector<Behavior*> LogicSystem::GetBehaviors() const {
  std::vector<Behavior*> live;
  for (Behavior* behavior : behaviors)
    if (behavior) live.push_back(behavior);
  return live;
}

bool LogicSystem::Contains(const Behavior* behavior) const {
  // Without the null test, a null argument would match a hole.
  return behavior && std::find(behaviors.begin(), behaviors.end(), behavior) != behaviors.end();
}

void LogicSystem::Add(Behavior* behavior) { behaviors.push_back(behavior); }

void LogicSystem::Remove(Behavior* behavior) {
  if (!behavior) return;
  if (walkDepth > 0) {
    std::replace(behaviors.begin(), behaviors.end(), behavior, static_cast<Behavior*>(nullptr));
    hasHoles = true;
  } else {
    std::erase(behaviors, behavior);
  }
}

void LogicSystem::Compact() {
  std::erase(behaviors, nullptr);
  hasHoles = false;
}

}  // namespace ZEK
