/*
 * Chooses the fury's animation from the state its behaviour is in. Start registers the animations
 * and begins with the calm one; Follow compares the watched behaviour state with the rules of the
 * current animation and changes on a match. An attack that ends in kWait thus leads from the throw
 * to idle, and a following kApproach from idle to the walk.
 */
#include "Game/Enemies/FuriesAnimController.h"

namespace {

using Fury = FuriesBehavior;

// These ids are separate from the behaviour's State numbers: 3 is the throw here but kApproach
// there, so the rules below name behaviour states with Fury::.
enum AnimState { kIdle = 0, kCalm = 1, kThrow = 3, kDamaged = 4, kDeath = 5, kWalk = 6 };

}  // namespace

void FuriesAnimController::Start() {
  StartAnimations({{kThrow, "Fury_Feather_Attack", false},
                   {kDamaged, "Fury_Damaged", false},
                   {kDeath, "Fury_Death", false},
                   {kIdle, "Fury_Idle", true},
                   {kCalm, "Fury_Idle_NoCombat", true},
                   {kWalk, "Fury_Walk", true}},
                  kCalm, &FuriesAnimController::Follow);
}

// A behaviour state without a rule leaves the current animation in place. Death is reached only
// through kDamaged.
void FuriesAnimController::Follow() {
  const int watched = WatchedState();
  const auto rule = [&](int when, int then) {
    if (watched == when) machine.ChangeState(then);
  };
  switch (machine.CurrentId()) {
    case kThrow:
      rule(Fury::kHit, kDamaged);
      rule(Fury::kWait, kIdle);
      break;
    case kDamaged:
      rule(Fury::kDeath, kDeath);
      rule(Fury::kWait, kIdle);
      rule(Fury::kAttack, kThrow);
      break;
    case kIdle:
      rule(Fury::kHit, kDamaged);
      rule(Fury::kAttack, kThrow);
      rule(Fury::kApproach, kWalk);
      break;
    case kCalm:
      rule(Fury::kHit, kDamaged);
      rule(Fury::kHop, kWalk);
      rule(Fury::kAlert, kIdle);
      rule(Fury::kAttack, kThrow);
      break;
    case kWalk:
      rule(Fury::kHit, kDamaged);
      rule(Fury::kAlert, kIdle);
      rule(Fury::kPause, kCalm);
      rule(Fury::kAttack, kThrow);
      break;
    default:  // death: for good
      break;
  }
}
