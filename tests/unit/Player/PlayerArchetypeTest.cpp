// The committed archetype "Player" plays as tuned: a roll covers about two
// body lengths, the crossbow is ready again well within a second, and the
// pieces the levels rely on are there.
#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Game/Player/PlayerAnimController.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Builds the real player from its archetype, with a HUD and its skeleton loaded, and measures how
// it plays over whole frames. Unlike tests that set flags by hand, these press keys and let the
// controllers react, so a change to the archetype's tuning can fail them. The ranges are loose on
// purpose: they bound the feel and do not fix exact values.
class PlayerArchetype : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeHud();
    ZEK::RegisterAssetImporters();  // the level's resource list loads the skeleton
    ZEK::ResourceManager::Get()->Load(".\\data\\Spine\\Main_char.anim", true);
    ZEK::GameObject* object = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {0, 0, 10}, "Player");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // player without a null check.
    ASSERT_NE(object, nullptr);
    player = object->GetComponent<PlayerController>();
    ASSERT_NE(player, nullptr);
    // The level start is called by hand, after the HUD it fills has been made.
    player->OnLevelStart();
  }
};

TEST_F(PlayerArchetype, HoldsTheControllerTheAnimationsTheBodyAndTheColliders) {
  ZEK::GameObject* object = player->owner;
  EXPECT_NE(object->GetComponent<PlayerAnimController>(), nullptr);
  EXPECT_NE(object->FindComponent("SkeletonAnimComp"), nullptr);
  EXPECT_NE(object->FindComponent("SkeletonRenderable"), nullptr);
  EXPECT_NE(object->FindComponent("ZOrderer"), nullptr);
  EXPECT_NE(player->emitter, nullptr);
  ASSERT_NE(player->body, nullptr);
  EXPECT_EQ(Collider(object)->collisionId, "Player");
  EXPECT_EQ(PlayerWorld().scale, ZEK::Vector2(180, 180));
  EXPECT_EQ(player->movementSpeed, player->baseSpeed);
  EXPECT_NE(player->shadow.Get(), nullptr) << "the archetype \"Shadow\" is there";
}

TEST_F(PlayerArchetype, ARollCoversAboutTwoBodyLengths) {
  // The body is 180 units wide, so the roll must cover between 306 and 414 units.
  const float body = PlayerWorld().scale.x;
  Hold(kKeyD);
  // The player is already running to the right when the roll begins, so the distance below is
  // positive.
  RunFrames(10);
  Press(kKeyShift);
  RunFrames();
  ASSERT_TRUE(player->dodging);
  // Measured after the frame that began the roll, so that frame's own movement is not counted.
  const float start = PlayerWorld().position.x;
  RunUntil([&] { return !player->dodging; });
  const float rolled = PlayerWorld().position.x - start;
  EXPECT_GT(rolled, 1.7f * body) << rolled;
  EXPECT_LT(rolled, 2.3f * body) << rolled;
}

TEST_F(PlayerArchetype, AnAttackPlaysASwordStrikeOnTheSkeleton) {
  auto* animations = player->owner->GetComponent<PlayerAnimController>();
  RunFrames(2);
  EXPECT_EQ(animations->CurrentAnimation(), "char_sw_idle");
  Press(kKeySpace);
  RunFrames(2);
  const std::string strike = animations->CurrentAnimation();
  // The opening strike is drawn at random and the draw is not scripted here, so either animation
  // is right.
  EXPECT_TRUE(strike == "char_sw_attack_1" || strike == "char_sw_attack_3") << strike;
}

TEST_F(PlayerArchetype, TheCrossbowIsReadyAgainWithinASecond) {
  EXPECT_GT(player->crossbowCooldown, 0.2f);
  EXPECT_LT(player->crossbowCooldown, 1.0f);
  Press(kKeyE);
  RunFrames();
  // Counts the frames until the controller is idle again. At 60 frames a second, fewer than 60
  // means within a second.
  const int frames = RunUntil([&] { return player->stateMachine.CurrentId() == PlayerController::kIdle; });
  EXPECT_LT(frames, 60);
  // One press may put just one bolt in play, even though many frames have passed since.
  EXPECT_EQ(InPlay("arrow").size(), 1u);
}

}  // namespace
}  // namespace GameTest
