// The run loop's gameplay step: which behaviours update, and when bodies and
// collisions run, in play mode, while paused and in edit mode.
#include "../Physics/PhysicsFixture.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/PlayStep.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Logic/LogicSystem.h"

namespace PhysicsTest {
namespace {

class Counting : public Behavior {
  ZEK_TYPE(Counting, Behavior)
 public:
  void Update() override { ++updates; }
  void LateUpdate() override { ++lateUpdates; }
  int updates = 0;
  int lateUpdates = 0;
};

struct Case {
  const char* name;
  bool playing;
  bool paused;
  bool behaviours;  // enabled behaviours update and every behaviour late-updates
  bool physics;     // bodies move and collisions are found
};

class PlayStep : public PhysicsWorld, public testing::WithParamInterface<Case> {};

TEST_P(PlayStep, RunsWhatTheModeAllows) {
  const Case& c = GetParam();
  FRC::Get()->frameTime = 1.0 / 60.0;
  LogicSystem::Get()->RemoveAll();
  Counting on, off;
  off.enabled = false;
  GameObject* mover = Make({.x = 0, .y = 0, .body = true});
  Body(mover)->velocity = {60.0f, 0.0f};
  Make({.x = 1, .y = 0});  // overlaps the mover

  RunPlayStep(c.playing, [&] { return c.paused; });
  EXPECT_EQ(on.updates, c.behaviours ? 1 : 0);
  EXPECT_EQ(off.updates, 0);
  EXPECT_EQ(on.lateUpdates, c.behaviours ? 1 : 0);
  EXPECT_EQ(off.lateUpdates, c.behaviours ? 1 : 0);  // late updates run without an enabled test
  EXPECT_EQ(X(mover) != 0.0f, c.physics);
  const std::vector<std::string> collided = {"started", "started"};  // once for each object of the pair
  EXPECT_EQ(log.Take(), c.physics ? collided : std::vector<std::string>());
  LogicSystem::Get()->RemoveAll();
}

INSTANTIATE_TEST_SUITE_P(Modes, PlayStep,
                         testing::Values(Case{"Playing", true, false, true, true},
                                         Case{"Paused", true, true, true, false},
                                         Case{"Editing", false, false, false, false},
                                         Case{"EditingPaused", false, true, false, false}),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace PhysicsTest
