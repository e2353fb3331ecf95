// The HUD wipe that covers a move through a door: its path and end, the player
// controller switched off until the middle, and the hand-over to the target.
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

class Wipe : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    SetLevel("Gen2");
    player = MakePlayer();
    hud = AddSpace("HUD");
    ZEK::GameObject* newCam = MakeObject("New Cam", {0, 0, 20}, {500, 300}, hud);
    leftToRight = MakeObject("LeftToRight", {-900, 0, 1}, {100, 100}, hud);
    MakeObject("RightToLeft", {900, 0, 1}, {100, 100}, hud);
    topToBottom = MakeObject("TopToBottom", {0, 700, 1}, {100, 100}, hud);
    MakeObject("BottomToTop", {0, -700, 1}, {100, 100}, hud);
    wipe = Add<RoomTransitions>(newCam);
    wipe->transitionVelocity = 60 * 30;  // 30 units a frame
    wipe->OnLevelStart();
  }

  static float X(const ZEK::GameObject* object) { return object->GetComponent<ZEK::TransformComp>()->local.position.x; }
  static float Y(const ZEK::GameObject* object) { return object->GetComponent<ZEK::TransformComp>()->local.position.y; }

  PlayerController* player = nullptr;
  ZEK::Space* hud = nullptr;
  ZEK::GameObject* leftToRight = nullptr;
  ZEK::GameObject* topToBottom = nullptr;
  RoomTransitions* wipe = nullptr;
};

// With "New Cam" at (0, 0) of scale (500, 300) and Offset 100 the end is 600: the middle is
// passed beyond x = 50, and the wipe returns to its start once it stands at 720 or more.
TEST_F(Wipe, ALeftToRightWipeRunsPastTheMiddleToItsEndAndReturnsToItsStart) {
  wipe->StartWipe(RoomTransitions::kLeftToRight, {550, 200, 1});
  RunFrames(1);
  EXPECT_FALSE(player->active) << "the controls are off from the wipe's first frame";
  EXPECT_EQ(X(leftToRight), -870.0f);
  int frames = 1;
  while (!wipe->pastMiddle && frames < 100) {
    EXPECT_EQ(player->transform->world.position, (ZEK::Vector2{0, 0})) << "the player waits for the middle";
    RunFrames(1);
    ++frames;
  }
  EXPECT_GT(X(leftToRight) - 30, 50.0f) << "past the middle by the position before the step";
  EXPECT_LE(X(leftToRight) - 30, 80.0f);
  RunFrames(1);
  ++frames;
  EXPECT_EQ(player->transform->world.position, (ZEK::Vector2{550, 200})) << "the hand-over";
  EXPECT_TRUE(player->active);
  EXPECT_TRUE(wipe->roomUpdated);

  while (wipe->mode != RoomTransitions::kNoWipe && frames < 200) {
    RunFrames(1);
    ++frames;
  }
  EXPECT_EQ(X(leftToRight), -900.0f) << "back at its start";
  EXPECT_EQ(frames, 55) << "54 steps of 30 from -900 to 720, and the frame that returns it";
  EXPECT_TRUE(wipe->pastMiddle) << "the last frame still counts as past the middle";
  RunFrames(1);
  EXPECT_FALSE(wipe->pastMiddle) << "one more hand-over, with no wipe";
}

TEST_F(Wipe, ATopToBottomWipeSwitchesTheControlsOffInItsFirstFrameToo) {
  wipe->StartWipe(RoomTransitions::kTopToBottom, {0, -300, 1});
  RunFrames(1);
  EXPECT_FALSE(player->active);
  EXPECT_EQ(Y(topToBottom), 670.0f);
}

TEST_F(Wipe, TheBossLevelNeverWipes) {
  SetLevel("Boss");
  wipe->OnLevelStart();
  wipe->StartWipe(RoomTransitions::kLeftToRight, {550, 200, 1});
  RunFrames(3);
  EXPECT_EQ(X(leftToRight), -900.0f);
  EXPECT_TRUE(player->active);
}

}  // namespace
}  // namespace GameTest
