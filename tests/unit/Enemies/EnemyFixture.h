#pragma once
// The room enemies' world: a code-built room (its director, its room
// component) with the real player standing in it and "camera1", enemies built
// from their components as their archetypes build them, the player's weapon
// hits as collision events, a running mixer for the sounds the enemies play,
// and a test skeleton carrying every animation the enemy controllers set. The
// committed enemy archetypes are listed; "AnimatedEvrin" is listed as a bare
// pickup when the data has none.
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "GameFixture.h"

class EnemyDirector;
class PlayerController;

namespace Generator {
class DefaultRooms;
}

namespace GameTest {

// Each kind's object name, body collider and size, as its archetype has them.
template <class T>
struct EnemyKind;
template <>
struct EnemyKind<SkeletonBehavior> {
  static constexpr const char* name = "Skeleton";
  static constexpr const char* collider = "SkeletonCol";
  static constexpr float scale = 170.0f;
};
template <>
struct EnemyKind<SatyrBehavior> {
  static constexpr const char* name = "Satyr";
  static constexpr const char* collider = "SatyrCol";
  static constexpr float scale = 150.0f;
};
template <>
struct EnemyKind<RangedCyclopsBehavior> {
  static constexpr const char* name = "RangedCyclops";
  static constexpr const char* collider = "RangedCyclops";
  static constexpr float scale = 240.0f;
};
template <>
struct EnemyKind<FuriesBehavior> {
  static constexpr const char* name = "Fury";
  static constexpr const char* collider = "Fury";
  static constexpr float scale = 160.0f;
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
  // An enemy of kind T at a position: transform (uniform scale), body, collider, emitter,
  // Spine figure and drawing, T; its level start is run when start is set.
  template <class T>
  T* MakeEnemy(const ZEK::Vector3& at, bool start = true);

  // What the player's weapon hits look like to the enemy: a started collision with a collider
  // of that id, sent to the enemy's object only.
  void HitWith(ZEK::GameObject* enemy, const std::string& collisionId);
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
  void AddEnemyParts(ZEK::GameObject* object, const char* collisionId);
  std::vector<std::string> soundKeys;
  bool audioStarted = false;
};

// Descriptor of the test figure, under data/Spine.
constexpr const char* kEnemyTestFigure = "EnemyTest.anim";

template <class T>
T* EnemyFixture::MakeEnemy(const ZEK::Vector3& at, bool start) {
  using Kind = EnemyKind<T>;
  ZEK::GameObject* object = MakeObject(Kind::name, at, {Kind::scale, Kind::scale});
  AddEnemyParts(object, Kind::collider);
  T* enemy = Add<T>(object);
  if (start) enemy->OnLevelStart();
  return enemy;
}

}  // namespace GameTest
