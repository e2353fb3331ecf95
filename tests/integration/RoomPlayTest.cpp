// A fight in a room of the first generated level on the real window, played
// with the keyboard: once "Gen2" is generated, the room beyond the start
// room's nearest door gets one enemy of each kind (skeleton, satyr, ranged
// cyclops, fury) on its spawn spots, as its spawner places a wave; the player
// walks in, and with the direction keys and Space (nothing else) beats them
// all with the sword. The room then opens its doors, and the door the player
// came in by is seen to open.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/Scene.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Enemies/RoomEnemy.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Player/PlayerController.h"
#include "PlayScreen.h"
#include "PlaySteps.h"

namespace ZEKTest {
namespace {

const char* const kKinds[] = {"Skeleton", "Satyr", "RangedCyclops", "Fury"};

void StartBehaviours(ZEK::GameObject* object) {
  for (ZEK::IComp* component : object->components)
    if (auto* behaviour = dynamic_cast<ZEK::Behavior*>(component)) behaviour->OnLevelStart();
  for (ZEK::GameObject* child : object->children) StartBehaviours(child);
}

// One enemy of each kind on the inner spawn spots of the room's positions file (its last
// four, the middle of the floor), made as the room's spawner makes its wave: under the room,
// started, on the room's enemy list, switched off and hidden with the room until the player
// enters. The spawner counts that as its wave.
std::vector<ZEK::ObjectHandle> PlaceWave(ZEK::GameObject* room) {
  auto* rooms = room->GetComponent<Generator::DefaultRooms>();
  std::vector<ZEK::Vector3> spots;
  EnemySpawner::ReadPositions(EnemySpawner::PositionsPath(room->GetName()), spots);
  std::vector<ZEK::ObjectHandle> placed;
  const std::size_t kinds = std::size(kKinds);
  if (spots.size() < kinds) return placed;
  const ZEK::Vector3 centre = WorldOf(room);
  for (std::size_t i = 0; i < kinds; ++i) {
    const ZEK::Vector3& spot = spots[spots.size() - kinds + i];
    ZEK::GameObject* enemy = ZEK::ArchetypeManager::Get()->InstantiateAt(
        ZEK::Scene::Get()->FirstSpace(), {centre.x + spot.x, centre.y + spot.y, spot.z}, kKinds[i]);
    if (!enemy) continue;
    room->AddChild(enemy);
    StartBehaviours(enemy);
    rooms->AddEnemy(enemy);
    enemy->SetActive(false);
    enemy->SetVisible(false);
    placed.emplace_back(enemy);
  }
  if (EnemySpawner* spawner = EnemySpawner::Of(rooms->enemySpawner.Get())) {
    spawner->wavesSpawned = spawner->waveCount;
    spawner->finished = true;
  }
  return placed;
}

bool Alive(const ZEK::ObjectHandle& enemy) {
  const RoomEnemy* behaviour = RoomEnemy::Of(enemy.Get());
  return behaviour && !behaviour->dead;
}

// The player's side of the fight, as a player plays it: the direction keys towards the
// nearest living enemy, to stand beside it level with its body, and Space once it is
// within the sword's reach on the side the player faces.
class SwordFighter {
 public:
  SwordFighter(GameDriver& game, PlayerController& player) : game(game), player(player), keys(game) {}

  void Step(const std::vector<ZEK::ObjectHandle>& enemies) {
    const ZEK::GameObject* target = Nearest(enemies);
    if (!target) return keys.Steer(0, 0);
    const ZEK::Vector3 me = WorldOf(player.owner), it = WorldOf(target);
    const auto* body = target->GetComponent<ZEK::ICollider>();
    const float bodyY = it.y + (body ? body->offsetPosY : 0.0f);
    const float side = it.x > me.x ? 1.0f : -1.0f, gap = std::abs(it.x - me.x);
    if (gap > 40.0f && gap < 200.0f && std::abs(bodyY - me.y) < 45.0f) {
      if (player.FacingRight() != (side > 0)) return keys.Steer(static_cast<int>(side), 0);
      keys.Steer(0, 0);
      // A press is the key going down: every other frame, which also chains the strikes.
      if (++sinceSpace >= 2) {
        game.PressKey(' ');
        sinceSpace = 0;
      }
      return;
    }
    keys.Toward(me, {it.x - side * 120.0f, bodyY, 0.0f});
  }

 private:
  const ZEK::GameObject* Nearest(const std::vector<ZEK::ObjectHandle>& enemies) const {
    const ZEK::Vector3 me = WorldOf(player.owner);
    const ZEK::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const ZEK::ObjectHandle& enemy : enemies) {
      if (!Alive(enemy)) continue;
      const ZEK::Vector3 it = WorldOf(enemy.Get());
      const float distance = std::hypot(it.x - me.x, it.y - me.y);
      if (distance < best) {
        best = distance;
        nearest = enemy.Get();
      }
    }
    return nearest;
  }

  GameDriver& game;
  PlayerController& player;
  KeySteering keys;
  int sinceSpace = 0;
};

// The door picture's share of dark pixels: a shut door is wood, an open one a dark doorway.
double DarkShare(const WindowShot& shot, const Box& door) {
  return static_cast<double>(shot.Count(door, [](const Rgb& p) { return p.Sum() < 90; })) / (door.width * door.height);
}

TEST(RoomPlay, TheSwordBeatsEachKindOfEnemyAndTheRoomOpensItsDoors) {
  GameDriver game;
  ASSERT_TRUE(PlayGeneratedLevel(game, "Gen2")) << game.Failure();
  PlayerController* player = game.Component<PlayerController>("Player");
  ASSERT_TRUE(player && player->CurrentRoom()) << "no player in a room of Gen2";
  ZEK::GameObject* entrance =
      NearestLinkedDoor(*player->CurrentRoom()->GetComponent<Generator::DefaultRooms>(), WorldOf(player->owner));
  ASSERT_NE(entrance, nullptr) << "no door of the start room leads anywhere";
  ZEK::GameObject* room = RoomBeyond(entrance);
  auto* rooms = room->GetComponent<Generator::DefaultRooms>();
  auto* entry = entrance->GetComponent<Generator::Doors>();
  ZEK::GameObject* backDoor = entry->linkedDoor.Get();
  auto* back = backDoor->GetComponent<Generator::Doors>();
  const std::vector<ZEK::ObjectHandle> enemies = PlaceWave(room);
  ASSERT_EQ(enemies.size(), 4u) << "room \"" << room->GetName() << "\" has too few spawn spots, or a kind is missing";

  ASSERT_TRUE(game.WaitUntil(
      "the start room's door to open", [&] { return !entry->closed; }, PlayFrames(3)))
      << game.Failure();
  ASSERT_TRUE(WalkUntil(
      game, KeyToward(entry->doorLetter), "the player to walk into the fight's room",
      [&] { return player->CurrentRoom() == room && player->active; }, PlayFrames(8)))
      << game.Failure();
  // A few steps on into the room, where the door behind the player can be seen.
  const int inward = KeyToward(entry->doorLetter);
  game.HoldKey(inward);
  game.RunFrames(PlayFrames(0.7));
  game.ReleaseKey(inward);
  game.RunFrames(PlayFrames(0.5));
  const ZEK::Vector3 lookout = WorldOf(player->owner);
  EXPECT_TRUE(back->closed) << "the room opened with its enemies inside";
  WindowShot shut;
  ASSERT_TRUE(shut.Take(game, "room-shut"));
  const double shutDark = DarkShare(shut, BoxAround(game, WorldOf(backDoor), 100, 100));

  bool attacked = false;  // an enemy was let attack: the room's director hands out the turns
  {
    SwordFighter fighter(game, *player);
    // A fallen player leaves for "DeathMenu", and the level's objects with it.
    auto fighting = [&] { return game.Level() == "Gen2"; };
    auto step = [&] {
      if (!fighting()) return;
      fighter.Step(enemies);
      for (const ZEK::ObjectHandle& enemy : enemies)
        if (const RoomEnemy* behaviour = RoomEnemy::Of(enemy.Get())) attacked = attacked || behaviour->attackPermission;
    };
    ASSERT_TRUE(game.WaitUntil(
        "the player to beat the room's enemies",
        [&] { return !fighting() || std::none_of(enemies.begin(), enemies.end(), Alive); }, PlayFrames(60), step))
        << game.Failure();
    ASSERT_TRUE(fighting()) << "the player fell";
  }
  EXPECT_TRUE(attacked) << "no enemy was ever let attack the player";
  ASSERT_TRUE(game.WaitUntil(
      "the room's doors to open", [&] { return !back->closed; }, PlayFrames(4)))
      << game.Failure();
  EXPECT_TRUE(rooms->doorsOpened);
  EXPECT_FALSE(rooms->HasEnemies());

  ASSERT_TRUE(WalkTo(game, lookout, "the player to walk back in sight of the door", PlayFrames(8))) << game.Failure();
  game.RunFrames(PlayFrames(0.5));
  WindowShot open;
  ASSERT_TRUE(open.Take(game, "room-open"));
  const double openDark = DarkShare(open, BoxAround(game, WorldOf(backDoor), 100, 100));
  EXPECT_GT(openDark, shutDark + 0.5) << "the door on the screen did not open (dark share " << shutDark << " to "
                                      << openDark << ")";
}

}  // namespace
}  // namespace ZEKTest
