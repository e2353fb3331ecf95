// What touching things does to the player: each attacker's damage and
// knockback, the rolls and charges that pass or stop, invulnerability, the
// tutorial's bolt refill, weapon colliders without an enemy, and death.
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/ICollider.h"
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Touch hands colliders straight to the player, so no physics step decides what is hit or in which
// order. The player stands at the origin with 50 health, which is why the usual knockback is the
// attacker's position negated: (80, 30) gives (-80, -30).
class PlayerHits : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeHud();
    StartPlayer();
  }

  // An attacker object at (x, y) carrying T with the given damage.
  template <class T>
  ZEK::GameObject* Enemy(const char* name, float x, float y, float damage) {
    ZEK::GameObject* object = MakeObject(name, {x, y, 1}, {100, 100});
    Add<T>(object)->Damage = damage;
    return object;
  }
  // A weapon collider with id on a child of wielder (or standing alone without one).
  ZEK::ICollider* Weapon(ZEK::GameObject* wielder, const char* id) {
    // A new child is made per call, so one wielder can strike several times with separate
    // colliders. The lone weapon stands at (40, 0), hence the -40 knockback in the rows that use
    // it.
    ZEK::GameObject* weapon = wielder ? MakeChild(wielder, "weapon") : MakeObject("weapon", {40, 0, 1});
    return AddCollider(weapon, id, true);
  }
  void Touch(ZEK::ICollider* other) { SendStartedTo(player->owner, other); }
};

TEST_F(PlayerHits, EachAttackerHurtsByItsDamageAndPushesThePlayerAway) {
  struct Case {
    const char* what;
    std::function<ZEK::ICollider*()> make;
    int health;
    ZEK::Vector2 knockback;
  };
  const Case cases[] = {
      {"skeleton bone", [&] { return Weapon(Enemy<SkeletonBehavior>("Ske", 80, 30, 6), "SkBone"); }, 44, {-80, -30}},
      {"fury feather",
       [&] {
         // The feather carries its damage on the same object as its collider, while a bone or beam
         // takes it from its wielder. 50 - 3 leaves 47, and a feather on the left pushes right.
         ZEK::GameObject* feather = MakeObject("feather", {-50, 0, 1});
         Add<furyAttack>(feather)->Damage = 3;
         return AddCollider(feather, "featherAttack", true);
       },
       47,
       {50, 0}},
      {"feather without its attack", [&] { return Weapon(nullptr, "featherAttack"); }, 42, {-40, 0}},
      {"cyclops beam", [&] { return Weapon(Enemy<RangedCyclopsBehavior>("Cyc", 0, 90, 9), "Beam"); }, 41, {0, -90}},
      {"boss axe", [&] { return Weapon(nullptr, "Axe"); }, 40, {-40, 0}},
      {"charging boss's body",
       [&] {
         ZEK::GameObject* boss = MakeObject("Boss", {-200, 0, 1}, {300, 300});
         // The charge is begun after the level start, so it is the state the touch finds. No
         // damage is given here: the 7 points lost are the boss's own value for a charge.
         auto* behaviour = Add<BossBehavior>(boss);
         behaviour->OnLevelStart();
         behaviour->machine.Begin(BossBehavior::kCharge);
         return AddCollider(boss, "Boss");
       },
       43,
       {200, 0}},
      {"satyr body", [&] { return AddCollider(Enemy<SatyrBehavior>("Sat", 60, 0, 10), "SatyrCol"); }, 40, {-60, 0}},
      {"skeleton body",
       [&] { return AddCollider(Enemy<SkeletonBehavior>("Ske", 0, -70, 5), "SkeletonCol"); },
       45,
       {0, 70}},
      {"cyclops body",
       [&] { return AddCollider(Enemy<RangedCyclopsBehavior>("Cyc", 90, 0, 8), "RangedCyclops"); },
       42,
       {-90, 0}},
  };
  for (const Case& c : cases) {
    // Every row starts from the same state. hurt must be cleared because a hurt player ignores
    // further hits, and flashIdle is set so that finding it false proves this hit asked for the
    // flash.
    player->health = 50;
    player->hurt = false;
    player->flashIdle = true;
    Touch(c.make());
    EXPECT_EQ(player->health, c.health) << c.what;
    EXPECT_TRUE(player->hurt) << c.what;
    EXPECT_FALSE(player->flashIdle) << c.what << ": a flash is asked for";
    EXPECT_NEAR(player->knockback.x, c.knockback.x, 1e-3f) << c.what;
    EXPECT_NEAR(player->knockback.y, c.knockback.y, 1e-3f) << c.what;
  }
}

// The touches share one player with no reset between them, so a single hit that counted would fail
// its own row and the ones after it.
TEST_F(PlayerHits, WhatCannotHurtLeavesThePlayerAsItWas) {
  ZEK::GameObject* deadSatyr = Enemy<SatyrBehavior>("Sat", 60, 0, 10);
  deadSatyr->GetComponent<SatyrBehavior>()->dead = true;
  ZEK::GameObject* dyingBoss = MakeObject("Boss", {-200, 0, 1});
  Add<BossBehavior>(dyingBoss)->dying = true;
  // Its body is its weapon only while it charges or leaps: a boss that stands costs nothing.
  ZEK::GameObject* standingBoss = MakeObject("Boss", {-200, 0, 1});
  auto* standing = Add<BossBehavior>(standingBoss);
  standing->OnLevelStart();
  standing->machine.Begin(BossBehavior::kDecide);
  // With a damage of 0 the health check alone could not tell a hit from none; here the hurt flag
  // decides.
  ZEK::GameObject* fury = Enemy<FuriesBehavior>("Fury", 50, 0, 0);
  for (ZEK::ICollider* other :
       {AddCollider(deadSatyr, "SatyrCol"), AddCollider(dyingBoss, "Boss"), AddCollider(standingBoss, "Boss"),
        AddCollider(fury, "Fury"), AddCollider(MakeObject("Wall"), "Wall"), Weapon(nullptr, "Attack")}) {
    Touch(other);
    EXPECT_EQ(player->health, 50) << other->collisionId;
    EXPECT_FALSE(player->hurt) << other->collisionId;
  }
}

TEST_F(PlayerHits, AHurtPlayerIgnoresFurtherHitsUntilTheHurtStateEnds) {
  ZEK::GameObject* skeleton = Enemy<SkeletonBehavior>("Ske", 80, 0, 6);
  // 50 - 6 = 44 after the first bone. It sets hurt, so the second, a separate collider, takes
  // nothing; without that rule the health would be 38.
  Touch(Weapon(skeleton, "SkBone"));
  Touch(Weapon(skeleton, "SkBone"));
  EXPECT_EQ(player->health, 44) << "the second hit, a frame later, finds the player hurt";
  // The skeleton goes before frames run, so that it cannot act during the wait for the hurt state
  // to end.
  ZEK::DestroyObject(skeleton, Main());
  RunUntil([&] { return !player->hurt; });
  Touch(Weapon(Enemy<SkeletonBehavior>("Ske", 80, 0, 6), "SkBone"));
  EXPECT_EQ(player->health, 38);
}

TEST_F(PlayerHits, ARollPassesThroughHitsAndAHitAfterItHurts) {
  // The flag is set by hand instead of rolling, and the same skeleton strikes before and after, so
  // dodging is what makes the difference.
  player->dodging = true;
  ZEK::GameObject* skeleton = Enemy<SkeletonBehavior>("Ske", 80, 0, 6);
  Touch(Weapon(skeleton, "SkBone"));
  Touch(AddCollider(skeleton, "SkeletonCol"));
  EXPECT_EQ(player->health, 50);
  EXPECT_FALSE(player->hurt);
  player->dodging = false;
  Touch(Weapon(skeleton, "SkBone"));
  EXPECT_EQ(player->health, 44);
}

TEST_F(PlayerHits, InvulnerableThePlayerIsPushedAndHurtButKeepsItsHealth) {
  player->invulnerable = true;
  Touch(Weapon(nullptr, "Axe"));
  EXPECT_EQ(player->health, 50);
  EXPECT_TRUE(player->hurt);
  EXPECT_NEAR(player->knockback.x, -40.0f, 1e-3f);
}

TEST_F(PlayerHits, AMiniBossSkeletonPushesOnlySideways) {
  // An ordinary skeleton here would push by (-150, -60); the mini boss gives 10 away from itself
  // and exactly 0 vertically.
  ZEK::GameObject* skeleton = Enemy<SkeletonBehavior>("Ske", 150, 60, 6);
  skeleton->GetComponent<SkeletonBehavior>()->IsMiniBoss = true;
  Touch(Weapon(skeleton, "SkBone"));
  EXPECT_NEAR(player->knockback.x, -10.0f, 1e-3f);
  EXPECT_EQ(player->knockback.y, 0.0f);
}

TEST_F(PlayerHits, AShieldChargeStopsOnAnEnemyAndRecoversBeforeIdle) {
  player->carriedWeapon = kShieldIndex;
  Hold(kKeySpace);
  // Ten frames of holding charge for about 9/60 s once the state has begun, which at 3000 per
  // second of charge launches near 450, well over the 100 asked for below.
  RunFrames(10);
  Release(kKeySpace);
  RunUntil([&] { return player->shieldCharging; }, 5);
  ASSERT_GT(Velocity().x, 100.0f);
  for (const char* id : {"SatyrCol", "Fury"}) {
    ZEK::GameObject* enemy =
        id[0] == 'S' ? Enemy<SatyrBehavior>("Sat", 100, 0, 10) : Enemy<FuriesBehavior>("Fu", 100, 0, 0);
    Touch(AddCollider(enemy, id));
    ZEK::DestroyObject(enemy, Main());
    EXPECT_TRUE(player->chargeStopped) << id;
    EXPECT_EQ(Velocity(), ZEK::Vector2(0, 0)) << id;
    EXPECT_EQ(player->health, 50) << id;
    player->chargeStopped = false;
  }
  // The loop left the flag off, so it is raised again to time the recovery: 0.5 s is 30 frames,
  // plus the one that returns to idle.
  player->chargeStopped = true;
  const int frames = RunUntil([&] { return player->stateMachine.CurrentId() == PlayerController::kIdle; });
  EXPECT_NEAR(frames, 31, 1) << "the charge-stop time, 0.5 s";
  EXPECT_FALSE(player->chargeStopped);
}

TEST_F(PlayerHits, TheTutorialRefillSetsFiveBoltsShowsThemAndGoesAway) {
  player->arrows = 1;
  player->maxArrows = 3;
  std::vector<ZEK::Renderable*> shown;
  for (int i = 1; i <= 5; ++i) {
    auto* bolt = Add<ZEK::Renderable>(MakeObject("Arrow " + std::to_string(i)));
    // Both flags start off, so the refill has to switch on both for a bolt to show.
    bolt->active = bolt->Visible = false;
    shown.push_back(bolt);
  }
  ZEK::GameObject* refill = MakeObject("Refill");
  Touch(AddCollider(refill, "ArrowSpawner"));
  EXPECT_EQ(player->arrows, 5) << "even above the maximum";
  for (ZEK::Renderable* bolt : shown) EXPECT_TRUE(bolt->active && bolt->Visible);
  // No frame runs after the touch, so the refill is only marked here and can still be read.
  EXPECT_TRUE(refill->pendingDestruction);
}

TEST_F(PlayerHits, AWeaponColliderWithoutItsEnemyIsReportedAndHurtsByItsDefault) {
  // The bone leaves hurt false as well: the beam below lands without a reset.
  std::vector<std::string> lines = LinesLoggedBy([&] { Touch(Weapon(nullptr, "SkBone")); });
  EXPECT_EQ(player->health, 50) << "a bone without its skeleton has no damage to give";
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("SkBone"), std::string::npos) << lines[0];
  lines = LinesLoggedBy([&] { Touch(Weapon(nullptr, "Beam")); });
  EXPECT_EQ(player->health, 40) << "a beam without its cyclops deals 10";
  EXPECT_EQ(lines.size(), 1u);
  player->hurt = false;
  // This beam has a parent, but one without the cyclops behaviour, so the default applies again:
  // 40 - 10 = 30.
  Touch(Weapon(MakeObject("NotACyclops"), "Beam"));
  EXPECT_EQ(player->health, 30) << "nor does one whose parent is no cyclops";
}

TEST_F(PlayerHits, TheHitThatTakesTheLastHealthEndsTheLevel) {
  player->health = 5;
  // 5 - 10 would be -5; health stops at 0.
  Touch(Weapon(nullptr, "Axe"));
  EXPECT_EQ(player->health, 0);
  EXPECT_TRUE(player->levelEnding);
  EXPECT_FALSE(player->active);
}

}  // namespace
}  // namespace GameTest
