// The animation controllers follow their behaviour's state: each kind through a
// run of states with the animation it should show after each, the skeleton's
// skin and its strike, the satyr's mixes, and the freeze while paused.
#include "EnemyFixture.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Platform/Spine/AnimationStateData.h"
#include "Platform/Spine/SkeletonData.h"

namespace GameTest {
namespace {

struct Step {
  int state;              // the behaviour's state
  const char* animation;  // what shows after one frame
};

class Controllers : public EnemyFixture {
 protected:
  // The behaviour is held still (inactive), so only the test moves its state.
  template <class T>
  T* Held() {
    T* enemy = MakeEnemy<T>({0, 0, 1}, false);
    enemy->active = false;
    return enemy;
  }
  // Steps build on each other: the controller keeps its own animation state between them, so an
  // expected animation can depend on the step before. Checking first before any step lets a second
  // Walk carry on where an earlier one ended.
  template <class T>
  void Walk(T* enemy, const char* first, std::initializer_list<Step> steps) {
    EXPECT_EQ(PlayingAnimation(enemy->owner), first);
    for (const Step& step : steps) {
      // The state must be set before the frame runs, since the controller reacts to it during that
      // frame.
      enemy->machine.Begin(step.state);
      RunFrames();
      EXPECT_EQ(PlayingAnimation(enemy->owner), step.animation) << "after state " << step.state;
    }
  }
};

TEST_F(Controllers, TheSkeletonShowsItsSkinAndStrikesOnlyOnceTheBoneIsOut) {
  using S = SkeletonBehavior;
  S* skeleton = Held<S>();
  // The skin counts from 0 and the animation names from 1, so skin 3 shows as Skeleton4/Ske_04. It
  // is set before Start, which the test calls by hand.
  skeleton->skin = 3;
  skeleton->owner->GetComponent<SkeletonAnimController>()->Start();
  // struck is still false here, so kAttack leaves the walk running.
  Walk(skeleton, "Skeleton4/Ske_04_Idle",
       {{S::kWander, "Skeleton4/Ske_04_Walk"},
        {S::kAttack, "Skeleton4/Ske_04_Walk"},
        {S::kHit, "Skeleton4/Ske_04_Damaged"},
        {S::kFollow, "Skeleton4/Ske_04_Walk"}});
  // The same kAttack, again coming from the walk, now brings the strike.
  skeleton->struck = true;
  Walk(skeleton, "Skeleton4/Ske_04_Walk",
       {{S::kAttack, "Skeleton4/Ske_04_Attack"}, {S::kHit, "Skeleton4/Ske_04_Damaged"}});
  // The last two steps show that death is final: a later kWander does not bring the walk back.
  skeleton->summoning = true;
  Walk(skeleton, "Skeleton4/Ske_04_Damaged",
       {{S::kSummon, "Skeleton4/Ske_04_Drilling"},
        {S::kHit, "Skeleton4/Ske_04_Damaged"},
        {S::kDeath, "Skeleton4/Ske_04_Death"},
        {S::kWander, "Skeleton4/Ske_04_Death"}});
}

TEST_F(Controllers, TheSatyrRollsWithItsAttackAndMixesOutOfIt) {
  using S = SatyrBehavior;
  S* satyr = Held<S>();
  // kLaugh has no animation of its own after the walk, so the walk goes on.
  Walk(satyr, "Sat_Idle",
       {{S::kWander, "Sat_Walk"},
        {S::kLaugh, "Sat_Walk"},
        {S::kRoll, "Sat_Attack"},
        {S::kRecover, "Sat_Idle"},
        {S::kHit, "Sat_Damaged"},
        {S::kDeath, "Sat_Death"}});
  auto* figure = satyr->owner->GetComponent<ZEK::SkeletonAnimComp>();
  spine::SkeletonData* data = figure->spineData->skeletonData;
  // Reads the blend time from attack to walk out of the shared state data. The run above never
  // makes that change directly, so it would not reveal a wrong mix.
  EXPECT_FLOAT_EQ(
      figure->spineData->animationStateData->getMix(data->findAnimation("Sat_Attack"), data->findAnimation("Sat_Walk")),
      0.25f);
}

TEST_F(Controllers, TheCyclopsAndTheFuryFollowTheirTables) {
  using C = RangedCyclopsBehavior;
  // The kHit between kFollow and kRunAway matters: both show Cyc_Walk, so without it the walk
  // would already be playing and the kRunAway step would prove nothing.
  Walk(Held<C>(), "Cyc_No_Agro_Idle",
       {{C::kAlert, "Cyc_Attack"},
        {C::kWait, "Cyc_Idle"},
        {C::kFollow, "Cyc_Walk"},
        {C::kHit, "Cyc_Damage"},
        {C::kRunAway, "Cyc_Walk"},
        {C::kHit, "Cyc_Damage"},
        {C::kDeath, "Cyc_Death"}});
  using F = FuriesBehavior;
  // Fury_Idle_NoCombat shows only at the start; kAlert and kWait both bring the plain Fury_Idle.
  Walk(Held<F>(), "Fury_Idle_NoCombat",
       {{F::kHop, "Fury_Walk"},
        {F::kAlert, "Fury_Idle"},
        {F::kAttack, "Fury_Feather_Attack"},
        {F::kWait, "Fury_Idle"},
        {F::kHit, "Fury_Damaged"},
        {F::kDeath, "Fury_Death"}});
}

TEST_F(Controllers, PausingFreezesTheAnimationAndItsState) {
  using F = FuriesBehavior;
  F* fury = Held<F>();
  auto* figure = fury->owner->GetComponent<ZEK::SkeletonAnimComp>();
  ZEK::GameEditor::Get()->paused = true;
  // The behaviour changes state during the pause, and five frames give the controller ample chance
  // to follow it wrongly.
  fury->machine.Begin(F::kHop);
  RunFrames(5);
  EXPECT_EQ(figure->timeScale, 0.0f);
  EXPECT_EQ(PlayingAnimation(fury->owner), "Fury_Idle_NoCombat");
  // The machine still holds kHop, so one frame after the pause is enough to restore the time scale
  // and catch up with the walk.
  ZEK::GameEditor::Get()->paused = false;
  RunFrames();
  EXPECT_EQ(figure->timeScale, 1.0f);
  EXPECT_EQ(PlayingAnimation(fury->owner), "Fury_Walk");
}

}  // namespace
}  // namespace GameTest
