// The room flow: the minimap zoom, the ten stable seconds that end a level's
// generation, the exit room that replaces the latest dead end, the fixed room
// counts of the tutorial and the boss level, the player drawn over the rooms once they
// stand, and the forge start.
#include <algorithm>
#include <cmath>

#include "Engine/Core/FRC.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/PlayerController.h"
#include "RoomFixture.h"

namespace GameTest {
namespace {

// The tests drive the flow in two ways: Tick updates the flow alone with a chosen frame time,
// while RunFrames runs whole frames where input and the player count too.
class Flow : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    SetLevel("Gen2");
    player = MakePlayer();
    flow = Add<Generator::RoomFlow>(MakeObject("RoomFlow"));
    flow->OnLevelStart();
  }

  // The level of the example: start room, BLR, L, BR and T (or L last), each dead end
  // linked to the room its door leads to.
  void BuildLevel(bool leftLast = false) {
    // Start is at the origin with BLR to its right and BR below it; L is to the right of BLR, and
    // T is below BLR and to the right of BR.
    start = Room("StartRoom", {}, "BLRT", "BLRT");
    blr = Room("BLR1_1", {4000, 0}, "BLR", "BLR");
    left = Room("L1_1", {8000, 0}, "L", "L");
    br = Room("BR1_1", {0, -2000}, "BR", "BR");
    top = Room("T1_1", {4000, -2000}, "T", "T");
    // The order of starting is the order in the generated-room list, and the flow looks for the
    // latest suitable room. T is last by default; with leftLast it is L, after BR and T.
    for (ZEK::GameObject* room : {start, blr, leftLast ? br : left, leftLast ? top : br, leftLast ? left : top})
      Start(room);
    DoorOf(left, 'L')->Link(blr);
    DoorOf(top, 'T')->Link(blr);
  }

  // An exit archetype: the given doors, and "ExitDoor" of exitLetter listed first when exitFirst.
  static void SaveExit(const std::string& name, const std::string& doors, char exitLetter, bool exitFirst = false) {
    // The order of the door children matters: with exitFirst the room starts without ordinary
    // doors, so that ExitDoor comes ahead of them and a search by letter alone would meet it
    // first.
    ZEK::GameObject* room = Room("template", {}, "Ex", exitFirst ? "" : doors);
    AddDoor(room, "ExitDoor", exitLetter);
    if (exitFirst)
      for (char letter : doors) AddDoor(room, std::string(1, letter) + "Door", letter);
    ASSERT_TRUE(ZEK::ArchetypeManager::Get()->SaveArchetype(name, room));
    ZEK::DestroyObject(room, Main());
  }

  // Frames of the flow alone, at a fixed frame time.
  void Tick(int frames, double dt = kFrameTime) {
    for (int i = 0; i < frames; ++i) {
      // The frame time is set again before each update because it is what the flow counts its wait
      // with; nothing else in the game is updated here.
      ZEK::FRC::Get()->frameTime = dt;
      flow->Update();
    }
  }

  PlayerController* player = nullptr;
  Generator::RoomFlow* flow = nullptr;
  ZEK::GameObject *start = nullptr, *blr = nullptr, *left = nullptr, *br = nullptr, *top = nullptr;
};

TEST_F(Flow, HoldingTheMapKeyShowsTheBigMinimapUntilItIsReleased) {
  ZEK::Space* miniMap = AddSpace("MiniMap");
  auto* camera = Add<ZEK::Camera>(MakeObject("camera1", {0, 0, 20}, {1, 1}, miniMap));
  ZEK::GameObject* backdrop = MakeObject("Fondou", {}, {1, 1}, miniMap);
  // Key state is acted on during a frame, so each change of input is followed by one frame before
  // anything is checked.
  Hold('M');
  RunFrames(1);
  EXPECT_TRUE(flow->mapZoomed);
  EXPECT_EQ(camera->viewrectX, 960.0f);
  EXPECT_EQ(backdrop->GetComponent<ZEK::TransformComp>()->world.scale, (ZEK::Vector2{960, 960}));
  Release('M');
  RunFrames(1);
  EXPECT_FALSE(flow->mapZoomed);
  EXPECT_EQ(camera->viewrectY, 270.0f);
  HoldPadButton(9);
  RunFrames(1);
  EXPECT_TRUE(flow->mapZoomed) << "gamepad button 9 too";
}

// Rooms built while the level grew are listed for drawing after the player: once they stand,
// the player is listed again, after their floors.
TEST_F(Flow, WhenTheRoomsStandThePlayerIsDrawnOverTheirFloors) {
  // The exit archetype is named after the dead end it replaces: a T room in Gen2 needs T+Exit1_1,
  // whose T door takes over the dead end's connection.
  SaveExit("T+Exit1_1", "T", 'B');
  BuildLevel();
  ZEK::GameObject* floor = MakeChild(br, "Floor", {0, -2000, 0}, {4000, 2000});
  auto* floorPicture = Add<ZEK::Renderable>(floor);
  // Listing the floor by hand puts it behind the player in the list, as happens with a room made
  // during play.
  ZEK::Graphics::Get()->AddRenderables(floor, Main());
  // Gives the position in the render list; a higher position is drawn later and so on top. A
  // drawable that is not listed gives the length of the list.
  const auto place = [](const ZEK::IComp* drawable) {
    const auto& list = ZEK::Graphics::Get()->GetRenderList(Main());
    return std::find(list.begin(), list.end(), drawable) - list.begin();
  };
  const ZEK::IComp* playerPicture = player->owner->FindComponent("SkeletonRenderable");
  // Checks the starting order first, so that the reversed order at the end can only come from the
  // flow.
  ASSERT_LT(place(playerPicture), place(floorPicture));
  // 602 frames of a sixtieth of a second are 10.03 seconds, just past the wait.
  Tick(602);
  EXPECT_FALSE(generationPending);
  EXPECT_GT(place(playerPicture), place(floorPicture));
}

TEST_F(Flow, TenStableSecondsReplaceTheLatestDeadEndByTheExitRoom) {
  SaveExit("T+Exit1_1", "T", 'B');
  BuildLevel();
  Tick(597);
  EXPECT_TRUE(generationPending) << "9.95 s of an unchanged room count";
  EXPECT_FALSE(flow->done);
  // 597 and 5 frames make 10.03 seconds, so the end falls within these five.
  Tick(5);
  EXPECT_FALSE(generationPending);
  ASSERT_TRUE(flow->done);
  ZEK::GameObject* exit = flow->exitRoom.Get();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->name, "T+Exit1_1");
  EXPECT_EQ(Center(exit), (ZEK::Vector2{4000, -2000})) << "where the dead end stood";
  EXPECT_EQ(Center(top).x, 1000000.0f) << "the dead end is moved away, not destroyed";
  EXPECT_EQ(exitDoorLetter, 'B');
  // Both directions are checked: BLR's bottom door led to the dead end before and must now lead to
  // the exit room, and back.
  EXPECT_EQ(DoorOf(exit, 'T')->linkedDoor.Get(), DoorOf(blr, 'B')->owner);
  EXPECT_EQ(DoorOf(blr, 'B')->linkedDoor.Get(), DoorOf(exit, 'T')->owner);
  // Five built rooms and the exit: the dead end that was moved away keeps its place in the list.
  EXPECT_EQ(GeneratedRooms.size(), 6u);
  EXPECT_TRUE(player->owner->enabled);

  const int before = static_cast<int>(GeneratedRooms.size());
  // Another 11.7 seconds, longer than a full wait, so a flow that started over would add a second
  // exit room here.
  Tick(700);
  EXPECT_EQ(static_cast<int>(GeneratedRooms.size()), before) << "one exit room";
}

TEST_F(Flow, ANewRoomRestartsTheWaitAndAFrameTimeOfZeroAddsNothing) {
  SaveExit("T+Exit1_1", "T", 'B');
  BuildLevel();
  Tick(594);  // 9.9 s
  Start(Room("B1_1", {4000, 2000}, "B", "B"));
  // Without a restart the count would stand at 14.9 seconds here, well past ten.
  Tick(300);
  EXPECT_TRUE(generationPending) << "the ten seconds start again";
  Tick(1000, 0.0);
  // A frame time of zero must not spoil the counter, as a division by it would.
  EXPECT_TRUE(std::isfinite(flow->stableTime));
  EXPECT_TRUE(generationPending) << "frames of no time are no wait";
  // With the 300 frames since B1_1 was started this makes 605, or 10.08 seconds; the thousand
  // empty frames in between count for nothing.
  Tick(305);
  EXPECT_FALSE(generationPending);
  EXPECT_EQ(flow->exitRoom.Get()->name, "T+Exit1_1") << "B1_1 has no exit room here: the walk went on to T";
}

TEST_F(Flow, AnExitThatIsMissingOrHasNoWayInButItsExitDoorIsPassedOverWithALine) {
  // Recording begins with the first call to Lines, so it has to come before the frames whose
  // messages are checked.
  Lines();
  SaveExit("L+Exit1_1", "", 'L');         // its only L door is the exit door
  SaveExit("T+Exit1_1", "T", 'T', true);  // the exit door comes first, on the same side
  BuildLevel(true);
  // Started last, this room is the first candidate. The walk then goes R (no archetype), L (no
  // usable way in), T (used), so each kind of refusal is met before the success.
  ZEK::GameObject* deadEnd = Room("R1_1", {-4000, 0}, "R", "R");
  Start(deadEnd);
  DoorOf(deadEnd, 'R')->Link(start);
  Tick(605);
  EXPECT_TRUE(Logged("no exit-room archetype \"R+Exit1_1\""));
  EXPECT_TRUE(Logged("\"L+Exit1_1\" has no door 'L' besides its exit door"));
  // The dead end had already made way for the exit room when that was refused, so its old position
  // has to be restored.
  EXPECT_EQ(Center(left), (ZEK::Vector2{8000, 0})) << "that dead end was put back";
  ZEK::GameObject* exit = flow->exitRoom.Get();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->name, "T+Exit1_1");
  EXPECT_EQ(DoorOf(exit, 'T')->owner->name, "TDoor") << "the way in is the ordinary door";
  EXPECT_EQ(DoorOf(blr, 'B')->linkedDoor.Get(), DoorOf(exit, 'T')->owner);
  // Six built rooms and one exit; had the refused L exit stayed listed there would be eight.
  EXPECT_EQ(GeneratedRooms.size(), 7u) << "the withdrawn exit room left the list";
}

TEST_F(Flow, ALevelWithoutADeadEndGetsItsExitOnADoorThatLeadsNowhere) {
  SaveExit("T+Exit1_1", "T", 'B');
  BuildLevel();
  // A roomName of two letters keeps these rooms from counting as dead ends, although each still
  // has a single door.
  for (ZEK::GameObject* room : {left, top}) Rooms(room)->roomName = "XY";
  Tick(605);
  EXPECT_FALSE(generationPending);
  ZEK::GameObject* exit = flow->exitRoom.Get();
  ASSERT_NE(exit, nullptr) << "the latest room with a door to a free side takes it: BR's bottom door";
  // T1_1 is later in the list, but its only door leads to BLR. BR's right door faces T1_1, while
  // its bottom door faces the empty spot at (0, -2000) plus (0, -2000). The exit therefore needs a
  // T door to answer it.
  EXPECT_EQ(Center(exit), (ZEK::Vector2{0, -4000}));
  EXPECT_EQ(DoorOf(exit, 'T')->linkedDoor.Get(), DoorOf(br, 'B')->owner);
  EXPECT_EQ(DoorOf(br, 'B')->linkedDoor.Get(), DoorOf(exit, 'T')->owner);
  EXPECT_EQ(exitDoorLetter, 'B');
}

// A ring of four rooms, every door linked: the latest room the ring can do without gives
// its place to the exit room.
TEST_F(Flow, ALevelWhoseDoorsAllLeadSomewhereGivesARoomOfALoopToTheExit) {
  // The exit has one way in, at the bottom, so it can join only the top door of the start room
  // when it stands in the place of BR.
  SaveExit("B+Exit1_1", "B", 'T');
  ZEK::GameObject* a = Room("StartRoom", {}, "RT", "RT");
  ZEK::GameObject* b = Room("LT1_1", {4000, 0}, "LT", "LT");
  ZEK::GameObject* c = Room("BL1_1", {4000, 2000}, "BL", "BL");
  ZEK::GameObject* d = Room("BR1_1", {0, 2000}, "BR", "BR");
  // BR is started last and so is tried as the latest room. Without it the start room, LT and BL
  // still hang together, which is why the ring can spare it.
  for (ZEK::GameObject* room : {a, b, c, d}) Start(room);
  DoorOf(a, 'R')->Link(b);
  DoorOf(b, 'T')->Link(c);
  DoorOf(c, 'L')->Link(d);
  DoorOf(d, 'B')->Link(a);
  Tick(605);
  ZEK::GameObject* exit = flow->exitRoom.Get();
  ASSERT_NE(exit, nullptr);
  EXPECT_EQ(exit->name, "B+Exit1_1");
  EXPECT_EQ(Center(exit), (ZEK::Vector2{0, 2000})) << "in place of the last room of the ring";
  EXPECT_EQ(DoorOf(a, 'T')->linkedDoor.Get(), DoorOf(exit, 'B')->owner);
  EXPECT_TRUE(DoorOf(c, 'L')->linkedDoor.IsEmpty()) << "the other way into the old room leads nowhere now";
  EXPECT_EQ(Center(d).x, 1000000.0f);
}

TEST_F(Flow, ALevelWithNoPlaceForAnExitSaysSoOnceAndStillEndsGeneration) {
  Lines();
  ZEK::GameObject* first = Room("StartRoom", {}, "R", "R");
  // The two-letter roomName rules this room out as a dead end. Its only door is linked to the
  // start room's only door, so there is no free door and no loop to take a room from either.
  ZEK::GameObject* second = Room("LR1_1", {4000, 0}, "XY", "L");
  Start(first);
  Start(second);
  DoorOf(first, 'R')->Link(second);
  // 700 frames run about 1.7 seconds past the end of the wait, time enough for a repeated message
  // to show up in the count.
  Tick(700);
  EXPECT_FALSE(generationPending);
  EXPECT_TRUE(flow->exitRoom.IsEmpty());
  int said = 0;
  for (const std::string& line : Lines()) said += line.find("no place for an exit room") != std::string::npos;
  EXPECT_EQ(said, 1);
}

TEST_F(Flow, TheTutorialEndsAtItsThirdRoomAndAForgeAtOnce) {
  SetLevel("FirstRoom");
  // SetUp started the flow under Gen2, so it is started again to work by the rules of the level
  // just set.
  flow->OnLevelStart();
  Start(Room("Tuto1", {}, "R", "R"));
  Start(Room("Tuto2", {4000, 0}, "LR", "LR"));
  // Five frames are far short of ten seconds: this level ends by its number of rooms, and two are
  // not enough. One frame after the third room is.
  Tick(5);
  EXPECT_TRUE(generationPending);
  ZEK::GameObject* last = Room("Tuto3", {8000, 0}, "L", "L");
  Start(last);
  Tick(1);
  EXPECT_FALSE(generationPending);
  EXPECT_EQ(flow->exitRoom.Get(), last);

  SetLevel("Forge");
  // The tutorial half has ended generation and its three rooms are still listed, so the flag is
  // raised by hand, and the first room in that list is Tuto1.
  generationPending = true;
  flow->OnLevelStart();
  // Switched off beforehand so that the check below shows the flow itself activates the player.
  player->owner->SetActive(false);
  Tick(1);
  EXPECT_FALSE(generationPending);
  EXPECT_TRUE(player->owner->enabled);
  EXPECT_EQ(flow->exitRoom.Get()->name, "Tuto1") << "a forge's exit room is its first room";
}

TEST_F(Flow, ThePlayerWaitsWhileTheLevelIsBuiltAndPGoesToTheExitRoomAfterwards) {
  SaveExit("T+Exit1_1", "T", 'B');
  BuildLevel();
  // Whole frames are run here because the key P has to reach the game; Tick would update the flow
  // only.
  RunFrames(1);
  EXPECT_FALSE(player->owner->enabled) << "inactive while generating";
  Press('P');
  RunFrames(1);
  EXPECT_EQ(Center(player->owner), (ZEK::Vector2{0, 0})) << "P during generation does not move the player";
  RunFrames(1);
  Tick(605);
  Press('P');
  RunFrames(1);
  // The centre of the exit room, which stands where T1_1 stood.
  EXPECT_EQ(Center(player->owner), (ZEK::Vector2{4000, -2000}));
}

}  // namespace
}  // namespace GameTest
