/*
 * Turns the state of a ranged cyclops's behaviour into the animation to show. Start hands over the
 * table of states and begins in the calm one; from then on Follow runs as the update of the
 * current state and asks for the next.
 */
#include "Game/Enemies/CyclopsAnimController.h"

namespace {

using Cyclops = RangedCyclopsBehavior;

// These ids are separate from the behaviour's, so the rules write the latter with Cyclops::.
enum AnimState { kCalm = 0, kIdle = 1, kAttack = 3, kDamage = 4, kDeath = 5, kWalk = 6 };

}  // namespace

void CyclopsAnimController::Start() {
  StartAnimations({{kAttack, "Cyc_Attack", false},
                   {kDamage, "Cyc_Damage", false},
                   {kDeath, "Cyc_Death", false},
                   {kCalm, "Cyc_No_Agro_Idle", true},
                   {kIdle, "Cyc_Idle", true},
                   {kWalk, "Cyc_Walk", true}},
                  kCalm, &CyclopsAnimController::Follow);
}

void CyclopsAnimController::Follow() {
  const int watched = WatchedState();
  const auto rule = [&](int when, int then) {
    if (watched == when) machine.ChangeState(then);
  };
  switch (machine.CurrentId()) {
    case kAttack:
      rule(Cyclops::kWait, kIdle);
      rule(Cyclops::kHit, kDamage);
      break;
    // The only way into the death animation: the behaviour must be seen in kHit before its kDeath
    // has an effect.
    case kDamage:
      rule(Cyclops::kDeath, kDeath);
      rule(Cyclops::kWait, kIdle);
      rule(Cyclops::kRunAway, kWalk);
      break;
    case kCalm:
      rule(Cyclops::kAlert, kAttack);
      rule(Cyclops::kHit, kDamage);
      break;
    case kIdle:
      rule(Cyclops::kFollow, kWalk);
      rule(Cyclops::kWander, kWalk);
      rule(Cyclops::kHit, kDamage);
      break;
    case kWalk:
      rule(Cyclops::kAttack, kAttack);
      rule(Cyclops::kWander, kWalk);
      rule(Cyclops::kWait, kIdle);
      rule(Cyclops::kIdle, kCalm);
      rule(Cyclops::kHit, kDamage);
      break;
    default:  // death: for good
      break;
  }
}
