// The raw pad layout through a virtual joystick: as a game controller and as a bare joystick.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Platform/Gamepad.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {
namespace {

// Each test attaches a virtual device, opens it through the pad, sets raw inputs and reads the
// result from the pad or from the drained events. SDL itself is started once for the whole suite.
class GamepadTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void TearDown() override {
    // The pad lets go of the device before it is detached, and the final drain keeps the removal
    // events out of the next test.
    pad.Close();
    if (device >= 0) SDL_JoystickDetachVirtual(device);
    Drain();
  }

  void Attach(SDL_JoystickType type) {
    // The device has 6 axes, 15 buttons and 1 hat. Draining afterwards discards the events of the
    // attachment, so tests see only their own input.
    device = SDL_JoystickAttachVirtual(type, 6, 15, 1);
    ASSERT_GE(device, 0) << SDL_GetError();
    Drain();
  }

  // The virtual device's own handle, for setting its inputs.
  SDL_Joystick* Raw() { return SDL_JoystickFromInstanceID(pad.InstanceId()); }

  std::vector<PlatformEvent> Drain() {
    // Values set on a virtual device take effect only at an update, so both updates have to come
    // before the polling.
    SDL_JoystickUpdate();
    SDL_GameControllerUpdate();
    std::vector<PlatformEvent> events;
    PlatformEvent e;
    while (PollPlatformEvent(e))
      if (e.kind != PlatformEventKind::Other) events.push_back(e);
    return events;
  }

  Gamepad pad;
  int device = -1;
};

}  // namespace

// A trigger rests at one end of its range, not in the middle, so an unopened pad must report the
// minimum on axes 2 and 5; zero would read as half pressed. An axis outside the layout gives 0.
TEST_F(GamepadTest, ClosedPadRestsSticksAtZeroAndTriggersAtMinimum) {
  EXPECT_FALSE(pad.IsOpen());
  EXPECT_EQ(pad.InstanceId(), -1);
  for (int axis : {0, 1, 3, 4}) EXPECT_EQ(pad.Axis(axis), 0);
  EXPECT_EQ(pad.Axis(2), -32768);
  EXPECT_EQ(pad.Axis(5), -32768);
  EXPECT_EQ(pad.Axis(7), 0);
}

TEST_F(GamepadTest, ControllerAxesComeOutInTheRawLayout) {
  Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  ASSERT_TRUE(pad.Open(device));
  if (!pad.IsController()) GTEST_SKIP() << "SDL made no controller mapping for the virtual pad";
  SDL_Joystick* raw = Raw();
  // SDL's automatic virtual mapping: axes 0-5 = LX, LY, RX, RY, LT, RT.
  SDL_JoystickSetVirtualAxis(raw, 0, 1000);
  SDL_JoystickSetVirtualAxis(raw, 1, -2000);
  SDL_JoystickSetVirtualAxis(raw, 2, 3000);
  SDL_JoystickSetVirtualAxis(raw, 3, -4000);
  SDL_JoystickSetVirtualAxis(raw, 4, -32768);  // left trigger at rest
  SDL_JoystickSetVirtualAxis(raw, 5, 32767);   // right trigger fully in
  Drain();
  // The raw layout puts the left trigger between the sticks. SDL's axis 2 (3000) therefore comes
  // out as 3, axis 3 (-4000) as 4 and axis 4 as 2, while 0, 1 and 5 keep their numbers.
  EXPECT_EQ(pad.Axis(0), 1000);
  EXPECT_EQ(pad.Axis(1), -2000);
  EXPECT_EQ(pad.Axis(3), 3000);
  EXPECT_EQ(pad.Axis(4), -4000);
  EXPECT_EQ(pad.Axis(2), -32768);
  EXPECT_EQ(pad.Axis(5), 32767);
}

TEST_F(GamepadTest, ControllerButtonsAndDpadBecomeRawButtonsAndHat) {
  Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  ASSERT_TRUE(pad.Open(device));
  if (!pad.IsController()) GTEST_SKIP() << "SDL made no controller mapping for the virtual pad";
  SDL_Joystick* raw = Raw();
  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_START, 1);
  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
  auto events = Drain();
  std::vector<int> down;
  for (const PlatformEvent& e : events)
    if (e.kind == PlatformEventKind::PadButtonDown) down.push_back(e.a);
  // Sorting makes the check independent of the order in which the two presses are delivered.
  std::sort(down.begin(), down.end());
  EXPECT_EQ(down, (std::vector<int>{4, 7}));  // LB, Start; no duplicate from the joystick side

  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_DPAD_UP, 1);
  events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, PlatformEventKind::PadHat);
  EXPECT_EQ(events.back().a, SDL_HAT_UP);
  // A hat event carries the whole state rather than the change, so letting go arrives as 0.
  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_DPAD_UP, 0);
  events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, PlatformEventKind::PadHat);
  EXPECT_EQ(events.back().a, 0);
}

// Without a controller mapping nothing is reordered: axis 2, axis 4 and button 9 keep their own
// numbers.
TEST_F(GamepadTest, BareJoystickIsReadAsItsOwnIndices) {
  Attach(SDL_JOYSTICK_TYPE_UNKNOWN);
  ASSERT_TRUE(pad.Open(device));
  EXPECT_FALSE(pad.IsController());
  SDL_Joystick* raw = Raw();
  SDL_JoystickSetVirtualAxis(raw, 2, -32768);
  SDL_JoystickSetVirtualAxis(raw, 4, 12345);
  SDL_JoystickSetVirtualButton(raw, 9, 1);
  SDL_JoystickSetVirtualHat(raw, 0, SDL_HAT_LEFT);
  auto events = Drain();
  EXPECT_EQ(pad.Axis(2), -32768);
  EXPECT_EQ(pad.Axis(4), 12345);
  bool sawButton = false, sawHat = false;
  for (const PlatformEvent& e : events) {
    if (e.kind == PlatformEventKind::PadButtonDown && e.a == 9 && e.b == pad.InstanceId()) sawButton = true;
    if (e.kind == PlatformEventKind::PadHat && e.a == SDL_HAT_LEFT) sawHat = true;
  }
  EXPECT_TRUE(sawButton);
  EXPECT_TRUE(sawHat);
}

TEST_F(GamepadTest, HotPlugArrivesAsAddedAndRemoved) {
  // The device is attached directly because Attach would drain the very event this test looks for.
  device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 1);
  ASSERT_GE(device, 0);
  auto events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.front().kind, PlatformEventKind::PadAdded);
  EXPECT_EQ(events.front().a, device);
  ASSERT_TRUE(pad.Open(device));
  // A closed pad answers -1, so the id has to be saved before Close. The added event carries the
  // device index in a, the removed event the instance id in b.
  const int id = pad.InstanceId();
  pad.Close();
  SDL_JoystickDetachVirtual(device);
  // Tells TearDown that there is nothing left to detach.
  device = -1;
  events = Drain();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().kind, PlatformEventKind::PadRemoved);
  EXPECT_EQ(events.back().b, id);
}

}  // namespace ZEK
