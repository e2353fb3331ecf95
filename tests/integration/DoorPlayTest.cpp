// The first generated level on the real window, played with the keyboard:
// once "Gen2" is generated and its start room has opened its doors, the
// player walks (the direction key held) into the nearest door that leads
// somewhere; the HUD's wipe covers the screen, and the player stands in the
// room beyond, which the screen then shows.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/PlayerController.h"
#include "PlayScreen.h"
#include "PlaySteps.h"

namespace ZEKTest {
namespace {

// The middle of the window, clear of the HUD's panel and minimap.
constexpr Box kMiddle{760, 440, 400, 200};

// The wipe's umber (30, 20, 12); not the black outside the rooms.
bool IsWipe(const Rgb& p) { return std::abs(p.r - 30) < 12 && std::abs(p.g - 20) < 12 && std::abs(p.b - 12) < 12; }
// A room's floor, walls and props under the level's light.
bool IsLit(const Rgb& p) { return p.Sum() > 90; }

// Most of box shows the room, none of it the wipe.
void ExpectRoomIn(const WindowShot& shot, const Box& box, const char* what) {
  const int pixels = box.width * box.height;
  EXPECT_LT(shot.Count(box, IsWipe), pixels / 20) << what << ": the wipe is on the screen";
  EXPECT_GT(shot.Count(box, IsLit), pixels * 3 / 5) << what << ": no room drawn";
}

TEST(DoorPlay, WalkingThroughAnOpenDoorWipesIntoTheNextRoom) {
  GameDriver game;
  ASSERT_TRUE(PlayGeneratedLevel(game, "Gen2")) << game.Failure();
  PlayerController* player = game.Component<PlayerController>("Player");
  auto* camera = game.Component<CameraController>("camera1");
  ZEK::GameObject* newCam = game.Find("HUD", "New Cam");
  auto* wipe = newCam ? newCam->GetComponent<RoomTransitions>() : nullptr;
  ASSERT_TRUE(player && camera && wipe) << "Gen2 lacks its player, its camera or its wipe";
  ZEK::GameObject* start = player->CurrentRoom();
  ASSERT_NE(start, nullptr) << "the player stands in no room";
  auto* startRoom = start->GetComponent<Generator::DefaultRooms>();
  ZEK::GameObject* door = NearestLinkedDoor(*startRoom, WorldOf(game, "Player"));
  ASSERT_NE(door, nullptr) << "no door of the start room leads anywhere";
  auto* doors = door->GetComponent<Generator::Doors>();
  ZEK::GameObject* next = RoomBeyond(door);
  ASSERT_TRUE(game.WaitUntil(
      "the start room's door to open", [&] { return !doors->closed && !camera->loading; }, PlayFrames(4)))
      << game.Failure();
  WindowShot room;
  ASSERT_TRUE(room.Take(game, "door-start"));
  ExpectRoomIn(room, kMiddle, "the start room");

  // Towards the door until the wipe starts; the shot is taken while the wipe, as last drawn,
  // covers the middle.
  ASSERT_TRUE(WalkUntil(
      game, KeyToward(doors->doorLetter), std::string("the player to walk into door \"") + door->GetName() + "\"",
      [&] { return wipe->mode != RoomTransitions::kNoWipe; }, PlayFrames(6)))
      << game.Failure();
  WindowShot covered;
  const bool across = wipe->mode == RoomTransitions::kLeftToRight || wipe->mode == RoomTransitions::kRightToLeft;
  ZEK::GameObject* picture = wipe->wipes[wipe->mode - 1].Get();
  ASSERT_NE(picture, nullptr);
  auto covering = [&] {
    const auto* at = picture->GetComponent<ZEK::TransformComp>();
    const float reach = (across ? at->world.scale.x : at->world.scale.y) / 2 - 60.0f;
    return std::abs(across ? at->world.translation.x : at->world.translation.y) < reach;
  };
  ASSERT_TRUE(game.WaitUntil("the wipe to cover the middle of the screen", covering, PlayFrames(1))) << game.Failure();
  ASSERT_TRUE(covered.Take(game, "door-wipe"));
  EXPECT_GT(covered.Count(kMiddle, IsWipe), kMiddle.width * kMiddle.height * 9 / 10) << "no wipe on the screen";

  ASSERT_TRUE(game.WaitUntil(
      "the wipe to end", [&] { return wipe->mode == RoomTransitions::kNoWipe && !wipe->pastMiddle; }, PlayFrames(2)))
      << game.Failure();
  game.RunFrames(2);
  EXPECT_EQ(player->CurrentRoom(), next) << "the player is not in the room beyond the door";
  EXPECT_TRUE(InsideRoom(WorldOf(game, "Player"), next)) << "the player is not inside the next room";
  EXPECT_FALSE(InsideRoom(WorldOf(game, "Player"), start));
  EXPECT_TRUE(next->enabled) << "the next room is not switched on";
  EXPECT_FALSE(start->enabled) << "the start room stays switched on";
  WindowShot after;
  ASSERT_TRUE(after.Take(game, "door-next"));
  ExpectRoomIn(after, BoxAround(game, WorldOf(game, "Player"), 400, 200), "around the player in the next room");
}

}  // namespace
}  // namespace ZEKTest
