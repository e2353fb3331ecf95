// Input's gamepad side on SDL's virtual joysticks.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "Engine/Core/EventPump.h"
#include "Engine/Core/Input.h"

namespace ZEK {
namespace {

// Plugs virtual pads into SDL and reads what Input makes of them after an update. SDL runs for the
// whole suite and Input is one shared object, so each test starts with Initialize and ends with
// every pad detached.
class InputJoystickTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_Quit(); }

  void SetUp() override { input.Initialize(); }
  void TearDown() override {
    input.Shutdown();
    // Goes from the highest index down, because removing a device shifts the ones after it. The
    // update that follows takes in the removals, so they don't reach the next test.
    for (int device = SDL_NumJoysticks() - 1; device >= 0; --device) SDL_JoystickDetachVirtual(device);
    Frame();
  }

  // Fifteen buttons so that a controller's automatic mapping includes the d-pad.
  int Attach(SDL_JoystickType type = SDL_JOYSTICK_TYPE_UNKNOWN) {
    // Six axes, fifteen buttons and one hat. The result is a device index, which can shift as pads
    // come and go; the instance id that the tests compare stays with its pad.
    const int device = SDL_JoystickAttachVirtual(type, 6, 15, 1);
    EXPECT_GE(device, 0) << SDL_GetError();
    return device;
  }
  // SDL finds only opened joysticks this way, so the result is null until a Frame after Attach has
  // opened the pad.
  SDL_Joystick* Raw() { return SDL_JoystickFromInstanceID(input.gamepad.InstanceId()); }
  void Frame() { input.Update(); }

  Input& input = *Input::Get();
};

}  // namespace

TEST_F(InputJoystickTest, AttachOpensTheFirstPadAndASecondChangesNothing) {
  ASSERT_FALSE(input.HasJoystick());
  Attach();
  Frame();
  ASSERT_TRUE(input.HasJoystick());
  const int first = input.gamepad.InstanceId();
  Attach();
  Frame();
  EXPECT_EQ(input.gamepad.InstanceId(), first);
}

TEST_F(InputJoystickTest, DetachClosesOnlyTheOpenPadAndReattachOpensAgain) {
  const int first = Attach();
  Frame();
  ASSERT_TRUE(input.HasJoystick());
  const int openId = input.gamepad.InstanceId();
  // This pad has the higher index, so detaching it first leaves the index in first valid.
  const int second = Attach();
  Frame();
  // Removing the pad that is not open leaves ours alone.
  SDL_JoystickDetachVirtual(second);
  Frame();
  EXPECT_EQ(input.gamepad.InstanceId(), openId);
  SDL_JoystickDetachVirtual(first);
  Frame();
  EXPECT_FALSE(input.HasJoystick());
  // A pad plugged in later (it gets a new instance id) is opened.
  Attach();
  Frame();
  ASSERT_TRUE(input.HasJoystick());
  EXPECT_NE(input.gamepad.InstanceId(), openId);
}

TEST_F(InputJoystickTest, InitializeOpensAnAttachedPadAndSkipsItsAddedEvent) {
  Attach();
  // SetUp has already run Initialize with no pad attached; this second call is the one that finds
  // it, while SDL's event for the attachment is still waiting.
  input.Initialize();
  ASSERT_TRUE(input.HasJoystick());
  const int id = input.gamepad.InstanceId();
  Frame();  // the start-up "added" event
  EXPECT_EQ(input.gamepad.InstanceId(), id);
}

TEST_F(InputJoystickTest, AnalogDeadZoneClampAndSigns) {
  Attach();
  Frame();
  SDL_Joystick* raw = Raw();
  struct Case {
    Sint16 value;
    float horizontal;
  };
  // Values under 3200 either way read 0, and 3200 itself passes as 3200 / 32767, about 0.098.
  // Dividing -32768 by 32767 gives slightly less than -1, so it is clamped.
  const Case cases[] = {
      {3199, 0.0f}, {3200, 3200 / 32767.0f}, {-3199, 0.0f}, {-3200, -3200 / 32767.0f}, {-32768, -1.0f}, {32767, 1.0f}};
  for (const Case& c : cases) {
    SDL_JoystickSetVirtualAxis(raw, 0, c.value);
    SDL_JoystickSetVirtualAxis(raw, 1, c.value);
    Frame();
    EXPECT_FLOAT_EQ(input.AnalogAxis("Horizontal"), c.horizontal) << c.value;
    EXPECT_FLOAT_EQ(input.AnalogAxis("Vertical"), -c.horizontal) << c.value;  // up is positive
  }
  // Axis 4 is the right stick's vertical, turned over like the left one.
  SDL_JoystickSetVirtualAxis(raw, 4, 20000);
  Frame();
  EXPECT_FLOAT_EQ(input.AnalogAxis("RightVertical"), -20000 / 32767.0f);
  // Axis 0 still stands at 32767 from the last row, so the 0 comes from the name not matching.
  EXPECT_EQ(input.AnalogAxis("horizontal"), 0.0f);  // names are case-sensitive
}

TEST_F(InputJoystickTest, TriggersAtRestAndDigitalThresholds) {
  Attach();
  SDL_Joystick* raw = nullptr;
  Frame();
  raw = Raw();
  // Axis 2 is the left trigger and axis 5 the right, both with -32768 as their released end. The
  // right one is only 1768 steps above it and already reads 1, so a trigger's digital value is -1
  // or 1 here, not the stick's three-way result.
  SDL_JoystickSetVirtualAxis(raw, 2, -32768);
  SDL_JoystickSetVirtualAxis(raw, 5, -31000);
  Frame();
  EXPECT_EQ(input.AnalogAxis("LeftTrigger"), -1.0f);
  EXPECT_EQ(input.DigitalAxis("LeftTrigger"), -1.0f);
  EXPECT_EQ(input.DigitalAxis("RightTrigger"), 1.0f);
  struct Case {
    Sint16 value;
    float digital;
  };
  // The limit is exclusive: 6200 still reads 0 and 6201 reads 1, where the analog dead zone lets
  // its own limit through.
  const Case cases[] = {{6200, 0.0f}, {6201, 1.0f}, {-6200, 0.0f}, {-6201, -1.0f}};
  for (const Case& c : cases) {
    SDL_JoystickSetVirtualAxis(raw, 0, c.value);
    SDL_JoystickSetVirtualAxis(raw, 1, c.value);
    Frame();
    EXPECT_EQ(input.DigitalAxis("Horizontal"), c.digital) << c.value;
    EXPECT_EQ(input.DigitalAxis("Vertical"), -c.digital) << c.value;
    // An unknown name falls back to axis 0 here, while AnalogAxis returns 0 for one.
    EXPECT_EQ(input.DigitalAxis("Anything"), c.digital) << c.value;
  }
}

TEST_F(InputJoystickTest, ButtonsAndHatAsEdgeStates) {
  Attach();
  Frame();
  SDL_Joystick* raw = Raw();
  // A button reads 2 in the frame it goes down, 1 while it is held and 0 once it is up. The "any"
  // flag follows the 2 alone.
  SDL_JoystickSetVirtualButton(raw, 0, 1);
  Frame();
  EXPECT_EQ(input.joyButtons[0], 2);
  EXPECT_TRUE(input.anyJoystickPressed);
  Frame();
  EXPECT_EQ(input.joyButtons[0], 1);
  EXPECT_FALSE(input.anyJoystickPressed);
  SDL_JoystickSetVirtualButton(raw, 0, 0);
  Frame();
  EXPECT_EQ(input.joyButtons[0], 0);

  // Up, then straight to right: both read down until the hat is centred.
  SDL_JoystickSetVirtualHat(raw, 0, SDL_HAT_UP);
  Frame();
  EXPECT_EQ(input.hats[0], 2);
  // The hat slots are 0 up, 1 down and 3 right. Up has aged from 2 to 1 although the hat has left
  // it, while right is a new press.
  SDL_JoystickSetVirtualHat(raw, 0, SDL_HAT_RIGHT);
  Frame();
  EXPECT_EQ(input.hats[0], 1);
  EXPECT_EQ(input.hats[3], 2);
  SDL_JoystickSetVirtualHat(raw, 0, SDL_HAT_RIGHTDOWN);  // a diagonal changes nothing
  Frame();
  EXPECT_EQ(input.hats[1], 0);
  SDL_JoystickSetVirtualHat(raw, 0, SDL_HAT_CENTERED);
  Frame();
  for (int i = 0; i < Input::kHats; ++i) EXPECT_EQ(input.hats[i], 0) << i;
}

TEST_F(InputJoystickTest, ControllerPadGivesTheSameLayout) {
  Attach(SDL_JOYSTICK_TYPE_GAMECONTROLLER);
  Frame();
  ASSERT_TRUE(input.HasJoystick());
  if (!input.gamepad.IsController()) GTEST_SKIP() << "no controller mapping for the virtual pad";
  SDL_Joystick* raw = Raw();
  // SDL numbers BACK as button 4, yet it must appear in slot 6, and the d-pad's buttons must fill
  // the hat slots, so game code reads both kinds of pad alike.
  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_BACK, 1);
  SDL_JoystickSetVirtualButton(raw, SDL_CONTROLLER_BUTTON_DPAD_DOWN, 1);
  SDL_JoystickSetVirtualAxis(raw, 4, -32768);  // SDL's virtual mapping: axis 4 is the left trigger
  Frame();
  EXPECT_EQ(input.joyButtons[6], 2);
  EXPECT_EQ(input.hats[1], 2);
  EXPECT_EQ(input.AnalogAxis("LeftTrigger"), -1.0f);
  EXPECT_EQ(input.DigitalAxis("LeftTrigger"), -1.0f);
}

TEST_F(InputJoystickTest, RemovingThePadReleasesItsButtons) {
  const int device = Attach();
  Frame();
  SDL_JoystickSetVirtualButton(Raw(), 3, 1);
  Frame();
  ASSERT_EQ(input.joyButtons[3], 2);
  // The button is never let go, so its 0 can only come from the pad's removal.
  SDL_JoystickDetachVirtual(device);
  Frame();
  EXPECT_EQ(input.joyButtons[3], 0);
}

}  // namespace ZEK
