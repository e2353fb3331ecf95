// The director: tokens ration the attackers (never more than the four tokens,
// each enemy listed once), freed tokens go to the enemies that asked first, a
// dying or destroyed enemy leaves both lists with its token, and the stand-off
// positions around the player.
#include <algorithm>
#include <set>

#include "EnemyFixture.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Player/PlayerController.h"

namespace GameTest {
namespace {

class Director : public EnemyFixture {
 protected:
  // Plain objects standing for enemies.
  static std::vector<ZEK::GameObject*> Enemies(int count) {
    std::vector<ZEK::GameObject*> made;
    for (int i = 0; i < count; ++i) made.push_back(MakeObject("Enemy" + std::to_string(i)));
    return made;
  }
};

// Tokens never exceed the start's four together with the attackers; nobody is listed twice.
void ExpectSound(const EnemyDirector& director) {
  EXPECT_LE(director.attacking.size(), 4u);
  EXPECT_FLOAT_EQ(director.attackTokens + static_cast<float>(director.attacking.size()), 4.0f);
  std::vector<ZEK::GameObject*> all;
  for (const auto* list : {&director.waiting, &director.attacking})
    for (const ZEK::ObjectHandle& h : *list) all.push_back(h.Get());
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()) << "an enemy listed twice";
}

TEST_F(Director, FourTokensGoToTheFirstFourAskersAndNobodyIsListedTwice) {
  EnemyDirector* director = DirectorOf(MakeRoom());
  const auto enemies = Enemies(6);
  for (ZEK::GameObject* e : enemies) {
    director->Join(e);
    director->Join(e);  // a second level start
  }
  EXPECT_FALSE(director->RequestAttack(MakeObject("Stranger"))) << "an enemy in neither list";
  for (int round = 0; round < 3; ++round)
    for (std::size_t i = 0; i < enemies.size(); ++i) EXPECT_EQ(director->RequestAttack(enemies[i]), i < 4) << i;
  for (int frame = 0; frame < 10; ++frame) director->Update();
  EXPECT_EQ(director->attacking.size(), 4u);
  EXPECT_EQ(director->waiting.size(), 2u);
  ExpectSound(*director);
}

TEST_F(Director, AFreedTokenGoesToTheEnemyThatAskedFirst) {
  EnemyDirector* director = DirectorOf(MakeRoom());
  const auto e = Enemies(6);
  for (ZEK::GameObject* enemy : e) director->Join(enemy);
  for (int i : {0, 1, 2, 3, 5, 4}) director->RequestAttack(e[i]);  // 5 asks before 4

  // The end of an attack, as every enemy gives its permission back.
  director->ReleaseAttack(e[1]);
  director->attackTokens += 1.0f;
  director->Update();
  EXPECT_TRUE(director->IsAttacking(e[5]));
  EXPECT_FALSE(director->IsAttacking(e[4]));
  EXPECT_FALSE(director->RequestAttack(e[1])) << "back at the end of the queue";
  ExpectSound(*director);

  director->ReleaseAttack(e[4]);  // holds no token: nothing moves
  EXPECT_TRUE(director->IsWaiting(e[4]));
  ExpectSound(*director);
}

TEST_F(Director, ADyingOrDestroyedEnemyLeavesBothListsWithItsToken) {
  EnemyDirector* director = DirectorOf(MakeRoom());
  const auto e = Enemies(5);
  for (ZEK::GameObject* enemy : e) director->Join(enemy);
  for (ZEK::GameObject* enemy : e) director->RequestAttack(enemy);

  director->Unregister(e[0]);  // a dying attacker, every frame of its fade
  director->Unregister(e[0]);
  ZEK::DestroyObject(e[1], Main());  // an attacker gone without its death
  ZEK::DestroyObject(e[4], Main());  // a waiting one
  director->Update();
  for (int i : {0, 1, 4}) {
    EXPECT_FALSE(director->IsAttacking(e[i])) << i;
    EXPECT_FALSE(director->IsWaiting(e[i])) << i;
  }
  EXPECT_FLOAT_EQ(director->attackTokens, 2.0f);
  ExpectSound(*director);
  RunFrames(2);  // the destroyed ones are deleted: their handles stay harmless
  director->Update();
  ExpectSound(*director);
}

TEST_F(Director, StandOffPositionsAroundThePlayerAndTheNearestOne) {
  EnemyDirector* director = DirectorOf(MakeRoom());
  director->BuildMeleeSlots(100, 50);
  EXPECT_EQ(director->meleeSlots,
            (std::vector<ZEK::Vector2>{{200, 50 + 100.0f / 12}, {200, 25}, {0, 50 + 100.0f / 12}, {0, 25}}));
  director->BuildFlankSlots(0, 0);
  EXPECT_EQ(director->flankSlots, (std::vector<ZEK::Vector2>{{200, 100}, {200, -100}, {-200, 100}, {-200, -100}}));
  director->BuildRangedSlots(0, 0);
  EXPECT_EQ(director->rangedSlots, (std::vector<ZEK::Vector2>{{400, 0}, {-400, 0}}));
  struct Case {
    ZEK::Vector2 from, flank, ranged;
  };
  const Case cases[] = {
      {{300, 80}, {200, 100}, {400, 0}},
      {{-150, -300}, {-200, -100}, {-400, 0}},
      {{200, 0}, {200, 100}, {400, 0}},  // exactly between two flank positions: the earlier
      {{0, 0}, {200, 100}, {400, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(director->NearestFlankSlot(c.from.x, c.from.y), c.flank) << c.from.x << "," << c.from.y;
    EXPECT_EQ(director->NearestRangedSlot(c.from.x, c.from.y), c.ranged) << c.from.x << "," << c.from.y;
  }
}

// Six furies alert around a player who stands still: at every frame no more than the four
// tokens are out, and as the throws end the tokens go round to the furies still waiting.
TEST_F(Director, RealEnemiesNeverHoldMoreThanTheTokens) {
  ZEK::GameObject* room = MakeRoom();
  PlacePlayer({0, 0, 1}, room);
  EnemyDirector* director = DirectorOf(room);
  const ZEK::Vector2 spots[] = {{-160, 80}, {160, 80}, {-160, -80}, {160, -80}, {-120, 0}, {120, 0}};
  std::vector<FuriesBehavior*> furies;
  for (const ZEK::Vector2& at : spots) furies.push_back(MakeEnemy<FuriesBehavior>({at.x, at.y, 1.0f}));
  std::set<const FuriesBehavior*> attacked;
  for (int frame = 0; frame < 900; ++frame) {
    RunFrames();
    ExpectSound(*director);
    for (const FuriesBehavior* fury : furies)
      if (director->IsAttacking(fury->owner)) attacked.insert(fury);
  }
  EXPECT_EQ(director->waiting.size() + director->attacking.size(), 6u);
  EXPECT_EQ(attacked.size(), 6u) << "every fury got its turn";
}

}  // namespace
}  // namespace GameTest
