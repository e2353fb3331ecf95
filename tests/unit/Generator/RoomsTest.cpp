// A room's start (adoption, size, tile, registration), its doors opening once
// it is cleared, its enemy list and its minimap mark.
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Input.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Player/PlayerController.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

using RoomLife = RoomFixture;

// The fixture gives this room three doors (B, L, R) but only two spawners (L, R), so door B has no
// spawner to pair with. The tile's archetype is saved before the start because the start is what
// places the tile.
TEST_F(RoomLife, StartAdoptsDoorsAndSpawnersSizesTheRoomPlacesItsTileAndSleeps) {
  SaveTile("BLR");
  ZEK::GameObject* room = Room("BLR1_1", {4000, -2000}, "BLR", "BLR", "LR");
  // A size of 100 by 100 is set first so that the 4000 by 2000 read below can only come from the
  // start itself.
  room->GetComponent<ZEK::TransformComp>()->local.scale = {100, 100};
  Generator::DefaultRooms* rooms = Start(room);

  EXPECT_EQ(room->GetComponent<ZEK::TransformComp>()->world.scale, (ZEK::Vector2{4000, 2000}));
  ASSERT_EQ(rooms->doors.size(), 3u);
  ASSERT_EQ(rooms->spawners.size(), 2u);
  EXPECT_EQ(SpawnerOf(room, 'L')->door.Get(), rooms->FindDoor('L')) << "a spawner takes the door of its side";
  EXPECT_EQ(SpawnerOf(room, 'R')->door.Get(), rooms->FindDoor('R'));
  EXPECT_EQ(DoorOf(room, 'B')->room.Get(), room);
  EXPECT_EQ(SpawnerOf(room, 'L')->checkers.size(), 3u);
  // The list is compared whole, so this also shows that the room's start registers nothing besides
  // the room.
  EXPECT_EQ(GeneratedRooms, std::vector<ZEK::ObjectHandle>{ZEK::ObjectHandle(room)});
  EXPECT_FALSE(room->enabled) << "a room waits, inactive, until the player enters";
  ZEK::ICollider* collider = Collider(room);
  EXPECT_EQ(collider->collisionId, "Room");
  EXPECT_TRUE(collider->isGhost) << "a room pushes nothing";

  const ZEK::TransformComp* tile = rooms->miniMapTile.Component<ZEK::TransformComp>();
  ASSERT_NE(tile, nullptr);
  // The map shrinks x by 80 and y by 25: 4000 / 80 = 50 and -2000 / 25 = -80. The tile's size
  // follows the same ratios, 4000 / 80 by 2000 / 25, so the tiles of rooms standing side by side
  // touch without a gap.
  EXPECT_EQ(tile->world.position, (ZEK::Vector2{50, -80}));
  EXPECT_EQ(tile->world.scale, (ZEK::Vector2{50, 80}));
  EXPECT_EQ(rooms->miniMapTile.Component<ZEK::Renderable>()->tint[3], 0.5f);

  Start(room);
  EXPECT_EQ(GeneratedRooms.size(), 1u) << "a room registers once";
}

// A forge room is listed like any other but keeps the 3000 by 1500 it was given. The second room
// stands in another space, so after its start the list must still hold the forge alone.
TEST_F(RoomLife, SpecialRoomsKeepTheirSizeAndRoomsOutsideMainAreNotListed) {
  ZEK::GameObject* forge = MakeObject("ForgeRoom", {}, {3000, 1500});
  Add<Generator::DefaultRooms>(forge)->OnLevelStart();
  EXPECT_EQ(forge->GetComponent<ZEK::TransformComp>()->world.scale, (ZEK::Vector2{3000, 1500}));

  ZEK::GameObject* elsewhere = MakeObject("T1_1", {}, {4000, 2000}, AddSpace("Other"));
  Add<Generator::DefaultRooms>(elsewhere)->OnLevelStart();
  EXPECT_EQ(GeneratedRooms, std::vector<ZEK::ObjectHandle>{ZEK::ObjectHandle(forge)});
}

// The doors are added by hand under their special names, and the room's start has to find them,
// link them both ways and leave them open, without any frame being run.
TEST_F(RoomLife, SpecialDoorsSendThePlayerFromOneToTheOtherAtOnce) {
  ZEK::GameObject* room = Room("Tuto3", {});
  Generator::Doors* first = AddDoor(room, "SpeDoor1", 'R');
  Generator::Doors* second = AddDoor(room, "SpeDoor2", 'L');
  Generator::DefaultRooms* rooms = Start(room);
  EXPECT_TRUE(rooms->doors.empty()) << "the special doors are not in the door list";
  EXPECT_EQ(first->linkedDoor.Get(), second->owner);
  EXPECT_EQ(second->linkedDoor.Get(), first->owner);
  EXPECT_FALSE(first->closed);

  PlayerController* player = MakePlayer();
  // The second pass starts with the player already at the target. Getting the same position again
  // shows that the link is not used up, and that the target is set from the other door rather than
  // added to where the player stands.
  for (int i = 0; i < 2; ++i) {
    SendStartedTo(first->owner, Collider(player));
    const ZEK::Vector3 at = second->owner->GetComponent<ZEK::TransformComp>()->world.translation;
    EXPECT_EQ(player->transform->world.position, (ZEK::Vector2{at.x + 150, at.y - 100})) << "by the R letter";
  }
}

// A room with no enemies whose L door leads to a neighbour and whose B door leads nowhere. With
// generation over and the room awake, its doors may open in the first frame that runs, so a test
// that needs them shut must add a hindrance before calling RunFrames.
class ClearedRoom : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    player = MakePlayer();
    room = Room("BL1_1", {}, "BL", "BL");
    neighbour = Room("R1_1", {-4000, 0}, "R", "R");
    rooms = Start(room);
    Start(neighbour);
    DoorOf(room, 'L')->Link(neighbour);
    // Starting a room puts it to sleep, and a sleeping room never opens its doors, so it is woken
    // by hand here.
    room->SetActive(true);
    generationPending = false;
  }

  PlayerController* player = nullptr;
  ZEK::GameObject* room = nullptr;
  ZEK::GameObject* neighbour = nullptr;
  Generator::DefaultRooms* rooms = nullptr;
};

TEST_F(ClearedRoom, OpensItsLinkedDoorsOnceWithTheDoorSoundAndKeepsTheOthersShut) {
  // The fixture ends with generation over, so the flag is raised again before the first frame;
  // otherwise the doors would open at once.
  generationPending = true;
  RunFrames(2);
  EXPECT_FALSE(rooms->doorsOpened) << "nothing opens while the level is generated";
  generationPending = false;
  RunFrames(1);
  EXPECT_TRUE(rooms->doorsOpened);
  EXPECT_TRUE(DoorOf(room, 'L')->opening);
  EXPECT_FALSE(DoorOf(room, 'B')->opening) << "a door that leads nowhere stays shut";
  // The sound goes out through the player's emitter, so the fixture needs a player even though
  // nobody walks through a door here.
  EXPECT_EQ(player->emitter->sound, ZEK::ResourceManager::Get()->GetResource<Sound>(".\\data\\Sounds\\Doors.mp3"));

  room->SetActive(false);
  // The flag is put back by hand. Left at true, it could not show whether the sleeping room had
  // acted again.
  rooms->doorsOpened = false;
  RunFrames(1);
  EXPECT_FALSE(rooms->doorsOpened) << "only the current room acts";
}

TEST_F(ClearedRoom, AnEnemySpawnerHoldsTheDoorsUntilItHasFinishedAndItsEnemiesAreGone) {
  ZEK::GameObject* spawnerObject = MakeChild(room, "Enemy Spawner");
  auto* spawner = Add<EnemySpawner>(spawnerObject);
  // The fixture has already started the room, before this child existed. A second start is needed
  // to adopt the spawner, and since a start also puts the room to sleep, it has to be woken again.
  Start(room);
  room->SetActive(true);
  ASSERT_EQ(rooms->enemySpawner.Get(), spawnerObject);
  EXPECT_EQ(spawner->room.Get(), room);
  rooms->ActivateSpawner();
  EXPECT_TRUE(spawner->activated);

  ZEK::GameObject* enemies[3] = {MakeObject("a"), MakeObject("b"), MakeObject("c")};
  // The enemies are bare objects: the room tracks them by handle and needs no enemy component on
  // them.
  for (ZEK::GameObject* enemy : enemies) rooms->AddEnemy(enemy);
  RunFrames(2);
  EXPECT_FALSE(rooms->doorsOpened) << "the spawner has not finished";
  // Two conditions hold the doors: the spawner must have finished and the enemy list must be
  // empty. Setting the flag by hand fulfils the first alone; the room takes it over into
  // spawnerFinished during its own update.
  spawner->finished = true;
  RunFrames(1);
  EXPECT_TRUE(rooms->spawnerFinished);
  EXPECT_FALSE(rooms->doorsOpened) << "three enemies alive";

  Press('K');
  RunFrames(1);
  // The enemies are only marked for destruction at this point, so the doors do not wait for the
  // objects to be really gone.
  for (ZEK::GameObject* enemy : enemies) EXPECT_TRUE(enemy->pendingDestruction);
  EXPECT_TRUE(rooms->doorsOpened) << "the debug clear opens the doors in the same update";
}

// Traced: {a, b, a, c} without a is {b, c}, as both entries of a go. Without b it is {c}. Removing
// a, which is no longer listed, then empties the list, because a single remaining entry is dropped
// without being compared.
TEST_F(ClearedRoom, RemovingAnEnemyTakesOnlyItUnlessItIsTheLastEntry) {
  ZEK::GameObject* a = MakeObject("a");
  ZEK::GameObject* b = MakeObject("b");
  ZEK::GameObject* c = MakeObject("c");
  for (ZEK::GameObject* enemy : {a, b, a, c}) rooms->AddEnemy(enemy);
  rooms->RemoveEnemy(a);
  EXPECT_EQ(rooms->enemies, (std::vector<ZEK::ObjectHandle>{ZEK::ObjectHandle(b), ZEK::ObjectHandle(c)}));
  rooms->RemoveEnemy(b);
  rooms->RemoveEnemy(a);
  EXPECT_TRUE(rooms->enemies.empty()) << "a list of one entry is emptied whatever it holds";

  rooms->AddEnemy(a);
  // The enemy is destroyed without RemoveEnemy being called, so HasEnemies has to judge by whether
  // the listed objects still exist and not by the length of the list.
  ZEK::DestroyObject(a, Main());
  EXPECT_FALSE(rooms->HasEnemies()) << "an enemy that is gone holds no door";
}

TEST_F(RoomLife, TheVisitedMarkGoesOnTheTileOnce) {
  SaveTile("T");
  ZEK::GameObject* mark = MakeObject("template", {}, {1, 1}, AddSpace("MiniMap"));
  // The mark is made from the archetype "X" and bears that name, not the name "template" of the
  // object it was saved from. That is why the search below looks for "X".
  ASSERT_TRUE(ZEK::ArchetypeManager::Get()->SaveArchetype("X", mark));
  ZEK::GameObject* room = Room("T1_1", {0, 2000}, "T", "T");
  Generator::DefaultRooms* rooms = Start(room);
  rooms->MarkVisited();
  rooms->MarkVisited();
  std::vector<ZEK::GameObject*> marks;
  AddSpace("MiniMap")->FindObjects("X", marks);
  ASSERT_EQ(marks.size(), 1u);
  // The mark sits on the room's tile: the room's y of 2000 / 25 gives 80.
  EXPECT_EQ(marks[0]->GetComponent<ZEK::TransformComp>()->world.position, (ZEK::Vector2{0, 80}));
}

TEST_F(RoomLife, ChildrenWithoutTheirComponentsAreSkippedWithALine) {
  // Log capture has to begin before the room starts, since the start writes the lines checked
  // below.
  Lines();
  ZEK::GameObject* room = Room("L1_1", {}, "L", "L");
  MakeChild(room, "RDoor");
  MakeChild(room, "Enemy Spawner");
  MakeChild(room, "StatueZeus");
  ZEK::GameObject* cliff = MakeChild(room, "Cliff");
  auto* cliffTiles = Add<ZEK::TileMap>(cliff);
  Generator::DefaultRooms* rooms = Start(room);
  // Only the L door made by the fixture counts. The child "RDoor" has the name of a door but not
  // the component, so it is left out of the list and the start goes on.
  EXPECT_EQ(rooms->doors.size(), 1u);
  EXPECT_TRUE(rooms->enemySpawner.IsEmpty());
  EXPECT_TRUE(Logged("\"RDoor\" has no Doors component"));
  EXPECT_TRUE(Logged("\"Enemy Spawner\" has no spawner component"));
  EXPECT_EQ(cliffTiles->tint[3], 0.75f) << "a cliff is drawn see-through";
}

}  // namespace
}  // namespace GameTest
