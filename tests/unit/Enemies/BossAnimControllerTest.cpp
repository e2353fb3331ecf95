// The boss's animation controller on the committed minotaur skeleton: which
// animation each boss state brings, from which animation state, what the hit
// leaves alone, and the pause that freezes the skeleton.
#include "BossFixture.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/BossAnimController.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/AnimationState.h"

namespace GameTest {
namespace {

using B = BossBehavior;

class BossAnimation : public BossFixture {
 protected:
  // A boss object with the minotaur skeleton whose behaviour machine only holds the state
  // ids, so a test moves it to any state without the states' own work.
  void SetUp() override {
    BossFixture::SetUp();
    ZEK::RegisterAssetImporters();
    ZEK::ResourceManager::Get()->Load(".\\data\\Spine\\Minotaur.anim", true);
    ZEK::GameObject* object = MakeObject("Boss", {}, {kScale, kScale});
    auto* animation = object->AddComponent<ZEK::SkeletonAnimComp>();
    animation->SkelAnimName = "Minotaur.anim";
    animation->Initialize();
    animation->Start();
    Add<ZEK::SkeletonRenderable>(object);
    boss = Add<BossBehavior>(object);
    boss->machine = ZEK::StateMachine<BossBehavior>(boss);
    for (int id : {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 12, 13}) boss->machine.AddState(id, nullptr, nullptr, nullptr);
    boss->machine.Begin(B::kIdle);
    controller = Add<BossAnimController>(object);
    anim = animation;
  }

  // Moves the boss to state, then one tick of the controller.
  void Show(int state) {
    boss->machine.ChangeState(state);
    boss->machine.Update();
    controller->Update();
  }

  std::string Playing() const {
    spine::TrackEntry* entry = anim->animationState ? anim->animationState->getCurrent(0) : nullptr;
    return entry && entry->getAnimation() ? entry->getAnimation()->getName() : "";
  }
  bool Looping() const { return anim->animationState->getCurrent(0)->getLoop(); }

  BossBehavior* boss = nullptr;
  BossAnimController* controller = nullptr;
  ZEK::SkeletonAnimComp* anim = nullptr;
};

TEST_F(BossAnimation, ItStartsInIdleAndTheIntroShowsTheWalk) {
  ASSERT_NE(anim->skeleton, nullptr) << "the minotaur skeleton loads";
  EXPECT_EQ(controller->machine.CurrentId(), 0);
  EXPECT_EQ(Playing(), "Mino_Idle");
  Show(B::kIntro);
  EXPECT_EQ(Playing(), "Mino_Walk");
}

// One fight's course through the table: each step names the boss state and the animation
// it brings from the animation state the previous step left.
TEST_F(BossAnimation, EachBossStateBringsItsAnimation) {
  struct Step {
    int state;
    const char* animation;
  };
  const Step steps[] = {
      {B::kIntro, "Mino_Walk"},
      {B::kDecide, "Mino_Idle"},
      {B::kWindUp, "Mino_Start"},
      {B::kCharge, "Mino_Charge"},
      {B::kChargeEnd, "Mino_End"},
      {B::kIdle, "Mino_Idle"},
      {B::kStrike, "Mino_Ranged_Attack"},
      {B::kDecide, "Mino_Idle"},
      {B::kMelee, "Mino_Attack"},
      {B::kChase, "Mino_Walk"},
      {B::kLeap, "Mino_AOE"},
      {B::kDecide, "Mino_Idle"},
      {B::kHit, "Mino_Idle"},
      {B::kWindUp, "Mino_Start"},
      {B::kLeap, "Mino_AOE"},
      {B::kChase, "Mino_Walk"},
      {B::kDeath, "Mino_Death"},
  };
  for (const Step& step : steps) {
    Show(step.state);
    EXPECT_EQ(Playing(), step.animation) << "boss state " << step.state;
    EXPECT_EQ(Looping(), step.state != B::kDeath) << "boss state " << step.state;
  }
}

TEST_F(BossAnimation, TheHitAndAnUnlistedStateKeepTheAnimationRunning) {
  Show(B::kChase);
  spine::TrackEntry* walking = anim->animationState->getCurrent(0);
  Show(B::kHit);
  EXPECT_EQ(anim->animationState->getCurrent(0), walking) << "not restarted either";
  Show(B::kChase);
  EXPECT_EQ(anim->animationState->getCurrent(0), walking) << "the same state is not played again";
  Show(B::kIdle);
  EXPECT_EQ(Playing(), "Mino_Walk") << "the walk has no rule for idle";
}

TEST_F(BossAnimation, PausingFreezesTheSkeletonAndHoldsTheState) {
  ZEK::GameEditor::Get()->paused = true;
  Show(B::kChase);
  EXPECT_EQ(anim->timeScale, 0.0f);
  EXPECT_EQ(Playing(), "Mino_Idle");
  ZEK::GameEditor::Get()->paused = false;
  controller->Update();
  EXPECT_EQ(anim->timeScale, 1.0f);
  EXPECT_EQ(Playing(), "Mino_Walk");
}

TEST_F(BossAnimation, WithoutASkeletonTheControllerDoesNothing) {
  ZEK::GameObject* bare = MakeObject("Bare");
  Add<BossBehavior>(bare);
  auto* idle = Add<BossAnimController>(bare);
  idle->Update();
  EXPECT_EQ(idle->machine.CurrentId(), -1);
}

}  // namespace
}  // namespace GameTest
