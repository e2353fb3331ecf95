#pragma once
// What the five enemy animation controllers share. Each watches the current
// state of its enemy's behaviour machine and plays the matching Spine
// animation on track 0 of the own SkeletonAnimComp (the base's animComp): an
// animation state's enter plays one animation (a name the skeleton lacks plays
// nothing), its update requests another state by the behaviour's state; the
// behaviours never call the controllers. While the game is paused the
// skeleton's time scale is 0 and the machine does not tick.
//
// A controller finds its siblings and its behaviour (the own object's, by
// exact type name) at Initialize, listens to its animation state (ignoring
// what it hears) and takes the listener back at Shutdown; without a
// SkeletonAnimComp or a behaviour it does nothing. No JSON keys of its own;
// the inspector is "Remove Component".
#include "Engine/Logic/StateMachine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SpineBehavior.h"

class EnemyAnimController : public ZEK::SpineBehavior {
 public:
  // Paused: time scale 0. Otherwise time scale 1 and one tick of the animation machine.
  void Update() override;

 protected:
  // One tick of the controller's animation machine.
  virtual void TickMachine() = 0;
};

// The controller of Self, watching the behaviour class Watched.
template <class Self, class Watched>
class EnemyAnimControllerOf : public EnemyAnimController {
 public:
  void Initialize() override {
    SpineBehavior::Initialize();
    behaviour = owner ? owner->GetComponent<Watched>() : nullptr;
  }

  Watched* behaviour = nullptr;
  // The animation states, in the order of the controller's table; Self's constructor owns it.
  ZEK::StateMachine<Self> machine;

 protected:
  void TickMachine() override { machine.Update(); }
};
