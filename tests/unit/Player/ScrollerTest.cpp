// The forge's scrolling backdrop (the looping central picture with its copy,
// the starting and ending pictures, the way out) and the swaying clouds.
#include <cmath>

#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/ObjectHandle.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/Clouds.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/Scroller.h"
#include "GameFixture.h"

namespace GameTest {
namespace {

constexpr float kHeight = 1080.0f;

// Builds forge pictures one at a time and reads their heights back. Tests place the pictures
// first, then call StartLevel, and then set the global forge flags by hand to play the part of the
// player and the shop.
class Backdrop : public GameFixture {
 protected:
  // The three flags choose the picture's role, and each test sets exactly one of them. They must
  // be set before StartLevel, where the scroller makes its copy if it is the central picture.
  Scroller* MakePicture(const char* name, float y, bool starting, bool central, bool ending) {
    ZEK::GameObject* object = MakeObject(name, {0.0f, y, 0.0f}, {1920.0f, kHeight});
    Add<ZEK::Renderable>(object)->SetTextureName(".\\data\\Images\\ScrollCentral.png");
    auto* scroller = Add<Scroller>(object);
    scroller->startingPicture = starting;
    scroller->centralPicture = central;
    scroller->endingPicture = ending;
    return scroller;
  }
  static float Y(const Scroller* scroller) { return WorldY(scroller->owner); }
  static float WorldY(const ZEK::GameObject* object) {
    return object->GetComponent<ZEK::TransformComp>()->world.translation.y;
  }
};

TEST_F(Backdrop, NothingMovesBeforeThePlayerFirstStandsInTheForgeZone) {
  Scroller* central = MakePicture("Central", 0.0f, false, true, false);
  Scroller* start = MakePicture("Start", 0.0f, true, false, false);
  // Set to true beforehand, so that the check after StartLevel proves the flags were cleared and
  // not merely false from the start.
  ForgeScrollStarted = ForgeScrollEnding = ForgeNothingAffordable = true;
  StartLevel();
  EXPECT_FALSE(ForgeScrollStarted || ForgeScrollEnding || ForgeNothingAffordable) << "the level start clears them";
  RunFrames(100);
  EXPECT_EQ(Y(central), 0.0f);
  EXPECT_EQ(Y(start), 0.0f);
}

TEST_F(Backdrop, TheCentralPictureAndItsCopyLoopWhileSomethingIsAffordable) {
  Scroller* central = MakePicture("Central", 0.0f, false, true, false);
  StartLevel();
  ZEK::GameObject* copy = central->copy.Get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "secondBG");
  // 1080 down and 6 back up puts the copy at -1074, so no gap shows between the two pictures.
  EXPECT_FLOAT_EQ(WorldY(copy), -kHeight + 6.0f) << "one picture lower, overlapping by 6";
  EXPECT_EQ(copy->GetComponent<ZEK::Renderable>()->GetTextureName(), ".\\data\\Images\\ScrollCentral.png");

  ForgeScrollStarted = true;
  RunFrames(10);
  EXPECT_LT(Y(central), 0.0f) << "the ramp starts slightly downwards";
  float highest = 0.0f;
  int wraps = 0;
  float last = Y(central);
  for (int frame = 0; frame < 2000; ++frame) {
    RunFrames(1);
    const float y = Y(central);
    highest = std::max(highest, y);
    // A frame moves the picture by about 5 units, so a drop of more than 100 between two frames
    // can only be a wrap.
    if (y < last - 100.0f) ++wraps;
    last = y;
    // With the central picture at its limit of 1080 the copy stands at 1080 - 1074 = 6; the other
    // 5 allow for one frame's step past it.
    ASSERT_LE(WorldY(copy), 6.0f + 5.0f) << "the copy wraps too, at frame " << frame;
  }
  // 2000 frames at 5 units cover about 10000 units, a little over nine picture heights; asking for
  // eight leaves room for the slow ramp at the start.
  EXPECT_GE(wraps, 8);
  EXPECT_LE(highest, kHeight + 5.0f);
  EXPECT_FALSE(ForgeScrollEnding);
}

TEST_F(Backdrop, OnceNothingIsAffordableTheBackdropArrivesAndOpensTheWayOut) {
  Scroller* central = MakePicture("Central", 0.0f, false, true, false);
  Scroller* ending = MakePicture("End", -kHeight, false, false, true);
  ZEK::ICollider* blocker = AddCollider(MakeObject("Blocker 3", {900, 0, 0}), "Wall");
  ZEK::ICollider* boundary = AddCollider(MakeObject("Right Boundary", {990, 0, 0}), "Wall");
  ZEK::GameObject* camera = MakeObject("camera1");
  Add<CameraController>(camera);
  StartLevel();
  ForgeScrollStarted = true;
  // Set before the first frame, so the very first cycle is already the last one.
  ForgeNothingAffordable = true;
  int frames = 0;
  // The limit ends the loop if the ending never comes. Rising 1080 units at 5 a frame takes about
  // 216 frames after the ramp, well inside 1000.
  while (!ForgeScrollEnding && frames < 1000) {
    RunFrames(1);
    ++frames;
  }
  ASSERT_TRUE(ForgeScrollEnding);
  EXPECT_GT(Y(central), kHeight) << "the last cycle does not wrap";
  // 200 frames add about 1000 units: the central picture goes from 1080 to about 2080, past 1620,
  // while the ending picture goes from -1080 to about -80 and is still on its way.
  RunFrames(200);
  EXPECT_GT(Y(central), 1.5f * kHeight) << "it rises out of view";
  EXPECT_LT(Y(ending), -5.0f) << "still rising, at 5 units a frame";
  EXPECT_FALSE(blocker->isGhost) << "the way out opens only once the ending picture is there";
  // The last 80 units or so need about 16 more frames, so 20 are enough for the ending picture to
  // arrive and stop.
  RunFrames(20);
  EXPECT_LT(Y(ending), 0.0f);
  EXPECT_GE(Y(ending), -5.0f) << "the ending picture stops where the central one stood";
  EXPECT_TRUE(blocker->isGhost);
  EXPECT_TRUE(boundary->isGhost);
  EXPECT_FALSE(ending->shakeDone);
  // A frame lasts 1/60 second, so 62 frames are one second and a little slack.
  RunFrames(62);
  EXPECT_TRUE(ending->shakeDone) << "about one second of shaking";
}

TEST_F(Backdrop, TheStartingPictureRisesOutOfViewForGood) {
  Scroller* start = MakePicture("Start", 0.0f, true, false, false);
  StartLevel();
  ForgeScrollStarted = true;
  // 600 frames at 5 units would be 3000; 2000 leaves room for the ramp and is far beyond any point
  // where a looping picture would have wrapped.
  RunFrames(600);
  EXPECT_GT(Y(start), 2000.0f);
  EXPECT_EQ(start->copy.Get(), nullptr) << "only the central picture has a copy";
}

TEST_F(Backdrop, NothingScrollsWhileTheGameIsPaused) {
  Scroller* central = MakePicture("Central", 0.0f, false, true, false);
  StartLevel();
  ForgeScrollStarted = true;
  // The scroll flag stays set, so only the inactive space can be what holds the picture still.
  Main()->SetActive(false);
  RunFrames(50);
  EXPECT_EQ(Y(central), 0.0f);
}

TEST_F(Backdrop, ShutdownClearsTheFlagsAndTheCopyGoesWithTheScroller) {
  Scroller* central = MakePicture("Central", 0.0f, false, true, false);
  StartLevel();
  // The handle is copied out because the scroller that holds the original is about to be
  // destroyed; the copy can still be asked whether its object is alive.
  const ZEK::ObjectHandle copy = central->copy;
  ForgeScrollStarted = ForgeScrollEnding = ForgeNothingAffordable = true;
  ZEK::DestroyObject(central->owner, Main());
  // The flags and the handle are checked before any frame runs: the shutdown takes effect inside
  // DestroyObject, while the memory is freed later.
  EXPECT_FALSE(ForgeScrollStarted || ForgeScrollEnding || ForgeNothingAffordable);
  EXPECT_FALSE(copy.IsAlive());
  RunFrames(1);  // both deleted by the space's update
}

// The copy is in no space's tree. Taking the scene down deletes the scroller while its space
// is being deleted: the copy must go then, without touching that space.
TEST_F(Backdrop, TakingTheSceneDownDeletesTheCopyOnce) {
  MakePicture("Central", 0.0f, false, true, false);
  // Two central pictures make two copies, so each scroller has to delete its own and leave the
  // other's alone.
  MakePicture("Central2", kHeight, false, true, false);
  StartLevel();
  ZEK::Scene::Get()->Reset();  // leak and use-after-free checks do the rest
  EXPECT_EQ(Main()->FindObject("secondBG"), nullptr);
}

TEST_F(Backdrop, EachCloudSwaysWithItsOwnDraws) {
  ZEK::GameObject* first = MakeObject("Cloud1", {100.0f, 300.0f, 0.0f});
  ZEK::GameObject* second = MakeObject("Cloud2", {100.0f, 300.0f, 0.0f});
  Clouds* a = Add<Clouds>(first);
  Clouds* b = Add<Clouds>(second);
  // Scripted only after both clouds exist, because their construction draws the phases and would
  // use up these values. The level start then draws speed and amplitude for the first cloud,
  // followed by the same pair for the second.
  ScriptRandom({32767, 0, 0, 32767});  // a: fastest, narrowest; b: slowest, widest
  StartLevel();
  EXPECT_FLOAT_EQ(a->speed, 3.0f);
  EXPECT_FLOAT_EQ(a->amplitude, 0.05f);
  EXPECT_FLOAT_EQ(b->speed, 0.5f);
  EXPECT_FLOAT_EQ(b->amplitude, 0.13f);
  EXPECT_NE(a->phase, b->phase) << "phases are drawn at construction";
  const float phase = a->phase;
  RunFrames(1);
  const ZEK::Vector3 at = first->GetComponent<ZEK::TransformComp>()->world.translation;
  // One frame advances the angle by speed times 1/60, here 0.05, and adds the sine times the
  // amplitude to the position.
  EXPECT_FLOAT_EQ(at.x, 100.0f + std::sin(phase + 3.0f / 60.0f) * 0.05f);
  EXPECT_EQ(at.y, 300.0f);
  float lowest = at.x, highest = at.x;
  // The steps add up: a half swing sums to about 2 x 0.05 / 0.05 = 2 units, between the bounds of
  // 1 and 5. 600 frames turn the angle by 30 radians, almost five full swings.
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames(1);
    const float x = first->GetComponent<ZEK::TransformComp>()->world.translation.x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_GT(highest - lowest, 1.0f) << "it drifts back and forth";
  EXPECT_LT(highest - lowest, 5.0f);
}

}  // namespace
}  // namespace GameTest
