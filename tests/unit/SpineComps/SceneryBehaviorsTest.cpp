/*
 * Runs the character controller, the backdrop and the flame icon against skeletons loaded from
 * descriptors and judges them by what ends up on the animation tracks. A test imports a
 * descriptor, builds an object, adds the behaviour and starts everything; it then writes straight
 * into the global input state and steps frames by hand. The start has to come before the checks,
 * because it is what creates the animation state. Input outlives the objects, so it is wiped
 * around each test.
 */
#include <cstring>

#include "Engine/Core/Input.h"
#include "Engine/SpineComponents/AnimatedBG.h"
#include "Engine/SpineComponents/EvrinAnimation.h"
#include "Engine/SpineComponents/SpineBoyController.h"
#include "Platform/Random.h"
#include "Platform/Spine/Animation.h"
#include "Platform/Spine/Bone.h"
#include "SpineCompsFixture.h"

namespace SpineCompsTest {
namespace {

using ZEK::SpineBoyController;

// An empty track gives an empty string, so an expectation on it fails with a readable difference
// instead of reading through null. The component must already have an animation state; that
// pointer is not checked.
std::string Playing(ZEK::SkeletonAnimComp* anim, int track) {
  spine::TrackEntry* entry = anim->animationState->getCurrent(static_cast<std::size_t>(track));
  return entry ? entry->getAnimation()->getName() : "";
}

class SceneryTest : public SpineCompsTest {
 protected:
  void SetUp() override {
    SpineCompsTest::SetUp();
    ClearInput();
  }
  // Input is one shared object, so a key left down here would steer the next test. The base class
  // is torn down last, mirroring SetUp.
  void TearDown() override {
    ClearInput();
    SpineCompsTest::TearDown();
  }
  static void ClearInput() {
    ZEK::Input* input = ZEK::Input::Get();
    std::memset(input->keys, 0, sizeof input->keys);
    std::memset(input->mouseButtons, 0, sizeof input->mouseButtons);
    input->cursorX = input->cursorY = 0;
  }

  // One frame of play: behaviours, then the animation.
  static void Frame(SpineBoyController* boy, ZEK::SkeletonAnimComp* anim, float dt = 1.0f / 60) {
    // Updating the behaviour first lets an animation it starts be applied in the same frame. It
    // also means that an end-of-animation callback, raised by the second call, changes the state
    // after the keys were read for this frame.
    boy->Update();
    anim->UpdateAnimation(dt);
  }

  // The sample character with its controller after the space started.
  SpineBoyController* MakeBoy(ZEK::GameObject*& object) {
    // The import has to come before StartAll, which looks the descriptor up but does not load it.
    // The object goes back through the reference because the tests also need its animation
    // component.
    ImportDescriptor("Sample_char.anim");
    object = MakeObject("Sample_char.anim");
    Add<ZEK::SkeletonRenderable>(object);
    auto* boy = Add<SpineBoyController>(object);
    StartAll(object);
    return boy;
  }
};

TEST_F(SceneryTest, SpineBoyIdlesRunsWithItsMixesAndReturns) {
  ZEK::GameObject* object = nullptr;
  SpineBoyController* boy = MakeBoy(object);
  ZEK::SkeletonAnimComp* anim = Anim(object);
  EXPECT_EQ(Playing(anim, 0), "idle");
  ZEK::Input::Get()->keys['D'] = 1;
  Frame(boy, anim);
  EXPECT_EQ(boy->movement.CurrentId(), SpineBoyController::kRun);
  EXPECT_EQ(Playing(anim, 0), "run");
  EXPECT_FLOAT_EQ(anim->animationState->getCurrent(0)->getMixDuration(), 0.25f);
  ZEK::Input::Get()->keys['D'] = 0;
  Frame(boy, anim);
  EXPECT_EQ(Playing(anim, 0), "idle");
  EXPECT_FLOAT_EQ(anim->animationState->getCurrent(0)->getMixDuration(), 0.5f);
}

// The listener wiring: the end of "jump" returns to idle even while 'A' is held.
TEST_F(SceneryTest, SpineBoyJumpsFromIdleAndLandsThroughTheListener) {
  ZEK::GameObject* object = nullptr;
  SpineBoyController* boy = MakeBoy(object);
  ZEK::SkeletonAnimComp* anim = Anim(object);
  ZEK::Input* input = ZEK::Input::Get();
  // Both keys go down in one frame, and from idle the jump wins over the run. Here 2 marks the
  // frame of the press and 1 a key that is still held.
  input->keys['A'] = 2;
  input->keys[32] = 2;
  Frame(boy, anim);
  EXPECT_EQ(boy->movement.CurrentId(), SpineBoyController::kJump);
  EXPECT_EQ(Playing(anim, 0), "jump");
  input->keys['A'] = 1;
  input->keys[32] = 1;
  const float duration = anim->FindAnimation("jump")->getDuration();
  // The limit of the clip's length plus 0.1 s keeps a listener that never fires from hanging the
  // test; the assertion below then reports it.
  for (float t = 0; t < duration + 0.1f && boy->movement.CurrentId() == SpineBoyController::kJump; t += 1.0f / 60) {
    Frame(boy, anim);
  }
  ASSERT_EQ(boy->movement.CurrentId(), SpineBoyController::kIdle);
  EXPECT_EQ(Playing(anim, 0), "idle");
  // The callback came after the controller had read the keys, so idle lasts until this frame,
  // where the held 'A' starts a run.
  Frame(boy, anim);
  EXPECT_EQ(boy->movement.CurrentId(), SpineBoyController::kRun);
  input->keys[32] = 2;  // running has no jump
  Frame(boy, anim);
  EXPECT_EQ(boy->movement.CurrentId(), SpineBoyController::kRun);
}

TEST_F(SceneryTest, SpineBoyAimsOnTrackOneWithTheCrosshairAtTheCursor) {
  ZEK::GameObject* object = nullptr;
  SpineBoyController* boy = MakeBoy(object);
  ZEK::SkeletonAnimComp* anim = Anim(object);
  ZEK::Input* input = ZEK::Input::Get();
  input->mouseButtons[1] = 2;
  Frame(boy, anim);
  EXPECT_EQ(Playing(anim, 1), "aim");
  EXPECT_FLOAT_EQ(anim->animationState->getCurrent(1)->getAlpha(), 1.0f);
  input->mouseButtons[1] = 1;
  input->cursorX = 100;
  input->cursorY = 50;
  Frame(boy, anim);
  // The crosshair's parent is the root, placed at the skeleton position (0, -0.5).
  spine::Bone* crosshair = anim->skeleton->findBone("crosshair");
  // Bone coordinates are relative to the parent, so the cursor height of 50 becomes 50 - (-0.5) =
  // 50.5, while x stays 100 - 0.
  EXPECT_NEAR(crosshair->getX(), 100.0f, 1e-3f);
  EXPECT_NEAR(crosshair->getY(), 50.5f, 1e-3f);
  input->mouseButtons[1] = 0;
  Frame(boy, anim);
  EXPECT_EQ(anim->animationState->getCurrent(1), nullptr);
  EXPECT_EQ(Playing(anim, 0), "idle");
  input->keys['L'] = 2;  // "aim" over the movement animation until the next state change
  Frame(boy, anim);
  EXPECT_EQ(Playing(anim, 0), "aim");
}

TEST_F(SceneryTest, SpineBoyWithoutASkeletonIsInert) {
  ZEK::GameObject* object = MakeObject("Missing.anim");
  auto* boy = Add<SpineBoyController>(object);
  StartAll(object);
  ZEK::Input::Get()->keys['D'] = 1;
  ZEK::Input::Get()->keys['L'] = 2;
  ZEK::Input::Get()->mouseButtons[1] = 2;
  boy->Update();
  boy->Update();
  // Keys still drive the movement state with no skeleton; only the animation side has nothing to
  // act on.
  EXPECT_EQ(boy->movement.CurrentId(), SpineBoyController::kRun);
}

TEST_F(SceneryTest, AnimatedBGLoopsItsAnimationAtLevelStart) {
  ImportDescriptor("Backdrop.anim");
  ZEK::GameObject* object = MakeObject("Backdrop.anim");
  auto* bg = Add<ZEK::AnimatedBG>(object);
  StartAll(object);
  bg->OnLevelStart();
  EXPECT_EQ(Playing(Anim(object), 0), "animation");
  EXPECT_TRUE(Anim(object)->animationState->getCurrent(0)->getLoop());
  bg->Update();
}

// A behaviour that listened must not be called once it is gone (ASan catches the call).
TEST_F(SceneryTest, RemovedListenerIsNeverCalledAgain) {
  const std::pair<const char*, int> cases[] = {{"Backdrop.anim", 0}, {"Evrin_flame.anim", 1}, {"Sample_char.anim", 2}};
  for (const auto& [descriptor, kind] : cases) {
    ImportDescriptor(descriptor);
    ZEK::GameObject* object = MakeObject(descriptor);
    ZEK::Behavior* behavior = nullptr;
    if (kind == 0) behavior = Add<ZEK::AnimatedBG>(object);
    if (kind == 1) behavior = Add<ZEK::EvrinAnimation>(object);
    if (kind == 2) behavior = Add<SpineBoyController>(object);
    StartAll(object);
    behavior->OnLevelStart();
    object->RemoveComponent(behavior);
    ZEK::SkeletonAnimComp* anim = Anim(object);
    // Replacing the current entry, playing 120 steps of 0.1 s (12 s in all) and clearing the track
    // give the state several occasions to notify its listeners, such as interrupt, start and end.
    anim->animationState->setAnimation(0, anim->spineData->skeletonData->getAnimations().front(), false);
    for (int i = 0; i < 120; ++i) anim->UpdateAnimation(0.1f);
    anim->animationState->clearTrack(0);
  }
}

TEST_F(SceneryTest, FlamePlaysAtItsOwnSpeedTintedRed) {
  ImportDescriptor("Evrin_flame.anim");
  // The generator repeats its sequence for a seed, so the first draw is taken here and the seed
  // set again for the behaviour to draw the same number. An extra draw before OnLevelStart would
  // break the comparison.
  ZEK::SeedRandom15(7);
  const int expected = ZEK::Random15();
  ZEK::SeedRandom15(7);
  ZEK::GameObject* object = MakeObject("Evrin_flame.anim");
  auto* drawer = Add<ZEK::SkeletonRenderable>(object);
  auto* flame = Add<ZEK::EvrinAnimation>(object);
  StartAll(object);
  flame->OnLevelStart();
  ASSERT_EQ(Playing(Anim(object), 0), "Flame");
  EXPECT_FLOAT_EQ(Anim(object)->animationState->getCurrent(0)->getTimeScale(),
                  ZEK::EvrinAnimation::FlameSpeed(expected));
  EXPECT_FLOAT_EQ(drawer->tint[0], 1.0f);
  EXPECT_FLOAT_EQ(drawer->tint[1], 0.0f);
  EXPECT_FLOAT_EQ(drawer->tint[2], 0.0f);
  // A second icon draws its own speed.
  const int next = [] {
    ZEK::SeedRandom15(7);
    ZEK::Random15();
    return ZEK::Random15();
  }();
  ZEK::SeedRandom15(7);
  // Throwing away the first draw leaves the second icon the value held in next.
  ZEK::Random15();
  ZEK::GameObject* other = MakeObject("Evrin_flame.anim");
  auto* second = Add<ZEK::EvrinAnimation>(other);
  StartAll(other);
  second->OnLevelStart();
  EXPECT_FLOAT_EQ(Anim(other)->animationState->getCurrent(0)->getTimeScale(), ZEK::EvrinAnimation::FlameSpeed(next));
  // 0 and 32767 are the ends of a 15-bit draw, which pins the speed at 0.5 and 1.6 there.
  EXPECT_FLOAT_EQ(ZEK::EvrinAnimation::FlameSpeed(0), 0.5f);
  EXPECT_FLOAT_EQ(ZEK::EvrinAnimation::FlameSpeed(32767), 1.6f);
}

// A skeleton without "Flame" gives no track entry: the icon stays as it was, nothing crashes.
TEST_F(SceneryTest, FlameWithoutItsAnimationStaysStill) {
  ImportDescriptor("Sample_char.anim");
  ZEK::GameObject* object = MakeObject("Sample_char.anim");
  auto* flame = Add<ZEK::EvrinAnimation>(object);  // no SkeletonRenderable: no tint either
  StartAll(object);
  flame->OnLevelStart();
  EXPECT_EQ(Playing(Anim(object), 0), "idle");
  EXPECT_FLOAT_EQ(Anim(object)->animationState->getCurrent(0)->getTimeScale(), 1.0f);

  ZEK::GameObject* bare = MakeObject(nullptr);
  auto* lone = Add<ZEK::EvrinAnimation>(bare);
  // There is no StartAll for this object, so both calls run on a behaviour that was never started.
  lone->OnLevelStart();
  lone->Update();
}

}  // namespace
}  // namespace SpineCompsTest
