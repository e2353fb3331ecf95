/*
 * Chooses the skeleton's animation from its behaviour's state and from two of its flags, struck
 * and summoning. Start registers the table with Follow as the rule function, and NameOf turns each
 * short kind into the full name for the skeleton's skin. The flags delay a switch until the
 * behaviour really strikes or summons, not just when it enters the state.
 */
#include "Game/Enemies/SkeletonAnimController.h"

#include "Platform/Random.h"

namespace {

using Skeleton = SkeletonBehavior;

// Animation states; the names are the skin-0 kinds, completed by NameOf.
enum AnimState { kAttack = 0, kDamaged = 1, kDeath = 2, kDrilling = 3, kIdle = 4, kWalk = 5 };

}  // namespace

void SkeletonAnimController::Start() {
  StartAnimations({{kAttack, "Attack", false},
                   {kDamaged, "Damaged", false},
                   {kDeath, "Death", false},
                   {kDrilling, "Drilling", true},
                   {kIdle, "Idle", true},
                   {kWalk, "Walk", true}},
                  kIdle, &SkeletonAnimController::Follow);
}

std::string SkeletonAnimController::NameOf(const Animation& entry) const {
  // Skin 2 makes the number 3, so "Walk" becomes "Skeleton3/Ske_03_Walk". Without a behaviour skin
  // 0 is used.
  const std::string number = std::to_string((behaviour ? behaviour->skin : 0) + 1);
  return "Skeleton" + number + "/Ske_0" + number + "_" + entry.name;
}

void SkeletonAnimController::Follow() {
  const int watched = WatchedState();
  const bool struck = behaviour && behaviour->struck;
  const bool summoning = behaviour && behaviour->summoning;
  const auto rule = [&](int when, int then) {
    if (watched == when) machine.ChangeState(then);
  };
  switch (machine.CurrentId()) {
    case kAttack:
      rule(Skeleton::kIdle, kIdle);
      rule(Skeleton::kWait, kIdle);
      rule(Skeleton::kFollow, kWalk);
      rule(Skeleton::kWander, kWalk);
      rule(Skeleton::kHit, kDamaged);
      break;
    case kDamaged:
      rule(Skeleton::kDeath, kDeath);
      rule(Skeleton::kFollow, kWalk);
      // The summoning state begins with a walk away from the player; the drilling comes once the
      // flag is set, here or by the rule under kWalk.
      rule(Skeleton::kSummon, summoning ? kDrilling : kWalk);
      break;
    case kDrilling:
      rule(Skeleton::kWander, kWalk);
      rule(Skeleton::kFollow, kWalk);
      rule(Skeleton::kHit, kDamaged);
      break;
    case kIdle:
      rule(Skeleton::kWander, kWalk);
      rule(Skeleton::kFollow, kWalk);
      if (struck) rule(Skeleton::kAttack, kAttack);
      rule(Skeleton::kHit, kDamaged);
      break;
    case kWalk:
      // An even draw shows the drilling, an odd one the idle. Neither state has a rule for the
      // behaviour's kIdle, so the choice stands until the behaviour moves on.
      if (watched == Skeleton::kIdle) machine.ChangeState(ZEK::Random15() % 2 == 0 ? kDrilling : kIdle);
      rule(Skeleton::kWait, kIdle);
      if (struck) rule(Skeleton::kAttack, kAttack);
      rule(Skeleton::kHit, kDamaged);
      if (summoning) rule(Skeleton::kSummon, kDrilling);
      break;
    default:  // death: for good
      break;
  }
}
