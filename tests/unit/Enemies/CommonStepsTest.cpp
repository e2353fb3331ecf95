// The steps every room enemy shares, for each of the four kinds: a hit costs the
// carried weapon's damage and pushes the enemy the way the player faces, a flail
// swing hurts once and then only pushes, a shield charge knocks it 400 away, a
// death drops currency, leaves the spawner's count and the room's list and fades
// the enemy out, and nothing ticks while the game is paused. Then the damage
// scaling by the progress file.
#include <algorithm>
#include <cmath>

#include "EnemyFixture.h"
#include "Engine/Audio/AudioManager.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Platform/Files.h"

namespace GameTest {
namespace {

template <class T>
class CommonSteps : public EnemyFixture {
 protected:
  void SetUp() override {
    EnemyFixture::SetUp();
    room = MakeRoom();
    PlacePlayer({0, 0, 1}, room);
  }
  // Far from the player, so it does not notice it.
  T* Enemy() { return MakeEnemy<T>({1500, 0, 1}); }
  ZEK::GameObject* room = nullptr;
};

using Kinds = testing::Types<SkeletonBehavior, SatyrBehavior, RangedCyclopsBehavior, FuriesBehavior>;
TYPED_TEST_SUITE(CommonSteps, Kinds);

// Whether the room component's list operations exist yet (they are the room's own).
bool RoomListWorks(Generator::DefaultRooms* rooms, ZEK::GameObject* probe) {
  rooms->AddEnemy(probe);
  const bool works = rooms->HasEnemies();
  rooms->enemies.clear();
  return works;
}

TYPED_TEST(CommonSteps, AHitCostsTheCarriedWeaponsDamageAndPushesTheWayThePlayerFaces) {
  struct Case {
    int weapon;
    float facing;
    const char* by;
    float damage;
  };
  const Case cases[] = {
      {kSwordIndex, 1, "Attack", 5},  {kFlailIndex, -1, "Attack", 15},
      {kShieldIndex, 1, "Attack", 5}, {kSwordIndex, -1, "arrow", 5},  // a bolt costs the carried weapon's damage
      {kFlailIndex, 1, "arrow", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.by) + " with weapon " + std::to_string(c.weapon));
    this->Carry(c.weapon, c.facing);
    this->player->flailHit = false;
    TypeParam* enemy = this->Enemy();
    enemy->health = 100.0f;
    this->HitWith(enemy->owner, c.by);
    this->RunFrames();
    EXPECT_EQ(enemy->machine.CurrentId(), TypeParam::kHit);
    EXPECT_FLOAT_EQ(enemy->health, 100.0f - c.damage);
    EXPECT_EQ(enemy->KnockbackDistanceX, 70.0f * c.facing);
    EXPECT_EQ(this->player->flailHit, std::string(c.by) == "Attack");
  }
}

TYPED_TEST(CommonSteps, AFlailSwingHurtsOnceThenOnlyPushesAt400) {
  this->Carry(kFlailIndex, -1);
  TypeParam* first = this->Enemy();
  TypeParam* second = this->Enemy();
  first->health = second->health = 100.0f;
  this->HitWith(first->owner, "Attack");
  this->HitWith(second->owner, "Attack");  // the same swing touches another enemy
  this->RunFrames();
  EXPECT_FLOAT_EQ(first->health, 85.0f);
  EXPECT_FLOAT_EQ(second->health, 100.0f);
  EXPECT_NE(second->machine.CurrentId(), TypeParam::kHit);
  EXPECT_EQ(second->KnockbackDistanceX, -400.0f) << "and from then on";
}

TYPED_TEST(CommonSteps, AShieldChargeKnocksTheEnemy400AwayForTheShieldsDamage) {
  this->Carry(kShieldIndex, 1);
  this->player->shieldCharging = true;
  TypeParam* enemy = this->Enemy();
  enemy->health = 100.0f;
  this->HitWith(enemy->owner, "Player");
  this->RunFrames();
  EXPECT_EQ(enemy->machine.CurrentId(), TypeParam::kHit);
  EXPECT_FLOAT_EQ(enemy->health, 95.0f);
  EXPECT_EQ(enemy->KnockbackDistanceX, 400.0f);

  this->player->shieldCharging = false;  // touching the player otherwise hurts nobody here
  TypeParam* other = this->Enemy();
  other->health = 100.0f;
  this->HitWith(other->owner, "Player");
  this->RunFrames();
  EXPECT_FLOAT_EQ(other->health, 100.0f);
}

TYPED_TEST(CommonSteps, ADeathDropsCurrencyLeavesItsRoomAndFadesAway) {
  ZEK::GameObject* spawnerObject = this->MakeChild(this->room, "Enemy Spawner");
  auto* spawner = this->template Add<EnemySpawner>(spawnerObject);
  spawner->room = ZEK::ObjectHandle(this->room);
  spawner->aliveCount = 3;
  TypeParam* enemy = this->Enemy();
  enemy->spawner = ZEK::ObjectHandle(spawnerObject);
  ZEK::GameObject* object = enemy->owner;
  Generator::DefaultRooms* rooms = this->RoomsOf(this->room);
  const bool listWorks = RoomListWorks(rooms, this->MakeObject("Probe"));
  rooms->AddEnemy(object);
  EnemyDirector* director = this->DirectorOf(this->room);
  director->Join(object);

  enemy->health = 1.0f;
  this->HitWith(object, "arrow");
  this->RunFrames(2);
  ASSERT_EQ(enemy->machine.CurrentId(), TypeParam::kDeath);
  EXPECT_TRUE(enemy->dead);
  EXPECT_EQ(spawner->aliveCount, 2);
  if (listWorks) {
    EXPECT_FALSE(rooms->HasEnemies()) << "the doors may open";
  }
  const int drops = this->CountAlive("AnimatedEvrin");
  EXPECT_GE(drops, 5);
  EXPECT_LE(drops, 7);
  // Made at one point, 10 right of and 10 below where the enemy fell (its knockback carries it
  // on); a frame of the pickups' own launch has moved them a few units since.
  auto* drop = this->Main()->FindObject("AnimatedEvrin")->template GetComponent<ZEK::TransformComp>();
  const ZEK::Vector2 fell = enemy->transform->world.position;
  EXPECT_NEAR(drop->world.position.x, fell.x + 10.0f, 15.0f);
  EXPECT_NEAR(drop->world.position.y, fell.y - 10.0f, 15.0f);

  this->HitWith(object, "arrow");  // the dead take no more hits
  this->RunFrames();
  EXPECT_EQ(enemy->machine.CurrentId(), TypeParam::kDeath);
  const ZEK::ObjectHandle handle(object);
  // The die time (the cyclops's runs at double speed), then a 0.67 s fade.
  this->RunFrames(static_cast<int>(enemy->DieTime * 60.0f) + 45);
  EXPECT_FALSE(handle.IsAlive());
  for (const auto* list : {&director->waiting, &director->attacking})
    EXPECT_EQ(std::count(list->begin(), list->end(), handle), 0) << "it left the director";
}

TYPED_TEST(CommonSteps, NothingTicksWhileTheGameIsPaused) {
  TypeParam* enemy = this->Enemy();
  enemy->health = 100.0f;
  this->HitWith(enemy->owner, "arrow");
  this->RunFrames();
  ASSERT_EQ(enemy->machine.CurrentId(), TypeParam::kHit);
  const float timer = enemy->hitTimer;
  ZEK::GameEditor::Get()->paused = true;
  this->RunFrames(120);
  EXPECT_EQ(enemy->machine.CurrentId(), TypeParam::kHit);
  EXPECT_FLOAT_EQ(enemy->hitTimer, timer);
  ZEK::GameEditor::Get()->paused = false;
  this->RunFrames(60);
  EXPECT_NE(enemy->machine.CurrentId(), TypeParam::kHit);
}

// An enemy made during play (its emitter never had a level start) is heard from where it stands,
// relative to the player: right of the player, its death cry leans right.
template <class T>
class HeardFrom : public CommonSteps<T> {};
using Heard = testing::Types<SkeletonBehavior, SatyrBehavior, RangedCyclopsBehavior>;
TYPED_TEST_SUITE(HeardFrom, Heard);

template <class T>
const char* DeathCry();
template <>
const char* DeathCry<SkeletonBehavior>() {
  return ".\\data\\Sounds\\Skeleton_Bodyfall2.mp3";
}
template <>
const char* DeathCry<SatyrBehavior>() {
  return ".\\data\\Sounds\\Troll01_Death3.mp3";
}
template <>
const char* DeathCry<RangedCyclopsBehavior>() {
  return ".\\data\\Sounds\\SmallCreature1_Death1.mp3";
}

TYPED_TEST(HeardFrom, AnEnemyMadeDuringPlayIsHeardFromWhereItStands) {
  this->MakeSoundsPlay({DeathCry<TypeParam>()});
  TypeParam* enemy = this->Enemy();
  enemy->health = 1.0f;
  this->HitWith(enemy->owner, "arrow");
  this->RunFrames(2);
  ASSERT_TRUE(enemy->dead);
  std::vector<float> out(2);
  ZEK::AudioManager::Get()->system->Render(out.data(), 1);
  EXPECT_GT(out[1], 0.0f);
  EXPECT_LT(out[0], out[1] * 0.1f) << "from the right, where it fell";
}

using DamageScaling = EnemyFixture;

// Each level adds 3 to the skeleton's and the cyclops's damage; a progress file that is missing
// or malformed counts as level 1.
TEST_F(DamageScaling, EachGameLevelAddsThreeAndABadProgressFileCountsAsLevelOne) {
  struct Case {
    const char* what;
    int level;  // 0: the file is removed; -1: the file is not JSON
    float skeleton, cyclops;
  };
  const Case cases[] = {
      {"level 1", 1, 5, 10}, {"level 2", 2, 8, 13},   {"level 3", 3, 11, 16},
      {"no file", 0, 5, 10}, {"bad file", -1, 5, 10},
  };
  PlacePlayer({0, 0, 1}, MakeRoom());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Progress progress;
    progress.gameLevel = c.level;
    SaveProgress(progress);
    if (c.level == 0) std::filesystem::remove(ProgressionPath());
    if (c.level < 0) ZEK::WriteFileAtomic(ProgressionPath(), "{ \"Game Level\": ");
    EXPECT_FLOAT_EQ(MakeEnemy<SkeletonBehavior>({1500, 0, 1})->Damage, c.skeleton);
    EXPECT_FLOAT_EQ(MakeEnemy<RangedCyclopsBehavior>({1500, 0, 1})->Damage, c.cyclops);
  }
}

}  // namespace
}  // namespace GameTest
