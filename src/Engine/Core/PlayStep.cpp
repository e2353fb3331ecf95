/*
 * Behaviours get two separate passes, so by the time one's LateUpdate runs, the Update pass over
 * the enabled ones has already finished for this step.
 */
#include "Engine/Core/PlayStep.h"

#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/LogicSystem.h"
#include "Engine/Physics/PhysicsSystem.h"

namespace ZEK {

void RunPlayStep(bool playing, const std::function<bool()>& paused) {
  if (!playing) return;
  LogicSystem* logic = LogicSystem::Get();
  logic->ForEachBehavior([](Behavior* b) {
    if (b->enabled) b->Update();
  });
  logic->ForEachBehavior([](Behavior* b) { b->LateUpdate(); });
  if (paused && paused()) return;
  RunPhysicsStep();
}

}  // namespace ZEK
