// Doors: linking both ways, the opening scroll, and what the player's contact
// does with an open, a shut, an unlinked and an exit door.
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Player/PlayerController.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

using Doors = RoomFixture;

// Link looks in the given room for the door on the opposite side, L with R and T with B, and one
// call from either side sets both links.
TEST_F(Doors, LinkingJoinsTheDoorWithTheOtherRoomsFacingDoorBothWays) {
  ZEK::GameObject* left = Room("R1_1", {-4000, 0}, "R", "R");
  ZEK::GameObject* right = Room("LT1_1", {}, "LT", "LT");
  Start(left);
  Start(right);
  Generator::Doors* door = DoorOf(right, 'L');
  door->Link(left);
  EXPECT_EQ(door->linkedDoor.Get(), DoorOf(left, 'R')->owner);
  EXPECT_EQ(DoorOf(left, 'R')->linkedDoor.Get(), door->owner);

  DoorOf(right, 'T')->Link(left);
  EXPECT_TRUE(DoorOf(right, 'T')->linkedDoor.IsEmpty()) << "the room has no B door: nothing changes";
  // A null room is accepted; the test only needs the call to return.
  DoorOf(right, 'T')->Link(nullptr);
}

TEST_F(Doors, ADoorScrollsOpenForASecondThenLetsThePlayerThroughShowingItsOpenPicture) {
  ZEK::GameObject* room = Room("L1_1", {}, "L", "L");
  Start(room);
  Generator::Doors* door = DoorOf(room, 'L');
  // The request is made while generation is still pending, so the timer has to stay at -1, its
  // idle value, until the flag is cleared below.
  door->opening = true;
  RunFrames(3);
  EXPECT_EQ(door->openTimer, -1.0f) << "no opening while the level is generated";
  generationPending = false;
  RunFrames(30);
  ZEK::Renderable* picture = door->picture;
  EXPECT_TRUE(door->closed) << "still shut in the opening second";
  // 30 frames are half of the opening second, hence the closing factor 0.5 in both offsets. The 45
  // is taken in radians, which gives about -0.425 across and 0.345 up.
  EXPECT_NEAR(picture->texTranslate.x, -std::cos(45.0f) * std::tan(45.0f) * 0.5f, 1e-3);
  EXPECT_NEAR(picture->texTranslate.y, 0.5f * std::sin(45.0f) * std::tan(45.0f) * 0.5f, 1e-3);
  // 61 frames in all, one more than a second, so that rounding in the summed frame times cannot
  // leave the door shut.
  RunFrames(31);
  EXPECT_FALSE(door->closed);
  EXPECT_FALSE(door->opening);
  EXPECT_TRUE(Collider(door)->isGhost);
  EXPECT_EQ(door->openTimer, -1.0f);
  EXPECT_EQ(picture->GetTextureName(), ".\\data\\Images\\Door_Left_Open.png");
  EXPECT_EQ(picture->texTranslate, (ZEK::Vector2{0, 0}));
}

TEST_F(Doors, DoorsStartOpenInTheForgeOnlyAndAlwaysGoByTheDoorTag) {
  // The level name decides whether a door starts open, so it is set before the room starts. Both
  // rooms here have the same name, which shows that the room's own name plays no part.
  SetLevel("Forge");
  ZEK::GameObject* room = Room("ForgeRoom", {}, "R", "R");
  Start(room);
  EXPECT_FALSE(DoorOf(room, 'R')->closed);
  EXPECT_EQ(Collider(DoorOf(room, 'R'))->collisionId, "Door");
  SetLevel("FirstForge");
  ZEK::GameObject* first = Room("ForgeRoom", {}, "R", "R");
  Start(first);
  EXPECT_TRUE(DoorOf(first, 'R')->closed);
}

// Sets up an open door R in one room, linked to door L of another, with the player and the camera
// at the origin and the wipe in the HUD space. The tests send the door a contact directly and run
// no frames, so they see just what the contact itself changes.
class Passing : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen2");
    player = MakePlayer();
    camera = MakeObject("camera1", {0, 0, 20});
    Add<ZEK::Camera>(camera);
    ZEK::Space* hud = AddSpace("HUD");
    ZEK::GameObject* newCam = MakeObject("New Cam", {}, {500, 300}, hud);
    for (const char* name : {"LeftToRight", "RightToLeft", "TopToBottom", "BottomToTop"})
      MakeObject(name, {}, {1, 1}, hud);
    wipe = Add<RoomTransitions>(newCam);
    wipe->OnLevelStart();
    here = Room("R1_1", {}, "R", "R");
    there = Room("LT1_1", {4000, 0}, "LT", "LT");
    Start(here);
    Start(there);
    door = DoorOf(here, 'R');
    door->Link(there);
    // Opened by hand, because doors outside the Forge start shut.
    door->closed = false;
    linked = DoorOf(there, 'L');
    // Placed away from its room's own position, so that a camera target of (400, 300) can only
    // come from the door.
    linked->owner->GetComponent<ZEK::TransformComp>()->SetPosition({400, 300, 0});
  }

  ZEK::Vector2 CameraAt() const { return Center(camera); }

  PlayerController* player = nullptr;
  ZEK::GameObject* camera = nullptr;
  RoomTransitions* wipe = nullptr;
  ZEK::GameObject* here = nullptr;
  ZEK::GameObject* there = nullptr;
  Generator::Doors* door = nullptr;
  Generator::Doors* linked = nullptr;
};

TEST_F(Passing, AnOpenDoorMovesTheCameraToTheLinkedDoorAndStartsTheWipeTowardsTheArrival) {
  // The arrival point lies 150 further in x and 100 lower in y than the linked door: 400 + 150 and
  // 300 - 100. The camera goes to the door itself and keeps its own depth of 20.
  EXPECT_EQ(door->GetArrivalPoint(), (ZEK::Vector3{550, 200, 1}));
  EXPECT_EQ(door->GetCameraTarget(), (ZEK::Vector3{400, 300, 20}));
  SendStartedTo(door->owner, Collider(player));
  EXPECT_EQ(CameraAt(), (ZEK::Vector2{400, 300}));
  EXPECT_EQ(wipe->mode, RoomTransitions::kLeftToRight);
  EXPECT_EQ(wipe->target, (ZEK::Vector3{550, 200, 1}));
  EXPECT_EQ(Center(player->owner), (ZEK::Vector2{0, 0})) << "the wipe moves the player later";

  // The wipe follows the letter of the door touched, not the link, so changing the letter on one
  // door covers the other directions. Each contact also replaces a wipe that has not finished.
  const std::pair<char, int> modes[] = {{'L', 2}, {'T', 4}, {'B', 3}};
  for (const auto& [letter, mode] : modes) {
    door->doorLetter = letter;
    SendStartedTo(door->owner, Collider(player));
    EXPECT_EQ(wipe->mode, mode) << letter;
  }
}

TEST_F(Passing, InTheBossLevelTheDoorMovesThePlayerAtOnce) {
  SetLevel("Boss");
  SendStartedTo(door->owner, Collider(player));
  // The same arrival point as with a wipe, applied within the contact itself.
  EXPECT_EQ(Center(player->owner), (ZEK::Vector2{550, 200}));
  EXPECT_EQ(wipe->mode, RoomTransitions::kNoWipe);
}

TEST_F(Passing, AShutAnUnlinkedOrAnotherCollidersDoorDoesNothing) {
  ZEK::GameObject* bolt = MakeObject("bolt");
  AddCollider(bolt, "arrow");
  SendStartedTo(door->owner, Collider(bolt));
  EXPECT_EQ(wipe->mode, RoomTransitions::kNoWipe) << "only the player passes";

  door->closed = true;
  SendStartedTo(door->owner, Collider(player));
  EXPECT_EQ(wipe->mode, RoomTransitions::kNoWipe);

  // Opened again, so that only the lost link can stop the player. No frame runs after the
  // destruction, so the room is merely marked for deletion, and its door must already count as
  // gone.
  door->closed = false;
  ZEK::DestroyObject(there, Main());
  SendStartedTo(door->owner, Collider(player));
  EXPECT_EQ(wipe->mode, RoomTransitions::kNoWipe) << "a door whose link is gone leads nowhere";
  EXPECT_EQ(CameraAt(), (ZEK::Vector2{0, 0}));
}

TEST_F(Passing, TheExitDoorEndsTheLevelWithoutMovingTheCamera) {
  // This door has no link, yet contact with it acts, unlike an ordinary unlinked door. It bears
  // the letter L, so the lookup at the end shows that FindDoor passes over it despite a matching
  // letter.
  Generator::Doors* exit = AddDoor(here, "ExitDoor", 'L');
  Start(here);
  exit->closed = false;
  SendStartedTo(exit->owner, Collider(player));
  EXPECT_TRUE(player->levelEnding);
  EXPECT_EQ(CameraAt(), (ZEK::Vector2{0, 0}));
  EXPECT_EQ(wipe->mode, RoomTransitions::kNoWipe);
  EXPECT_EQ(Rooms(here)->FindDoor('L'), nullptr) << "the exit door is never a neighbour's way in";
}

}  // namespace
}  // namespace GameTest
