/*
 * Checks how raw key, mouse and wheel events turn into the state that game code reads.
 * Window::HandleEvent writes an event into the shared Input, and Input::Update then ages it: 2 in
 * the frame of a press, 1 while held, 0 when up. A press must therefore be sent before the Step
 * that should show it, while a release reads as 0 straight away. Initialize resets the shared
 * object before each InputTest.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Platform/KeyTable.h"
#include "Platform/PlatformEvents.h"

namespace ZEK {
namespace {

// The meaning of a depends on the kind: a key code for keys, an index for mouse buttons, unused
// for the wheel and for focus.
PlatformEvent Event(PlatformEventKind kind, int a = 0) {
  PlatformEvent e;
  e.kind = kind;
  e.a = a;
  return e;
}

// Raw writes as the window side makes them, then a frame's Update.
class InputTest : public testing::Test {
 protected:
  void SetUp() override { input.Initialize(); }
  void Send(PlatformEventKind kind, int a = 0) { window.HandleEvent(Event(kind, a)); }
  void Step() { input.Update(); }

  Input& input = *Input::Get();
  Window window;
};

}  // namespace

TEST(EdgeState, TableOfTransitions) {
  struct Case {
    std::uint8_t state, previous, wantState, wantPrevious;
    bool pressed;
  };
  // A press starts as state 1 with previous 0 and becomes 2/2, the only row that reports a press.
  // The next step turns 2/2 into 1/1, which then stays. State 0 clears previous whatever it was,
  // so the next press counts as new.
  const Case cases[] = {
      {0, 0, 0, 0, false}, {0, 2, 0, 0, false}, {0, 1, 0, 0, false}, {1, 0, 2, 2, true},
      {1, 2, 1, 1, false}, {1, 1, 1, 1, false}, {2, 2, 1, 1, false}, {1, 1, 1, 1, false},
  };
  for (const Case& c : cases) {
    // Copies, because StepEdgeState changes both of its arguments.
    std::uint8_t state = c.state, previous = c.previous;
    EXPECT_EQ(StepEdgeState(state, previous), c.pressed) << int(c.state) << "/" << int(c.previous);
    EXPECT_EQ(state, c.wantState) << int(c.state) << "/" << int(c.previous);
    EXPECT_EQ(previous, c.wantPrevious) << int(c.state) << "/" << int(c.previous);
  }
}

TEST_F(InputTest, HeldKeyReadsTwoThenOneAndReleaseIsImmediate) {
  Send(PlatformEventKind::KeyDown, 'A');
  std::vector<int> seen;
  for (int frame = 0; frame < 3; ++frame) {
    Step();
    seen.push_back(input.keys['A']);
    // Sent when state and previous are both 1. Writing 1 again leaves that pair as it is, so the
    // third frame reads 1 and not 2.
    if (frame == 1) Send(PlatformEventKind::KeyDown, 'A');  // auto-repeat: no new press
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 1}));
  Send(PlatformEventKind::KeyUp, 'A');
  // Read before any Step: the release is written at once and doesn't wait for an update.
  EXPECT_EQ(input.keys['A'], 0);
  Step();
  EXPECT_EQ(input.keys['A'], 0);
}

TEST_F(InputTest, ListsAreAscendingAndFlagsFollowPresses) {
  Send(PlatformEventKind::KeyDown, 'W');
  Send(PlatformEventKind::KeyDown, ' ');
  Step();
  // W (87) was sent before space (32), so the order comes from the key codes and not from arrival.
  EXPECT_EQ(input.pressedKeys, (std::vector<std::uint8_t>{32, 87}));
  EXPECT_EQ(input.heldKeys, (std::vector<std::uint8_t>{32, 87}));
  EXPECT_TRUE(input.anyKeyPressed);
  Send(PlatformEventKind::KeyDown, 'D');
  Step();
  // Only D is new in this frame; the older two keys have moved on to 1 and stay in the held list
  // alone.
  EXPECT_EQ(input.pressedKeys, (std::vector<std::uint8_t>{68}));
  EXPECT_EQ(input.heldKeys, (std::vector<std::uint8_t>{32, 68, 87}));
  Step();
  EXPECT_TRUE(input.pressedKeys.empty());
  EXPECT_FALSE(input.anyKeyPressed);
}

TEST_F(InputTest, AltLivesInSlotTenAndNeverEighteen) {
  // The virtual-key code of Alt is 18; the key is stored in slot 10 both when it goes down and
  // when it comes up.
  Send(PlatformEventKind::KeyDown, kVkMenu);
  Step();
  EXPECT_EQ(input.keys[10], 2);
  Step();
  EXPECT_EQ(input.keys[10], 1);
  EXPECT_EQ(input.keys[18], 0);
  Send(PlatformEventKind::KeyUp, kVkMenu);
  EXPECT_EQ(input.keys[10], 0);
}

TEST_F(InputTest, FocusLossReleasesEveryKeyAndButton) {
  Send(PlatformEventKind::KeyDown, kVkMenu);
  Send(PlatformEventKind::MouseDown, 0);
  Step();
  // No KeyUp or MouseUp is sent, so the focus event itself has to clear both.
  Send(PlatformEventKind::FocusLost);
  Step();
  EXPECT_EQ(input.keys[10], 0);
  EXPECT_FALSE(input.IsMouseButtonDown(0));
  // A later F4 alone is a plain F4, not Alt+F4.
  Send(PlatformEventKind::KeyDown, kVkF4);
  Step();
  EXPECT_EQ(input.keys[kVkF4], 2);
  EXPECT_EQ(input.keys[10], 0);
}

TEST_F(InputTest, MouseButtonsAndOutOfRangeIndices) {
  Send(PlatformEventKind::MouseDown, 1);
  Step();
  EXPECT_EQ(input.mouseButtons[1], 2);
  EXPECT_TRUE(input.IsMouseButtonDown(1));
  EXPECT_FALSE(input.IsMouseButtonDown(0));
  // Indices 3 and -1 lie outside the buttons and read as up.
  EXPECT_FALSE(input.IsMouseButtonDown(3));
  EXPECT_FALSE(input.IsMouseButtonDown(-1));
  EXPECT_FALSE(input.anyKeyPressed);  // mouse buttons raise no flag
  Send(PlatformEventKind::MouseUp, 1);
  EXPECT_FALSE(input.IsMouseButtonDown(1));
}

TEST_F(InputTest, WheelLastsOneUpdate) {
  // Wheel events add to a pending amount that Update publishes and then empties, so 1 reads as 1
  // for one update and 0 in the next.
  PlatformEvent wheel = Event(PlatformEventKind::Wheel);
  wheel.wheel = 1.0f;
  window.HandleEvent(wheel);
  input.Update();
  EXPECT_FLOAT_EQ(input.wheel, 1.0f);
  input.Update();
  EXPECT_FLOAT_EQ(input.wheel, 0.0f);
  wheel.wheel = -0.5f;
  window.HandleEvent(wheel);
  window.HandleEvent(wheel);
  input.Update();
  EXPECT_FLOAT_EQ(input.wheel, -1.0f);  // two events in one frame add up
}

TEST_F(InputTest, CursorFromTheClientCentreWithYUp) {
  struct Case {
    int cx, cy;
    float x, y;
    bool inside;
  };
  // With a 1280 x 720 client area, x is cx - 640 and y is 360 - cy, so (1281, 100) gives (641,
  // 260). The far edges count as inside: 1280 and 720 pass, 1281, 721 and -1 don't. A point
  // outside still gets its coordinates.
  const Case cases[] = {
      {0, 0, -640, 360, true},     {1280, 720, 640, -360, true},  {640, 360, 0, 0, true},
      {1280, 0, 640, 360, true},   {0, 720, -640, -360, true},    {1281, 100, 641, 260, false},
      {-1, 100, -641, 260, false}, {100, 721, -540, -361, false},
  };
  for (const Case& c : cases) {
    input.SetCursorFromClient(c.cx, c.cy, 1280, 720);
    EXPECT_FLOAT_EQ(input.cursorX, c.x) << c.cx << "," << c.cy;
    EXPECT_FLOAT_EQ(input.cursorY, c.y) << c.cx << "," << c.cy;
    EXPECT_EQ(input.cursorInside, c.inside) << c.cx << "," << c.cy;
  }
  // Sets the starting point (0, 0). The next call moves to (10, 10), and the delta is the old
  // position minus the new one, so moving right and up gives -10 on both axes.
  input.SetCursorFromClient(640, 360, 1280, 720);
  input.SetCursorFromClient(650, 350, 1280, 720);  // right and up
  EXPECT_FLOAT_EQ(input.cursorDeltaX, -10.0f);
  EXPECT_FLOAT_EQ(input.cursorDeltaY, -10.0f);
}

TEST_F(InputTest, DigitalAxisKeysWinInOrder) {
  // Written straight into the key slots with no Step, since DigitalAxis only asks whether a key is
  // down. Of two opposite keys, W beats S and A beats D.
  input.keys['W'] = input.keys['S'] = 1;
  EXPECT_EQ(input.DigitalAxis("Vertical"), 1.0f);
  input.keys['A'] = input.keys['D'] = 1;
  EXPECT_EQ(input.DigitalAxis("Horizontal"), -1.0f);
  input.keys['A'] = 0;
  EXPECT_EQ(input.DigitalAxis("Horizontal"), 1.0f);
  input.keys['W'] = 0;
  EXPECT_EQ(input.DigitalAxis("Vertical"), -1.0f);
}

TEST_F(InputTest, AxesWithoutAPad) {
  // An open pad would supply its own values, so the test stops here if there is one.
  ASSERT_FALSE(input.HasJoystick());
  for (const char* name : {"Horizontal", "Vertical", "RightHorizontal", "RightVertical", "Other"}) {
    EXPECT_EQ(input.AnalogAxis(name), 0.0f) << name;
    EXPECT_EQ(input.DigitalAxis(name), 0.0f) << name;
  }
  // Without a pad the triggers read -1, the same as released ones, because 0 would look like a
  // half pull.
  for (const char* name : {"LeftTrigger", "RightTrigger"}) {
    EXPECT_EQ(input.AnalogAxis(name), -1.0f) << name;
    EXPECT_EQ(input.DigitalAxis(name), -1.0f) << name;
  }
}

}  // namespace ZEK
