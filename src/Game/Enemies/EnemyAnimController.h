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
// SkeletonAnimComp it does nothing, without a behaviour it keeps its first
// animation. No JSON keys of its own; the inspector is "Remove Component".
//
// A controller describes its states as a table (StartAnimations): each state
// plays its entry's animation when entered and runs the controller's rules
// while current; the rules read the watched behaviour's state (WatchedState).
#include <string>
#include <vector>

#include "Engine/Logic/StateMachine.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineBehavior.h"
#include "Engine/SpineComponents/SpineSiblings.h"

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
  // One animation state: its id, the animation it plays and whether that loops.
  struct Animation {
    int id;
    const char* name;
    bool loop;
  };

  void TickMachine() override { machine.Update(); }

  // What Start does with a table: the setup pose and the listener, the machine built once
  // over the table (each state playing its animation, rules its update), begun in initial,
  // and the first pose at once. Nothing without a SkeletonAnimComp.
  void StartAnimations(const std::vector<Animation>& table, int initial, void (Self::*rules)()) {
    if (!animComp) return;
    animations = table;
    if (animComp->skeleton) animComp->skeleton->setToSetupPose();
    ListenToAnimation();
    if (machine.States().empty())
      for (const Animation& entry : animations)
        machine.AddState(entry.id, &EnemyAnimControllerOf::Play, rules, nullptr);
    machine.Begin(initial);
    animComp->Update();
  }
  // The current state of the watched behaviour's machine; -1 without a behaviour.
  int WatchedState() const { return behaviour ? behaviour->machine.CurrentId() : -1; }
  // The animation name of an entry; the skeleton's depends on its skin.
  virtual std::string NameOf(const Animation& entry) const { return entry.name; }

 private:
  // The enter of every state: its entry's animation on track 0 (a missing name plays nothing).
  void Play() {
    const auto* state = machine.Current();
    for (const Animation& entry : animations)
      if (state && entry.id == state->id) ZEK::PlaySpineAnimation(animComp, 0, NameOf(entry), entry.loop);
  }

  std::vector<Animation> animations;
};
