#pragma once
// The room enemies' world: a code-built room (its director, its room
// component) with the real player standing in it and "camera1", enemies built
// from their components as their archetypes build them, the player's weapon
// hits as collision events, a running mixer for the sounds the enemies play,
// and a test skeleton carrying every animation the enemy controllers set. The
// committed enemy archetypes are listed; "AnimatedEvrin" is listed as a bare
// pickup when the data has none.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Enemies/CyclopsAnimController.h"
#include "Game/Enemies/FuriesAnimController.h"
#include "Game/Enemies/SatyrAnimController.h"
#include "Game/Enemies/SkeletonAnimController.h"
#include "GameFixture.h"

class EnemyDirector;
class PlayerController;

namespace Generator {
class DefaultRooms;
}

namespace GameTest {

// Each kind's archetype and animation controller.
template <class T>
struct EnemyKind;
template <>
struct EnemyKind<SkeletonBehavior> {
  using Controller = SkeletonAnimController;
  static constexpr const char* name = "Skeleton";
};
template <>
struct EnemyKind<SatyrBehavior> {
  using Controller = SatyrAnimController;
  static constexpr const char* name = "Satyr";
};
template <>
struct EnemyKind<RangedCyclopsBehavior> {
  using Controller = CyclopsAnimController;
  static constexpr const char* name = "RangedCyclops";
};
template <>
struct EnemyKind<FuriesBehavior> {
  using Controller = FuriesAnimController;
  static constexpr const char* name = "Fury";
};

// Counts the contacts that start on its object, by the other collider's "Collision ID".
class ContactCounter : public ZEK::Behavior {
 public:
  void OnCollisionStarted(ZEK::OnCollisionStartedEvent* e) override {
    if (e->object == owner) ++counts[e->other->collisionId];
  }
  std::map<std::string, int> counts;
};

class EnemyFixture : public GameFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A generated room's object "BL1_1" at its position: scale 4000 x 2000, a DefaultRooms and an
  // EnemyDirector.
  ZEK::GameObject* MakeRoom(const std::string& name = "BL1_1", const ZEK::Vector3& at = {});
  EnemyDirector* DirectorOf(const ZEK::GameObject* room) const;
  Generator::DefaultRooms* RoomsOf(const ZEK::GameObject* room) const;
  // The player at a position, standing in room (its current room), its weapons made; and
  // "camera1" with a CameraController.
  PlayerController* PlacePlayer(const ZEK::Vector3& at, ZEK::GameObject* room = nullptr);
  // An enemy of kind T made from its committed archetype at a position, showing the test
  // figure; its level start is run when start is set.
  template <class T>
  T* MakeEnemy(const ZEK::Vector3& at, bool start = true);

  // What the player's weapon hits look like to the enemy: a started collision with a collider
  // of that id, sent to the enemy's object only.
  void HitWith(ZEK::GameObject* enemy, const std::string& collisionId);
  void MovePlayer(float x, float y);
  // Frames until done holds (at most limit); false when it never does.
  bool RunUntil(const std::function<bool()>& done, int limit = 900);
  // The player's weapon by index (0 sword, 1 flail, 2 shield) and its facing (+1 right).
  void Carry(int weapon, float facing = 1.0f);

  // Sound resources that play: each key gets a short constant sound.
  void MakeSoundsPlay(const std::vector<std::string>& keys);
  // Objects named name in the first space's index that are still in play.
  static int CountAlive(const std::string& name);
  // The animation on track 0 of the object's SkeletonAnimComp, or "".
  static std::string PlayingAnimation(const ZEK::GameObject* object);

  PlayerController* player = nullptr;

 private:
  static void ShowTestFigure(ZEK::GameObject* object);
  std::vector<std::string> soundKeys;
  bool audioStarted = false;
};

// Descriptor of the test figure, under data/Spine.
constexpr const char* kEnemyTestFigure = "EnemyTest.anim";

template <class T>
T* EnemyFixture::MakeEnemy(const ZEK::Vector3& at, bool start) {
  using Kind = EnemyKind<T>;
  ZEK::GameObject* object = ZEK::ArchetypeManager::Get()->InstantiateAt(Main(), at, Kind::name);
  EXPECT_NE(object, nullptr) << Kind::name;
  if (!object) return nullptr;
  ShowTestFigure(object);
  if (auto* controller = object->GetComponent<typename Kind::Controller>()) controller->Start();
  T* enemy = object->GetComponent<T>();
  if (start) enemy->OnLevelStart();
  return enemy;
}

}  // namespace GameTest
