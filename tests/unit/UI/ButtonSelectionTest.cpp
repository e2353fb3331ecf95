// The button manager's selection as the level manager runs it each frame:
// mouse hover, clicks and leaving, turned buttons, gamepad selection and
// click, the return to the mouse, the order of spaces, and buttons that go
// away in the middle of a frame.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/UI/ButtonManager.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

using Events = std::vector<std::string>;

class Buttons : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    page = AddPage("Main");
    log = AddLog();
  }
  ZEK::UI_Button* AddPlain(const std::string& name, ZEK::Vector2 at, ZEK::Vector2 size = {100, 50}) {
    return AddButtonObject(page, name, at, size, "Default.png")->GetComponent<ZEK::UI_Button>();
  }
  ZEK::Space* page = nullptr;
  ButtonEventLog* log = nullptr;
};

struct MouseFrame {
  const char* what;
  ZEK::Vector2 cursor;
  bool click;
  Events expected;
};

TEST_F(Buttons, TheMouseHoversClicksAndLeaves) {
  AddPlain("B", {0, 0});
  const MouseFrame frames[] = {
      {"the cursor arrives", {10, 10}, false, {"enter B"}},
      {"it stays: the enter again", {10, 10}, false, {"enter B"}},
      {"a click raises the click instead", {10, 10}, true, {"click B"}},
      {"leaving raises one exit", {300, 0}, false, {"exit B"}},
      {"off the button nothing", {300, 0}, false, {}},
      {"the border counts as inside", {50, 25}, false, {"enter B"}},
      {"out again", {51, 25}, false, {"exit B"}},
      {"a click in the arriving frame", {0, 0}, true, {"click B"}},
      {"no exit follows, as no enter came", {300, 0}, false, {}},
  };
  for (const MouseFrame& frame : frames) {
    MoveCursor(frame.cursor.x, frame.cursor.y);
    if (frame.click) Click();
    RunFrames(1);
    EXPECT_EQ(log->Take(), frame.expected) << frame.what;
  }
}

TEST_F(Buttons, ATurnedButtonTakesClicksInsideItsTurnedRectangleOnly) {
  ZEK::UI_Button* button = AddPlain("B", {100, 0}, {200, 20});
  button->owner->GetComponent<ZEK::TransformComp>()->SetRotation(std::numbers::pi_v<float> / 4.0f);
  RunFrames(1);  // the world transforms take the turn
  struct Point {
    ZEK::Vector2 at;
    bool inside;
  } points[] = {
      {{100, 0}, true},     // the centre
      {{160, 60}, true},    // along the turned long axis
      {{40, -60}, true},    // the other way along it
      {{190, 8}, false},    // a corner of the unturned box
      {{100, 9.9f}, true},  // across the thin side, within half the width of the rectangle
      {{100, 40}, false},
  };
  for (const Point& point : points) {
    RunFrames(1);  // the button up again between two clicks
    log->Take();
    ClickAt(point.at.x, point.at.y);
    const Events events = log->Take();
    EXPECT_EQ(std::count(events.begin(), events.end(), "click B"), point.inside ? 1 : 0)
        << point.at.x << ", " << point.at.y;
  }
}

TEST_F(Buttons, TheGamepadDrivesTheCurrentButtonUntilTheMouseMoves) {
  ZEK::UI_Button* a = AddPlain("A", {0, 100});
  AddPlain("B", {0, -100});
  ZEK::ButtonManager* manager = ZEK::ButtonManager::Get();
  manager->currentButton = a;

  PressHat(1);
  RunFrames(1);
  EXPECT_FALSE(manager->mouseMode);
  EXPECT_EQ(log->Take(), (Events{"enter A", "exit B"})) << "the current button hovers, the others leave once";
  RunFrames(1);
  EXPECT_EQ(log->Take(), Events{"enter A"});
  PressPadButton(0);
  RunFrames(1);
  EXPECT_EQ(log->Take(), (Events{"enter A", "click A"}));
  RunFrames(1);
  EXPECT_EQ(log->Take(), Events{"enter A"}) << "one click per press";

  // Back to the mouse with the cursor on B: the first button that updates raises one exit.
  HoverAt(0, -100);
  EXPECT_TRUE(manager->mouseMode);
  EXPECT_EQ(log->Take(), (Events{"exit A", "enter B"}));
  HoverAt(0, -100);
  EXPECT_EQ(log->Take(), Events{"enter B"});

  // A key press is mouse activity too; a gamepad press in the same frame loses to it.
  PressHat(0);
  RunFrames(1);
  Press(GameTest::kKeyW);
  PressHat(0);
  RunFrames(1);
  EXPECT_TRUE(manager->mouseMode);
}

TEST_F(Buttons, WithoutACurrentButtonTheGamepadOnlyRaisesOneExitEach) {
  AddPlain("A", {0, 100});
  AddPlain("B", {0, -100});
  PressHat(1);
  RunFrames(3);
  EXPECT_EQ(log->Take(), (Events{"exit A", "exit B"}));
}

TEST_F(Buttons, SpacesAreVisitedInSceneOrderWhateverTheirAddresses) {
  std::vector<ZEK::Space*> pages;
  for (const char* name : {"P1", "P2", "P3", "P4", "P5"}) {
    ZEK::Space* space = AddPage(name);
    AddButtonObject(space, std::string("in ") + name, {0, 0}, {10, 10}, "Default.png");
    pages.push_back(space);
  }
  // Scene order against address order: the camera map would visit them the other way round.
  std::sort(pages.begin(), pages.end(), std::greater<>());
  ZEK::Scene* scene = ZEK::Scene::Get();
  scene->spaces.resize(1);
  scene->spaces.insert(scene->spaces.end(), pages.begin(), pages.end());
  PressHat(1);
  RunFrames(1);
  Events expected;
  for (const ZEK::Space* space : pages) expected.push_back("exit in " + space->name);
  EXPECT_EQ(log->Take(), expected);
}

// Destroys the object "Victim" when it hears the first button's exit.
class Destroyer : public ZEK::Behavior {
  ZEK_TYPE(Destroyer, ZEK::Behavior)

 public:
  void OnButtonHooverExit(ZEK::OnButtonHooverExitEvent* event) override {
    if (event->object->name != "First") return;
    ZEK::Space* main = ZEK::Scene::Get()->FirstSpace();
    ZEK::DestroyObject(main->FindObject("Victim"), main);
  }
};

TEST_F(Buttons, AButtonDestroyedDuringTheFrameRaisesNothingAndLeavesTheList) {
  AddPlain("First", {0, 100});
  ZEK::UI_Button* victim = AddPlain("Victim", {0, -100});
  ZEK::UI_Button* last = AddPlain("Last", {0, -300});
  Add<Destroyer>(MakeObject("Destroyer"));
  ZEK::ButtonManager* manager = ZEK::ButtonManager::Get();
  manager->currentButton = victim;
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(log->Take(), (Events{"exit First", "exit Last"}));
  EXPECT_FALSE(manager->IsListed(victim));
  EXPECT_EQ(manager->currentButton, nullptr);
  EXPECT_TRUE(manager->IsListed(last));
  RunFrames(2);  // the victim is deleted at the next update of the spaces; nothing refers to it
  EXPECT_EQ(manager->buttons.size(), 3u - 1u);
}

TEST_F(Buttons, AButtonOutsideTheCamerasSpaceOrWithoutACameraNeverUpdates) {
  ZEK::Space* bare = AddSpace("NoCamera");
  AddButtonObject(bare, "Unseen", {0, 0}, {100, 100}, "Default.png");
  HoverAt(0, 0);
  EXPECT_TRUE(log->Take().empty());
}

TEST_F(Buttons, AMissingIdReadsMinusOneAndAMinimisedWindowMapsTheCursorSafely) {
  ZEK::UI_Button* button = AddPlain("B", {300, 300});
  button->id = 7;
  button->FromJson(ZEK::json::object());
  EXPECT_EQ(button->id, -1);

  // A minimised window has a client area of 0 by 0: the cursor maps to the view's centre.
  ZEK::Window* window = ZEK::Window::Get();
  window->clientWidth = window->clientHeight = 0;
  HoverAt(300, 300);
  EXPECT_EQ(button->hoverState, ZEK::UI_Button::HoverNone);
  EXPECT_TRUE(log->Take().empty());
}

}  // namespace
}  // namespace MenuTest
