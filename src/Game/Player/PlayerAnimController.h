#pragma once
// Drives the player's Spine skeleton from the PlayerController's state: seven
// animation states (idle, dodge, run, attack, crossbow, hurt, block) whose
// enters play the carried weapon's animation on track 0 and whose updates pick
// the next state from the player's flags and this frame's input. It changes
// nothing of the player but the two one-shot flags it has shown (the special
// attack and the blocking flag). While the game is paused the skeleton's time
// scale is 0 and nothing changes.
//
// Its siblings (SkeletonAnimComp, PlayerController) are the own object's and
// are found at Initialize; it listens to the animation state (ignoring what it
// hears) and takes the listener back at Shutdown. A missing animation leaves
// the current one playing. A skeleton that is not built yet when this starts
// (the component placed before its SkeletonAnimComp) is set up at the first
// frame it is there; without a SkeletonAnimComp (one console line) or a
// PlayerController only the states change, or nothing does.
#include <string>

#include "Engine/Logic/StateMachine.h"
#include "Engine/SpineComponents/SpineBehavior.h"

class PlayerController;

class PlayerAnimController : public ZEK::SpineBehavior {
  ZEK_TYPE(PlayerAnimController, ZEK::Behavior)

 public:
  enum State { kIdle = 0, kDodge = 1, kRun = 2, kAttack = 3, kCrossbow = 4, kHurt = 5, kBlock = 6 };

  PlayerAnimController();

  // The own SkeletonAnimComp (the base's animComp) and PlayerController.
  void Initialize() override;
  // Setup pose, the mix durations, the listener; then the machine enters idle and the
  // first pose is applied at once.
  void Start() override;
  void Update() override;

  // The name of the animation on track 0, or "" without one.
  std::string CurrentAnimation() const;

  PlayerController* player = nullptr;
  ZEK::StateMachine<PlayerAnimController> machine;
  int rememberedComboStep = 0;  // the player's combo step at the end of the previous tick
  bool comboChanged = true;     // the combo step differed from the remembered one

 private:
  // Setup pose, mixes and listener once the skeleton exists; false while it does not.
  bool SetUpSkeleton();
  void Play(const std::string& name, bool loop);
  // Plays name unless it is already on track 0.
  void Ensure(const std::string& name, bool loop);
  // Plays the carried weapon's entry of {sword, flail, shield}.
  void PlayForWeapon(const char* const (&names)[3], bool loop);

  void IdleEnter();
  void DodgeEnter();
  void RunEnter();
  void AttackEnter();
  void CrossbowEnter();
  void HurtEnter();
  void BlockEnter();
  void IdleUpdate();
  void DodgeUpdate();
  void RunUpdate();
  void AttackUpdate();
  void PlayStrike();
  void CrossbowUpdate();
  void HurtUpdate();
  void BlockUpdate();

  bool skeletonReady = false;
};
