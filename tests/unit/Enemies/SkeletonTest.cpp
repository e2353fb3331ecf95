// The skeleton: its walk from idle through the alert to its strike, the bone
// that stays in front of it and hits the player once, walls, a template
// skeleton started twice, and the mini-boss's summons.
#include <functional>
#include <map>

#include "EnemyFixture.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"

namespace GameTest {
namespace {

// Follows a skeleton from idle to its strike and back to waiting, and then the mini-boss, which is
// the same archetype started with a flag. Tests step frames until the state machine reports a
// state, and compare the skeleton with what it leaves outside itself: the mark, the bone, the
// contacts on the player and the director's lists and tokens. The room is kept because its
// director holds the waiting list, and because the mini-boss is made its child. Health is set to 1
// where a test needs one arrow to kill.
class Skeleton : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    room = MakeRoom();
    PlacePlayer({0, 0, 1}, room);
  }
  using EnemyFixture::RunUntil;
  // Shorthand that waits for a state. The using-declaration is needed because this overload would
  // otherwise hide the base one, and the call in its body would find no match.
  bool RunUntil(const SkeletonBehavior* skeleton, int state, int limit = 600) {
    return RunUntil([=] { return skeleton->machine.CurrentId() == state; }, limit);
  }
  ZEK::GameObject* room = nullptr;
};

TEST_F(Skeleton, IdlesWandersNoticesThePlayerAndStrikesFromItsMeleePosition) {
  MovePlayer(-3000, 0);
  SkeletonBehavior* skeleton = MakeEnemy<SkeletonBehavior>({300, 0, 1});
  ZEK::TransformComp* own = skeleton->transform;
  EXPECT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kIdle);
  // Two seconds are 120 frames: after 119 it still idles, and after 121 it must have moved on.
  RunFrames(119);
  EXPECT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kIdle);
  RunFrames(2);
  EXPECT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kWander) << "after its idle time of 2 s";

  MovePlayer(0, 0);
  RunFrames(2);
  ASSERT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kAlert);
  // A copy, so the check after the alert does not depend on what the skeleton does with its own
  // handle.
  const ZEK::ObjectHandle markHandle = skeleton->alertMark;
  ZEK::GameObject* mark = markHandle.Get();
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->parent, skeleton->owner) << "the mark goes with the skeleton";
  EXPECT_NEAR(mark->GetComponent<ZEK::TransformComp>()->world.position.y, own->world.position.y + 80.0f, 1.0f);

  ASSERT_TRUE(RunUntil(skeleton, SkeletonBehavior::kFollow, 40));
  EXPECT_FALSE(markHandle.IsAlive());
  EXPECT_TRUE(skeleton->attackPermission) << "asked at the end of its alert";
  ASSERT_TRUE(RunUntil(skeleton, SkeletonBehavior::kAttack));
  // The player is at the origin and the melee position 100 to its right, so x may lie between 70
  // and 130.
  EXPECT_NEAR(own->world.position.x, 100.0f, 30.0f) << "at the melee position right of the player";

  ASSERT_TRUE(RunUntil([=] { return skeleton->struck; }, 31)) << "half way through the attack";
  ZEK::GameObject* bone = skeleton->bone.Get();
  ASSERT_NE(bone, nullptr);
  ZEK::ICollider* box = Collider(bone);
  EXPECT_EQ(box->collisionId, "SkBone");
  EXPECT_TRUE(box->isGhost);
  const float boneX = bone->GetComponent<ZEK::TransformComp>()->world.position.x;
  // The player is to the left, so the bone lies at the skeleton's x minus 70. A skeleton at 100
  // strikes at 30.
  EXPECT_NEAR(boneX, own->world.position.x - 70.0f, 0.5f) << "in front of it, towards the player";
  RunFrames(10);
  EXPECT_NEAR(bone->GetComponent<ZEK::TransformComp>()->world.position.x, own->world.position.x - 70.0f, 0.5f)
      << "the bone stays where it was struck";
  EXPECT_NEAR(bone->GetComponent<ZEK::TransformComp>()->world.scale.x, 60.0f, 0.01f);

  ASSERT_TRUE(RunUntil(skeleton, SkeletonBehavior::kWait, 40));
  EXPECT_FALSE(skeleton->bone.IsAlive());
  EnemyDirector* director = DirectorOf(room);
  // Back on the waiting list and with 4 tokens counted, the skeleton can ask again and holds
  // nothing that others need.
  EXPECT_TRUE(director->IsWaiting(skeleton->owner)) << "its token went back";
  EXPECT_FLOAT_EQ(director->attackTokens, 4.0f);
}

TEST_F(Skeleton, TheBoneHitsThePlayerOncePerStrike) {
  auto* counter = Add<ContactCounter>(player->owner);
  SkeletonBehavior* skeleton = MakeEnemy<SkeletonBehavior>({250, 0, 1});
  int strikes = 0;
  // 900 frames are 15 seconds, long enough for the two strikes required below. A strike is counted
  // when struck turns true, not for every frame it stays so.
  for (int frame = 0; frame < 900; ++frame) {
    const bool before = skeleton->struck;
    RunFrames();
    if (!before && skeleton->struck) ++strikes;
  }
  ASSERT_GE(strikes, 2);
  // Equal counts rule out both a strike that misses and a bone that starts a second contact with
  // the player.
  EXPECT_EQ(counter->counts["SkBone"], strikes);
}

TEST_F(Skeleton, AWallSendsItIdleUnlessItIsDead) {
  SkeletonBehavior* skeleton = MakeEnemy<SkeletonBehavior>({300, 0, 1});
  RunFrames(40);
  // Makes sure the skeleton has left idle, as otherwise the wall check below would prove nothing.
  ASSERT_NE(skeleton->machine.CurrentId(), SkeletonBehavior::kIdle);
  HitWith(skeleton->owner, "Wall");
  RunFrames();
  EXPECT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kIdle);
  skeleton->health = 1.0f;
  HitWith(skeleton->owner, "arrow");
  RunFrames(2);
  ASSERT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kDeath);
  // The same contact as before, now on a dead skeleton: going idle here would bring it back to
  // life.
  HitWith(skeleton->owner, "Wall");
  RunFrames();
  EXPECT_EQ(skeleton->machine.CurrentId(), SkeletonBehavior::kDeath);
}

TEST_F(Skeleton, InTheTutorialItDropsNoCurrency) {
  // The level is set before the skeleton is made, so that it counts from the start to the death.
  SetLevel("FirstRoom");
  SkeletonBehavior* skeleton = MakeEnemy<SkeletonBehavior>({1500, 0, 1});
  skeleton->health = 1.0f;
  HitWith(skeleton->owner, "arrow");
  RunFrames(2);
  ASSERT_TRUE(skeleton->dead);
  EXPECT_EQ(CountAlive("AnimatedEvrin"), 0);
}

// A room adopts its template skeleton with a second level start: the damage is scaled once,
// the skeleton joins its own room's director once, wherever the player stands.
TEST_F(Skeleton, ATemplateSkeletonStartedTwiceScalesAndJoinsOnce) {
  Progress progress;
  progress.gameLevel = 3;
  // Saved before the level start, which scales the damage by the game level.
  SaveProgress(progress);
  ZEK::GameObject* other = MakeRoom("LR1_1", {8000, 0, 0});
  ZEK::GameObject* object = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), {8200, 0, 1}, "Skeleton");
  // The parent decides the room: the skeleton belongs to this one although the player stands in
  // the other, 8000 units away.
  other->AddChild(object);
  auto* skeleton = object->GetComponent<SkeletonBehavior>();
  skeleton->OnLevelStart();
  skeleton->OnLevelStart();
  // The value after one scaling. A second start that scaled again would change it, and one that
  // joined again would make the waiting list longer than 1.
  EXPECT_FLOAT_EQ(skeleton->Damage, 11.0f);
  EXPECT_EQ(skeleton->room.Get(), other);
  EXPECT_EQ(DirectorOf(other)->waiting.size(), 1u);
  EXPECT_TRUE(DirectorOf(room)->waiting.empty());
}

// Builds the boss in the room of the Skeleton fixture and wears it down with hits that are spaced
// so that each one lands.
class MiniBoss : public Skeleton {
 protected:
  SkeletonBehavior* MakeMiniBoss(const ZEK::Vector3& at) {
    ZEK::GameObject* object = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), at, "Skeleton");
    room->AddChild(object);
    auto* boss = object->GetComponent<SkeletonBehavior>();
    // Set before the level start, because the health, skin, damage and range checked below are the
    // results of that start.
    boss->IsMiniBoss = true;
    boss->OnLevelStart();
    return boss;
  }
  // A hit that lands (the hit state is left again before the next one).
  void Hit(SkeletonBehavior* boss) {
    // Cleared before each hit, so that a flag left from an earlier one has no influence on this
    // one.
    player->flailHit = false;
    HitWith(boss->owner, "Attack");
    RunFrames(15);
  }
};

TEST_F(MiniBoss, SummonsThreeSkeletonsTwiceAsItsHealthHalves) {
  SkeletonBehavior* boss = MakeMiniBoss({1500, 0, 1});
  // The three upgrades add one each: 50 + 25 + 3 - 28 = 50. Half of that is the 25 at which the
  // loop below stops.
  EXPECT_FLOAT_EQ(boss->health, 50.0f) << "50 + 25 x level 1 + three upgrades - 28";
  EXPECT_EQ(boss->skin, SkeletonBehavior::kMiniBossSkin) << "the crowned, larger variant 6";
  EXPECT_FLOAT_EQ(boss->Damage, 15.0f);
  EXPECT_FLOAT_EQ(boss->DetectDist, 600.0f);
  while (boss->health > 25.0f) Hit(boss);
  ASSERT_TRUE(RunUntil(boss, SkeletonBehavior::kSummon, 30));
  // One of two summons is used up on entering the state, before any skeleton appears.
  EXPECT_EQ(boss->summonsLeft, 1);

  // The boss retreats first; summoning turns true only when it is back and the spots are marked.
  ASSERT_TRUE(RunUntil([=] { return boss->summoning; }, 300)) << "back from its retreat";
  for (const ZEK::ObjectHandle& shadow : boss->shadows) EXPECT_TRUE(shadow.IsAlive());
  const float health = boss->health;
  HitWith(boss->owner, "arrow");
  RunFrames();
  EXPECT_FLOAT_EQ(boss->health, health) << "hits do nothing while the spots are marked";

  // Five seconds are 300 frames, and one more passes the limit.
  RunFrames(301);
  ASSERT_TRUE(boss->summoned);
  EXPECT_EQ(CountAlive("Skeleton"), 4) << "the boss and its three summons";
  for (ZEK::ObjectHandle& summon : boss->summonedSkeletons) {
    auto* skeleton = summon.Component<SkeletonBehavior>();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_FALSE(skeleton->IsMiniBoss);
    EXPECT_LT(skeleton->skin, SkeletonBehavior::kMiniBossSkin) << "an ordinary skeleton never wears the crown";
    // Destroyed one by one, so that the boss finds none alive in the frames below and leaves the
    // summon state.
    ZEK::DestroyObject(summon.Get(), Main());
  }
  for (const ZEK::ObjectHandle& shadow : boss->shadows) EXPECT_FALSE(shadow.IsAlive());
  RunFrames(2);
  EXPECT_EQ(boss->machine.CurrentId(), SkeletonBehavior::kWait) << "its summons are gone";
}

TEST_F(MiniBoss, ASummonThatCannotBeMadeCountsAsDead) {
  SkeletonBehavior* boss = MakeMiniBoss({1500, 0, 1});
  while (boss->health > 25.0f) Hit(boss);
  ASSERT_TRUE(RunUntil(boss, SkeletonBehavior::kSummon, 30));
  // Without its archetype no skeleton can be made, and the boss would wait forever if a failed
  // summon counted as alive.
  ZEK::ArchetypeManager::Get()->RemoveArchetype("Skeleton");
  // Long enough for the retreat and the marking to run out.
  RunFrames(320);
  // Loaded again before the checks, so the removal does not outlast this test in the shared
  // manager.
  ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  EXPECT_TRUE(boss->machine.CurrentId() != SkeletonBehavior::kSummon) << "the fight goes on";
  EXPECT_EQ(CountAlive("Skeleton"), 1);
}

}  // namespace
}  // namespace GameTest
