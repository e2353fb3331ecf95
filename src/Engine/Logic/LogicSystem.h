#pragma once
// Lists every live behaviour in construction order (not owned). Behaviours add
// and remove themselves; RemoveAll empties the list at a level change without
// deleting anything. Walk the list with ForEachBehavior: a behaviour created
// during the walk is visited in the same walk, one destroyed during it is
// skipped safely.
#include <functional>
#include <vector>

#include "Engine/IBase.h"

namespace ZEK {

class Behavior;

class LogicSystem : public IBase {
  ZEK_TYPE(LogicSystem, IBase)

 public:
  static LogicSystem* Get();

  // Empties the list; true.
  virtual bool Initialize();
  // The game's level-start hook, then OnLevelStart of every listed behaviour, in list order.
  void StartLevel();
  // Takes every behaviour off the list and off the collision events; deletes nothing.
  void RemoveAll();

  void ForEachBehavior(const std::function<void(Behavior*)>& visit);
  // The listed behaviours, in order.
  std::vector<Behavior*> GetBehaviors() const;
  bool Contains(const Behavior* behavior) const;

  // Called by Behavior's constructor and destructor only.
  void Add(Behavior* behavior);
  void Remove(Behavior* behavior);

 private:
  void Compact();

  std::vector<Behavior*> behaviors;
  int walkDepth = 0;
  bool hasHoles = false;
};

}  // namespace ZEK
