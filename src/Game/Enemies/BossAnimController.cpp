/*
 * Shows the boss's behaviour as Spine animations by running a second state machine that follows
 * the boss's own. On each unpaused tick the current animation state's rules are compared with the
 * boss's state id, and a match requests another animation state, whose entry plays its clip. All
 * states share the same enter and update methods, so the tables alone hold what differs between
 * them.
 */
#include "Game/Enemies/BossAnimController.h"

#include <span>

#include "Engine/Editor/GameEditor.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineSiblings.h"

namespace {

using B = BossBehavior;

// When the boss is in state `when`, show animation state `show`.
struct Rule {
  int when;
  // An id from kStates, not a boss state: the numbers often agree, but kIntro leads to 3, the
  // walk.
  int show;
};

struct AnimationState {
  int id;
  const char* animation;
  bool loop;
  std::span<const Rule> rules;
};

// A boss state without a rule leaves the current animation running: nothing here matches kIdle, so
// the charge would play on until, say, kDecide brings 2.
constexpr Rule kChargeRules[] = {{B::kChase, 3}, {B::kDecide, 2}, {B::kChargeEnd, 9}, {B::kDeath, 12}};
constexpr Rule kDecideRules[] = {{B::kChase, 3},  {B::kCharge, 10}, {B::kLeap, 6},  {B::kStrike, 5},
                                 {B::kWindUp, 8}, {B::kMelee, 7},   {B::kDeath, 12}};
constexpr Rule kLeapRules[] = {{B::kChase, 3}, {B::kDecide, 2}, {B::kLeap, 6}, {B::kDeath, 12}};
constexpr Rule kWindUpRules[] = {{B::kChase, 3}, {B::kCharge, 10}, {B::kLeap, 6}, {B::kDeath, 12}};
constexpr Rule kChargeEndRules[] = {{B::kChase, 3}, {B::kIdle, 0}, {B::kCharge, 10}, {B::kLeap, 6}, {B::kDeath, 12}};
constexpr Rule kIdleRules[] = {{B::kIntro, 3}, {B::kDecide, 2}, {B::kWindUp, 8},
                               {B::kChase, 3}, {B::kStrike, 5}, {B::kLeap, 6}};
// The walk's rules, which the strike, the death and the melee share.
constexpr Rule kWalkRules[] = {{B::kChase, 3},  {B::kDecide, 2}, {B::kCharge, 10}, {B::kLeap, 6},
                               {B::kStrike, 5}, {B::kMelee, 7},  {B::kWindUp, 8},  {B::kDeath, 12}};

constexpr int kInitialState = 0;

// In the order the states are added.
constexpr AnimationState kStates[] = {
    {10, "Mino_Charge", true, kChargeRules}, {5, "Mino_Ranged_Attack", true, kWalkRules},
    {2, "Mino_Idle", true, kDecideRules},    {6, "Mino_AOE", true, kLeapRules},
    {8, "Mino_Start", true, kWindUpRules},   {9, "Mino_End", true, kChargeEndRules},
    {12, "Mino_Death", false, kWalkRules},   {0, "Mino_Idle", true, kIdleRules},
    {3, "Mino_Walk", true, kWalkRules},      {7, "Mino_Attack", true, kWalkRules},
};

// Gives null for an id that has no row, which both callers take as nothing to do.
const AnimationState* Find(int id) {
  for (const AnimationState& state : kStates)
    if (state.id == id) return &state;
  return nullptr;
}

}  // namespace

void BossAnimController::Start() {
  if (!animComp || !behaviour) return;
  if (animComp->skeleton) animComp->skeleton->setToSetupPose();
  ListenToAnimation();
  // A fresh machine, so a second Start does not add the states on top of the old ones.
  machine = ZEK::StateMachine<BossAnimController>(this);
  for (const AnimationState& state : kStates)
    machine.AddState(state.id, &BossAnimController::PlayCurrent, &BossAnimController::FollowBoss, nullptr);
  machine.Begin(kInitialState);
  animComp->Update();
}

void BossAnimController::Update() {
  if (!animComp || !behaviour) return;
  if (ZEK::GameEditor::Get()->paused) {
    animComp->timeScale = 0.0f;
    // Returning before the tick also keeps the animation state from changing during a pause.
    return;
  }
  animComp->timeScale = 1.0f;
  TickMachine();
}

void BossAnimController::PlayCurrent() {
  if (const AnimationState* state = Find(machine.CurrentId()))
    ZEK::PlaySpineAnimation(animComp, 0, state->animation, state->loop);
}

// Rules run in order; when several match, the last request counts.
void BossAnimController::FollowBoss() {
  const AnimationState* state = Find(machine.CurrentId());
  if (!state) return;
  // Read once, so all rules are tested against the same boss state: in state 2 with the boss in
  // kMelee, only the rule for 7 matches.
  const int bossState = behaviour->machine.CurrentId();
  for (const Rule& rule : state->rules)
    if (rule.when == bossState) machine.ChangeState(rule.show);
}
