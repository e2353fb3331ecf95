// The gameplay camera: pinned to the player, shaken on request, and the
// loading screen it runs while a level is built and fades.
#include <cmath>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/Progression.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Runs the gameplay camera frame by frame against a plain object named "Player", and the loading
// screen against pictures built in code. MakeCamera adds the controller and runs its level start,
// so whatever that start looks up has to be in the scene first. Each following frame moves the
// camera to the player, adds the shake's offset and carries the loading screen on. The loading
// tests share this fixture and steer the controller through the level name, the saved progress and
// the generationPending flag.
class CameraFollow : public PlayerTest {
 protected:
  // "camera1" at z 20 with its Camera and controller; its level start is run.
  CameraController* MakeCamera() {
    ZEK::GameObject* object = MakeObject("camera1", {0, 0, 20});
    Add<ZEK::Camera>(object);
    controller = Add<CameraController>(object);
    controller->OnLevelStart();
    return controller;
  }
  const ZEK::TransformRecord& View() const { return controller->owner->GetComponent<ZEK::TransformComp>()->world; }

  CameraController* controller = nullptr;
};

TEST_F(CameraFollow, TheCameraStaysOnThePlayerAndStaysPutWithoutOne) {
  ZEK::GameObject* target = MakeObject("Player", {300, -40, 3});
  MakeCamera();
  RunFrames();
  EXPECT_EQ(View().position.x, 300.0f);
  EXPECT_EQ(View().position.y, -40.0f);
  // Only x and y follow the player: its z of 3 does not pull the camera from 20.
  EXPECT_EQ(View().translation.z, 20.0f);
  ZEK::DestroyObject(target, Main());
  RunFrames(2);
  EXPECT_EQ(View().position.x, 300.0f) << "no player: the camera keeps its place";
}

TEST_F(CameraFollow, AShakeSwingsAlongItsKindThenStopsAndANewOneReplacesIt) {
  MakeObject("Player");
  MakeCamera();
  controller->Shake(23.0f, 0.2f, 20.0f, controller->shakeVertical);
  RunFrames();
  // The frame's time is taken off before the offset is worked out. With 0.1833 s left the sine of
  // 3.667 is about -0.50, so the camera hangs about 11.5 below the player.
  const float left = 0.2f - 1.0f / 60;
  EXPECT_EQ(View().position.x, 0.0f);
  EXPECT_NEAR(View().position.y, std::sin(20.0f * left) * 23.0f, 1e-3f);
  controller->Shake(10.0f, 0.5f, 5.0f, controller->shakeDiagonal);
  RunFrames();
  // Had the shakes added up, x would still fit but y would not. Alone, the second gives sin(2.417)
  // * 10, about 6.6 on both axes.
  const float offset = std::sin(5.0f * (0.5f - 1.0f / 60)) * 10.0f;
  EXPECT_NEAR(View().position.x, offset, 1e-3f) << "the second shake replaced the first";
  EXPECT_NEAR(View().position.y, offset, 1e-3f);
  // With the frame before, this makes 31 frames, one more than the 30 that half a second lasts.
  RunFrames(30);
  EXPECT_EQ(View().position.y, 0.0f);
  EXPECT_EQ(controller->shakeMagnitude, 0.0f);
  EXPECT_EQ(controller->shakeRemaining, 0.0f);
}

// The first two draws over 32767 give the sizes of x and y, the last two their signs, where an
// even draw turns the part negative. In the first case 2 makes x -1 and 3 leaves y at about +0.5.
TEST_F(CameraFollow, ARandomShakesAxisTakesFourDrawsEachPartSignedByItsOwn) {
  MakeCamera();
  struct Case {
    std::vector<int> draws;
    ZEK::Vector2 direction;
  };
  for (const Case& c : {Case{{32767, 16383, 2, 3}, {-1.0f, 16383 / 32767.0f}}, Case{{0, 32767, 1, 4}, {0.0f, -1.0f}}}) {
    ScriptRandom(c.draws);
    controller->Shake(15.0f, 0.1f, 15.0f, controller->shakeRandom);
    EXPECT_EQ(ScriptedDrawsLeft(), 0u);
    EXPECT_FLOAT_EQ(controller->shakeDirection.x, c.direction.x);
    EXPECT_FLOAT_EQ(controller->shakeDirection.y, c.direction.y);
  }
  controller->Shake(1, 1, 1, 7);
  EXPECT_EQ(controller->shakeDirection, ZEK::Vector2(1, 0)) << "an unknown kind shakes sideways";
}

// Adds the loading screen to the camera's scene. The pictures live in a space of their own, and
// the tests read their visibility and tint straight from there.
class LoadingScreen : public CameraFollow {
 protected:
  // The loading screen's space with every object the camera looks for.
  void MakeLoadingScreen() {
    ZEK::Space* space = AddSpace("Loading Screen");
    for (const char* name : {"Loading Screen", "GroundF", "FloorF", "Loading", "Level", "Dot1", "Dot2", "Dot3"})
      Add<ZEK::Renderable>(MakeObject(name, {}, {1, 1}, space));
  }
  static ZEK::Renderable* Picture(const char* name) {
    // Relies on AddSpace handing back the space that already has this name, for a new one would
    // hold no such object.
    return AddSpace("Loading Screen")->FindObject(name)->GetComponent<ZEK::Renderable>();
  }
  // One digit for each dot in order, so "110" means that the first two are showing.
  static std::string Dots() {
    std::string shown;
    for (const char* dot : {"Dot1", "Dot2", "Dot3"}) shown += Picture(dot)->Visible ? '1' : '0';
    return shown;
  }
  // The order matters: the level name, the progress and the pictures have to be in place before
  // MakeCamera, whose level start picks what to show.
  void StartIn(const char* level, int gameLevel) {
    SetLevel(level);
    Progress run;
    run.gameLevel = gameLevel;
    SaveProgress(run);
    MakeLoadingScreen();
    MakeCamera();
  }
};

TEST_F(LoadingScreen, OutsideTheGeneratedLevelsTheScreenFadesFromBlackOverTwoSeconds) {
  StartIn("Forge", 2);
  RunFrames();
  // This points at the live colour, so the later reads see each frame's new alpha.
  const float* tint = Picture("Loading Screen")->tint;
  EXPECT_EQ(tint[0], 0.0f);
  EXPECT_NEAR(tint[3], 1.0f - 0.5f / 60, 1e-5f);
  const int frames = RunUntil([&] { return !controller->loading; });
  // Alpha falls by 0.5 a second, so it takes 120 frames from 1 to 0; the 1 added is the frame run
  // above.
  EXPECT_NEAR(1 + frames, 120, 1);
  const float last = tint[3];
  RunFrames(5);
  EXPECT_EQ(tint[3], last) << "done: nothing more is touched";
}

TEST_F(LoadingScreen, AGeneratedLevelWaitsWithSteppingDotsThenFadesItsPictures) {
  StartIn("Gen2", 1);
  EXPECT_TRUE(Picture("GroundF")->Visible);
  EXPECT_FALSE(Picture("FloorF")->Visible);
  EXPECT_FALSE(Picture("Level")->Visible);
  generationPending = true;
  RunFrames();
  EXPECT_EQ(Dots(), "100") << "the first step comes at once";
  RunFrames(40);
  EXPECT_EQ(Dots(), "110");
  RunFrames(40);
  EXPECT_EQ(Dots(), "111");
  RunFrames(40);
  // The looks at frames 1, 41, 81 and 121 show one dot, two, three and one again.
  EXPECT_EQ(Dots(), "100");
  EXPECT_EQ(Picture("Loading Screen")->tint[3], 1.0f) << "opaque while the level is built";

  generationPending = false;
  RunFrames();
  EXPECT_EQ(Dots(), "000");
  for (const char* name : {"Loading Screen", "GroundF", "Loading"}) {
    const float* tint = Picture(name)->tint;
    // Here the pictures keep their full colour and only alpha falls, unlike the black fade outside
    // the generated levels.
    EXPECT_EQ(tint[0], 1.0f) << name;
    EXPECT_NEAR(tint[3], 1.0f - 0.5f / 60, 1e-5f) << name;
  }
}

TEST_F(LoadingScreen, LaterLevelsShowTheFloorAndTheirCard) {
  StartIn("Gen3", 2);
  EXPECT_FALSE(Picture("GroundF")->Visible);
  EXPECT_TRUE(Picture("FloorF")->Visible);
  EXPECT_EQ(Picture("Level")->GetTextureName(), ".\\data\\Images\\LEV1.png");
  // The name alone would not show the card: its texture has to be loaded by the level start too.
  EXPECT_NE(Picture("Level")->texture, nullptr);
}

TEST_F(LoadingScreen, TheTutorialKeepsItsPicturesAndTheBossWaitsWithoutDots) {
  StartIn("FirstRoom", 1);
  EXPECT_TRUE(Picture("FloorF")->Visible);
  EXPECT_TRUE(Picture("Level")->Visible);

  // Empties the scene, so the second StartIn does not leave two cameras and two loading screens of
  // the same names.
  ZEK::Scene::Get()->Reset();
  StartIn("Boss", 3);
  generationPending = true;
  RunFrames(50);
  // The dots were visible when they were made, so "111" means the controller has not touched them.
  EXPECT_EQ(Dots(), "111") << "nothing shown or changed";
  EXPECT_EQ(Picture("Loading Screen")->tint[3], 1.0f);
  generationPending = false;
  RunFrames();
  EXPECT_EQ(Picture("Loading Screen")->tint[0], 0.0f);
  EXPECT_LT(Picture("Loading Screen")->tint[3], 1.0f);
}

}  // namespace
}  // namespace GameTest
