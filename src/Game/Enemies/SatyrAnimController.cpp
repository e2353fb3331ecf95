/*
 * Picks the satyr's animation from the state its behaviour is in. Start hands over the table of
 * animations with Follow as the rule function; Follow compares the watched behaviour state with
 * the rules of the animation state it is in and switches on a match. A behaviour state without a
 * rule there leaves the animation as it is.
 */
#include "Game/Enemies/SatyrAnimController.h"

namespace {

using Satyr = SatyrBehavior;

// Animation states; the two walks play the same animation, so switching restarts it.
enum AnimState { kWalkAgain = 0, kIdle = 1, kRoll = 2, kDamaged = 3, kDeath = 4, kWalk = 5 };

}  // namespace

void SatyrAnimController::Start() {
  if (animComp)
    for (const char* to : {"Sat_Idle", "Sat_No_Agro", "Sat_Walk"}) animComp->SetMix("Sat_Attack", to, 0.25f);
  StartAnimations({{kRoll, "Sat_Attack", true},
                   {kDamaged, "Sat_Damaged", true},
                   {kDeath, "Sat_Death", false},
                   {kIdle, "Sat_Idle", true},
                   {kWalk, "Sat_Walk", true},
                   {kWalkAgain, "Sat_Walk", true}},
                  kIdle, &SatyrAnimController::Follow);
}

void SatyrAnimController::Follow() {
  const int watched = WatchedState();
  const auto rule = [&](int when, int then) {
    if (watched == when) machine.ChangeState(then);
  };
  switch (machine.CurrentId()) {
    case kRoll:
      rule(Satyr::kRecover, kIdle);
      rule(Satyr::kDeath, kDeath);
      break;
    case kDamaged:
      rule(Satyr::kIdle, kIdle);
      rule(Satyr::kRecover, kIdle);
      rule(Satyr::kRoll, kRoll);
      rule(Satyr::kDeath, kDeath);
      break;
    case kIdle:
      // Only idle needs this rule on top of the shared ones: a satyr already in either walk keeps
      // it when the behaviour starts to approach.
      rule(Satyr::kApproach, kWalk);
      [[fallthrough]];
    case kWalk:
    case kWalkAgain:
      rule(Satyr::kRoll, kRoll);
      rule(Satyr::kHit, kDamaged);
      rule(Satyr::kWander, kWalk);
      rule(Satyr::kLaugh, kWalkAgain);
      rule(Satyr::kDeath, kDeath);
      break;
    default:  // death: for good
      break;
  }
}
