// The boss's life: what each weapon, the crossbow and a touch cost it, the
// stagger and its lock, the health bar, the change from the hit state to death,
// and every way of dying taking it off its room's enemy list.
#include "BossFixture.h"
#include "Engine/Scene/Space.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"

namespace GameTest {
namespace {

using BossLife = BossFixture;

TEST_F(BossLife, EachWeaponAndTheBoltCostTheCarriedDamageTwiceWhenTheBlowStaggers) {
  struct Case {
    int weapon;
    const char* hitbox;
    float damage;
  };
  const Case cases[] = {{kSwordIndex, "Attack", 5.0f}, {kFlailIndex, "Attack", 15.0f}, {kShieldIndex, "Attack", 5.0f},
                        {kSwordIndex, "arrow", 5.0f},  {kFlailIndex, "arrow", 15.0f},  {kShieldIndex, "arrow", 5.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.hitbox) + " with weapon " + std::to_string(c.weapon));
    Fresh();
    MakeBar();
    MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, c.weapon);
    BossBehavior* boss = MakeBoss();
    StartChasing(boss);
    Strike(boss, c.hitbox);
    EXPECT_FLOAT_EQ(boss->health, 175.0f - c.damage) << "the intake";
    RunFrames();
    EXPECT_EQ(boss->machine.CurrentId(), BossBehavior::kHit);
    EXPECT_FLOAT_EQ(boss->health, 175.0f - 2.0f * c.damage) << "the stagger costs the blow again";
  }
}

TEST_F(BossLife, ASecondBlowWhileStaggerLockedCostsOnceAndDoesNotRestartTheHit) {
  ZEK::TransformComp* bar = MakeBar();
  MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, kFlailIndex);
  BossBehavior* boss = MakeBoss();
  StartChasing(boss);
  Strike(boss, "Attack");
  RunFrames(10);
  const float hitTimer = boss->hitTimer;
  Strike(boss, "Attack");
  RunFrames();
  EXPECT_FLOAT_EQ(boss->health, 175.0f - 3.0f * 15.0f);
  EXPECT_GT(boss->hitTimer, hitTimer) << "the hit state runs on";
  // The bar shows every point lost, the stagger's too, and keeps its left edge.
  const float perPoint = boss->healthBarWidth / 250.0f;
  EXPECT_NEAR(bar->world.scale.x, kBarWidth - 45.0f * perPoint, 1e-3f);
  EXPECT_NEAR(bar->world.translation.x - bar->world.scale.x / 2.0f, -kBarWidth / 2.0f, 1e-3f);
  EXPECT_EQ(bar->world.translation.z, 2.0f);
}

// A blow before the boss has ever chosen an attack (or after its idle cleared a charge or a
// leap) must not leave it standing in the hit state.
TEST_F(BossLife, AfterTheHitTheBossResumesItsAttackOrIdles) {
  struct Case {
    const char* what;
    bool chooseStrike;
    float cooldown;
    int next;
  };
  const Case cases[] = {{"nothing chosen", false, 10.0f, BossBehavior::kIdle},
                        {"a strike chosen, cooled down", true, 10.0f, BossBehavior::kStrike},
                        {"a strike chosen, just attacked", true, 0.0f, BossBehavior::kIdle}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    MakeBar();
    MakeArmedPlayer({1500.0f, 0.0f, 1.0f});
    BossBehavior* boss = MakeBoss();
    StartChasing(boss);
    boss->chooseStrike = c.chooseStrike;
    boss->attackCooldown = c.cooldown;
    Strike(boss, "Attack");
    RunFrames();
    ASSERT_EQ(boss->machine.CurrentId(), BossBehavior::kHit);
    int frames = 0;
    while (boss->machine.CurrentId() == BossBehavior::kHit && frames < 120) {
      RunFrames();
      ++frames;
    }
    EXPECT_NEAR(frames, 31, 1) << "half a second";
    EXPECT_EQ(boss->machine.CurrentId(), c.next);
  }
}

TEST_F(BossLife, TouchingCostsNothingButWithTheShieldCarried) {
  for (int weapon : {kSwordIndex, kFlailIndex, kShieldIndex}) {
    SCOPED_TRACE(weapon);
    Fresh();
    MakeBar();
    PlayerController* player = MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, weapon);
    BossBehavior* boss = MakeBoss();
    StartBoss(boss);
    SendStartedTo(boss->owner, Collider(player));
    EXPECT_TRUE(boss->playerContact && boss->playerTouched);
    EXPECT_FLOAT_EQ(boss->health, weapon == kShieldIndex ? 170.0f : 175.0f);
  }
}

TEST_F(BossLife, HealthStopsAtItsMaximumAndTheBarMovesByWhatWasApplied) {
  ZEK::TransformComp* bar = MakeBar();
  BossBehavior* boss = MakeBoss();
  StartBoss(boss);
  boss->ChangeHealth(100.0f);
  EXPECT_FLOAT_EQ(boss->health, 250.0f);
  const float perPoint = boss->healthBarWidth / 250.0f;
  EXPECT_NEAR(bar->world.scale.x, kBarWidth + 75.0f * perPoint, 1e-3f) << "75 of the 100 applied";
  boss->ChangeHealth(-300.0f);
  EXPECT_FLOAT_EQ(boss->health, 0.0f);
  EXPECT_EQ(ScaleOf(bar->owner), (ZEK::Vector2{0.0f, 0.0f}));
  EXPECT_FALSE(boss->active);
}

// Health above 0 staggers; reaching 0 by a blow or by the stagger's own cost ends in death,
// where the boss stays for 4 s before its object goes.
TEST_F(BossLife, TheBlowThatEmptiesHealthKillsAndTheBodyGoesAfterFourSeconds) {
  struct Case {
    const char* what;
    float health;  // before a flail blow of 15
    bool diesAtOnce;
  };
  const Case cases[] = {{"by the blow", 10.0f, true}, {"by the stagger", 20.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    MakeBar();
    MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, kFlailIndex);
    BossBehavior* boss = MakeBoss();
    StartChasing(boss);
    boss->health = c.health;
    Strike(boss, "Attack");
    EXPECT_EQ(boss->dead, c.diesAtOnce);
    ASSERT_TRUE(RunUntil(boss, BossBehavior::kDeath, 60));
    EXPECT_TRUE(boss->dead && boss->dying);
    ZEK::GameObject* object = boss->owner;
    const ZEK::ObjectHandle handle(object);
    RunFrames(4 * 60 - 40);
    EXPECT_TRUE(handle.IsAlive()) << "the death lasts 4 s";
    EXPECT_EQ(boss->machine.CurrentId(), BossBehavior::kDeath);
    RunFrames(45);
    EXPECT_FALSE(handle.IsAlive());
  }
}

TEST_F(BossLife, AWallSendsALivingBossToTheChaseAndADeadOneBackToDeath) {
  BossBehavior* boss = MakeBoss();
  StartBoss(boss);
  ZEK::GameObject* wall = MakeObject("Wall", {5000.0f, 0.0f, 0.0f}, {10.0f, 10.0f});
  ZEK::ICollider* wallCollider = AddCollider(wall, "Wall", false, true);
  boss->body->velocity = {50.0f, 0.0f};
  SendStartedTo(boss->owner, wallCollider);
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), BossBehavior::kChase);
  boss->dead = true;
  RunFrames();
  SendStartedTo(boss->owner, wallCollider);
  RunFrames();
  EXPECT_EQ(boss->machine.CurrentId(), BossBehavior::kDeath);
}

TEST_F(BossLife, WithoutAHudOnlyTheStaggerHurtsAndWithoutABarNothingBreaks) {
  MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, kFlailIndex);
  BossBehavior* boss = MakeBoss();
  StartChasing(boss);
  Strike(boss, "Attack");
  EXPECT_FLOAT_EQ(boss->health, 175.0f);
  RunFrames();
  EXPECT_FLOAT_EQ(boss->health, 160.0f);
  AddSpace("HUD");  // no "BossHealth" in it
  boss->ChangeHealth(-10.0f);
  EXPECT_FLOAT_EQ(boss->health, 150.0f);
}

// Each way the boss can leave play takes it off its room's enemy list before it goes, and
// only itself: the room's doors open once nothing else is listed.
TEST_F(BossLife, EveryDeathTakesTheBossOffItsRoomsList) {
  enum class Path { kBlow, kStagger, kDodgeContacts, kDestroyed };
  for (Path path : {Path::kBlow, Path::kStagger, Path::kDodgeContacts, Path::kDestroyed}) {
    SCOPED_TRACE(static_cast<int>(path));
    Fresh();
    MakeBar();
    PlayerController* player = MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, kFlailIndex);
    BossBehavior* boss = MakeBoss({0.0f, 0.0f, 0.0f}, true);
    StartChasing(boss);
    Generator::DefaultRooms* room = Room(boss);
    ASSERT_NE(room, nullptr);
    ZEK::GameObject* other = MakeObject("Skeleton");
    room->enemies.push_back(ZEK::ObjectHandle(other));
    ZEK::GameObject* object = boss->owner;
    const ZEK::ObjectHandle self(object), skeleton(other);
    switch (path) {
      case Path::kBlow:
        boss->health = 10.0f;
        Strike(boss, "Attack");
        RunFrames();
        break;
      case Path::kStagger:
        boss->health = 20.0f;
        Strike(boss, "Attack");
        RunFrames(40);
        break;
      case Path::kDodgeContacts:
        boss->health = 1000.0f;  // else the shield's 5 a touch kills it first
        boss->maxHealth = 1000;
        player->carriedWeapon = kShieldIndex;
        player->dodging = true;
        for (int touch = 0; touch < 50; ++touch) SendStartedTo(object, Collider(player));
        EXPECT_TRUE(object->pendingDestruction) << "the fiftieth touch destroys it at once";
        break;
      case Path::kDestroyed:
        ZEK::DestroyObject(object, Main());
        break;
    }
    EXPECT_FALSE(Listed(room, self));
    EXPECT_TRUE(Listed(room, skeleton)) << "only the boss leaves the list";
    RunFrames(5 * 60);
    EXPECT_FALSE(self.IsAlive());
    EXPECT_FALSE(Listed(room, self));
    ASSERT_EQ(room->enemies.size(), 1u);
  }
}

TEST_F(BossLife, TheLastListedBossLeavesTheRoomEmpty) {
  MakeBar();
  MakeArmedPlayer({1500.0f, 0.0f, 1.0f}, kFlailIndex);
  BossBehavior* boss = MakeBoss({0.0f, 0.0f, 0.0f}, true);
  StartBoss(boss);
  boss->health = 10.0f;
  Strike(boss, "Attack");
  RunFrames();
  EXPECT_FALSE(Room(boss)->HasEnemies()) << "the doors may open while the death plays";
}

}  // namespace
}  // namespace GameTest
