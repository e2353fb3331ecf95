// The main menu: what each button does (the page it shows or the run it
// starts), the way back from every page, the gamepad's moves, the credits,
// the start fade and the hover looks.
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/TestButton.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

using ZEK::TestButton;

// Each test starts from a freshly built menu whose level start has run. The closing Settle
// matters: without those three frames a test's first click could fall into the time in which the
// menu still ignores clicks.
class MainMenu : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    BuildMainMenu();
    StartLevel();
    Settle();
  }
  static ZEK::Space* Page(const char* name) { return ZEK::Scene::Get()->FindSpace(name); }
  // The fixture's version is narrowed to the five real pages, listed in this order in the result.
  // "Loading Screen" is left out because it is a fade quad over the menu and not a page to visit.
  static std::vector<std::string> ShownPages() {
    return MenuFixture::ShownPages({"Main", "ControlsMenu", "OptionsMenu", "QuitMenu", "CreditsMenu"});
  }
  static ZEK::GameEditor* Editor() { return ZEK::GameEditor::Get(); }
};

TEST_F(MainMenu, TheLevelStartShowsTheMainPageAloneWithPlaySelected) {
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
  EXPECT_EQ(Selected(), "PlayButton");
  EXPECT_FALSE(Page("OptionsMenu")->enabled);
}

// The third field serves two purposes: in the gamepad test it is the button selected when the page
// opens, in the back-button test the one that is clicked to leave.
struct PageCase {
  const char* button;
  const char* page;
  const char* selected;
};

TEST_F(MainMenu, EachPageButtonShowsItsPageAndGamepadBackReturnsWithItSelected) {
  const PageCase cases[] = {
      {"ControlsButton", "ControlsMenu", "BackButtonControlsMenu"},
      {"OptionsButton", "OptionsMenu", "FullscreenCheckbox"},
      {"CreditsButton", "CreditsMenu", "DummyButton"},
      {"ExitButton", "QuitMenu", "NoButton"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.button);
    ClickOn(Page("Main"), c.button);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{c.page});
    EXPECT_EQ(Selected(), c.selected);
    // The page change has just restarted the wait for input, so the back press has to come after
    // it.
    Settle();
    PressPadButton(1);
    RunFrames(1);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
    EXPECT_EQ(Selected(), c.button);
    EXPECT_NE(ImageOf(Page("Main"), c.button).find("_Default.png"), std::string::npos) << "back at rest";
    EXPECT_FALSE(PageShown("Loading Screen")) << "once a page was open the fade quad stays hidden";
    Settle();
  }
}

// The options page opens on its checkbox, so its row names the back button here instead. The
// credits have no row because their page holds no button that a cursor can reach.
TEST_F(MainMenu, TheBackButtonsAndNoReturnToTheMainPage) {
  const PageCase cases[] = {
      {"ControlsButton", "ControlsMenu", "BackButtonControlsMenu"},
      {"OptionsButton", "OptionsMenu", "BackButtonOptionsMenu"},
      {"ExitButton", "QuitMenu", "NoButton"},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.button);
    ClickOn(Page("Main"), c.button);
    Settle();
    ClickOn(Page(c.page), c.selected);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
    EXPECT_EQ(Selected(), c.button);
    Settle();
  }
}

// Each case saves level 3 beforehand, so that reading 1 afterwards proves the run was reset. The
// fade lasts 5 seconds, which is 300 frames at 60 per second.
TEST_F(MainMenu, PlayAndTutorialFadeToBlackResetTheRunAndRequestTheirLevel) {
  auto* quad = Page("Loading Screen")->FindObject("Loading Screen")->GetComponent<ZEK::Renderable>();
  for (const auto& [button, level] : {std::pair{"PlayButton", "data/Levels/FirstForge.json"},
                                      std::pair{"TutorialButton", "data/Levels/FirstRoom.json"}}) {
    SCOPED_TRACE(button);
    Progress saved;
    saved.gameLevel = 3;
    ASSERT_TRUE(SaveProgress(saved));
    ClickOn(Page("Main"), button);
    EXPECT_EQ(Selected(), button);
    // ClickOn has already run one frame, so 149 more make 150 of the 300 and the quad's alpha
    // stands at a half. About 150 frames are then left before the level is requested.
    RunFrames(149);
    EXPECT_NEAR(quad->tint[3], 0.5f, 0.02f) << "half way through the 5 seconds";
    EXPECT_FALSE(Editor()->changePending);
    EXPECT_NEAR(FramesUntilRequest(400), 150, 2);
    EXPECT_EQ(Editor()->pendingLevelPath, level);
    EXPECT_NEAR(quad->tint[3], 1.0f, 0.02f);
    EXPECT_EQ(LoadGameLevel(), 1) << "the run starts from new-game values";
    Editor()->changePending = false;  // stay in the menu for the next case
    Settle();
  }
}

// Visiting a page hides the fade quad, so Play has to show it again. After 61 of 300 frames the
// alpha is about 0.2, safely above the 0.15 asked for.
TEST_F(MainMenu, TheFadeShowsAlsoAfterAPageWasVisited) {
  ClickOn(Page("Main"), "ControlsButton");
  Settle();
  ClickOn(Page("ControlsMenu"), "BackButtonControlsMenu");
  Settle();
  auto* quad = Page("Loading Screen")->FindObject("Loading Screen")->GetComponent<ZEK::Renderable>();
  EXPECT_FALSE(quad->Visible);
  ClickOn(Page("Main"), "PlayButton");
  RunFrames(60);
  EXPECT_TRUE(quad->Visible);
  EXPECT_GT(quad->tint[3], 0.15f);
}

// The click frame and 59 more use up 60 of the fade's 300 frames. The 600 frames spent on another
// button would finish the fade twice over if it kept running; instead 240 frames remain when the
// selection comes back.
TEST_F(MainMenu, MovingTheSelectionAwayPausesTheFade) {
  ClickOn(Page("Main"), "PlayButton");
  RunFrames(59);
  ZEK::ButtonManager::Get()->currentButton = ButtonOf(Page("Main"), "TutorialButton");
  RunFrames(600);
  EXPECT_FALSE(Editor()->changePending);
  ZEK::ButtonManager::Get()->currentButton = ButtonOf(Page("Main"), "PlayButton");
  EXPECT_NEAR(FramesUntilRequest(400), 240, 2);
}

TEST_F(MainMenu, AFadeTimeOfZeroStartsAtOnce) {
  auto* play = Page("Main")->FindObject("PlayButton")->GetComponent<TestButton>();
  play->fadeInTime = 0.0f;
  // The level start is run again so that the button begins from the changed fade time. ClickOn
  // runs a single frame, and the request must already be there after it.
  play->OnLevelStart();
  Settle();
  ClickOn(Page("Main"), "PlayButton");
  EXPECT_TRUE(Editor()->changePending);
}

TEST_F(MainMenu, YesEndsTheProgram) {
  ClickOn(Page("Main"), "ExitButton");
  Settle();
  ClickOn(Page("QuitMenu"), "YesButton");
  EXPECT_FALSE(ZEK::Window::Get()->running);
}

// The click that opens the page ends its own frame. The next click lands two frames later and is
// dropped, while the one four frames later is taken, which is the same distance that Settle gives.
TEST_F(MainMenu, ClicksInTheFirstThreeFramesOfAPageAreIgnored) {
  ClickOn(Page("Main"), "ExitButton");
  RunFrames(1);
  ClickOn(Page("QuitMenu"), "NoButton");
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"QuitMenu"});
  RunFrames(1);
  ClickOn(Page("QuitMenu"), "NoButton");
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
}

TEST_F(MainMenu, AClickCountsInEveryFrameOfTheNavigationsCycle) {
  // The navigation re-arms every 17 frames by restarting its counter; clicks must not care.
  for (int phase = 0; phase < 17; ++phase) {
    SCOPED_TRACE(phase);
    RunFrames(phase);
    ClickOn(Page("Main"), "ExitButton");
    ASSERT_EQ(ShownPages(), std::vector<std::string>{"QuitMenu"});
    Settle();
    ClickOn(Page("QuitMenu"), "NoButton");
    ASSERT_EQ(ShownPages(), std::vector<std::string>{"Main"});
    Settle();
  }
}

// Hat directions are 0 up, 1 down, 2 left and 3 right. SetUp ran 3 frames, so the first press
// comes in the fourth and is too early; with 13 more, 17 have passed and the next press moves.
// From then on the test waits 16 frames between the presses that should count.
TEST_F(MainMenu, TheGamepadMovesOncePerPressAndClicksOnlyTheButtonItPressedOn) {
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(Selected(), "PlayButton") << "not armed until the counter first passes 16";
  RunFrames(13);
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(Selected(), "TutorialButton");
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(Selected(), "TutorialButton") << "a second press before the counter re-arms does nothing";
  RunFrames(16);
  PressHat(2);
  RunFrames(1);
  EXPECT_EQ(Selected(), "TutorialButton") << "left has no entry, yet uses up the arming";
  PressHat(1);
  RunFrames(1);
  EXPECT_EQ(Selected(), "TutorialButton");
  RunFrames(16);
  PressHat(0);
  RunFrames(1);
  EXPECT_EQ(Selected(), "PlayButton");
  RunFrames(16);
  PressHat(0);
  RunFrames(1);
  EXPECT_EQ(Selected(), "ExitButton") << "up from the top wraps to the bottom";

  // Three frames are enough here because a button press depends on the page's own short wait and
  // not on the 17-frame arming of the hat.
  RunFrames(3);
  PressPadButton(0);
  RunFrames(1);
  // NoButton is selected as soon as this page opens, and had the same press reached it, the menu
  // would be back on Main.
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"QuitMenu"});
  EXPECT_TRUE(ZEK::Window::Get()->running) << "the press did not also click NoButton";
  // Moving the selection needs the arming again, hence the long wait. The Yes button stands at x
  // -150 and No at x 150, so left leads to Yes.
  RunFrames(17);
  PressHat(2);
  RunFrames(1);
  EXPECT_EQ(Selected(), "YesButton");
}

// The speed is read from the card's rigid body, which carries the card upwards from y -500. The
// test then opens the page a second time to show that leaving by the end of the scroll does not
// spoil the next visit.
TEST_F(MainMenu, TheCreditsScrollFasterOnSpaceEndByThemselvesAndStartAgainFromTheTop) {
  ZEK::GameObject* card = Page("CreditsMenu")->FindObject("Credits");
  auto* body = card->GetComponent<ZEK::RigidBody>();
  auto* transform = card->GetComponent<ZEK::TransformComp>();
  ClickOn(Page("Main"), "CreditsButton");
  RunFrames(1);
  EXPECT_FLOAT_EQ(body->velocity.y, TestButton::kCreditsSlow);
  Hold(GameTest::kKeySpace);
  RunFrames(2);
  EXPECT_FLOAT_EQ(body->velocity.y, TestButton::kCreditsFast);
  Release(GameTest::kKeySpace);
  RunFrames(1);
  EXPECT_GT(transform->world.position.y, -500.0f) << "the physics step moves the card up";

  // The card is set down close to the end of its way so that the test need not run the whole
  // scroll. Within three frames the page closes itself and the card is back at its start with no
  // speed.
  transform->SetPosition({0.0f, 1239.0f, 0.0f});
  RunFrames(3);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
  EXPECT_EQ(Selected(), "CreditsButton");
  EXPECT_FLOAT_EQ(transform->world.position.y, -500.0f);
  EXPECT_FLOAT_EQ(body->velocity.y, 0.0f);

  Settle();
  ClickOn(Page("Main"), "CreditsButton");
  Settle();
  Press(GameTest::kKeyEscape);
  RunFrames(1);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"}) << "Escape leaves the credits";
  Settle();
  ClickOn(Page("Main"), "ExitButton");
  Settle();
  Press(GameTest::kKeyEscape);
  RunFrames(1);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"QuitMenu"}) << "and no other page";
}

// The parts are taken away one after the other. Without the body the page opens but nothing
// scrolls; without the sprite Escape no longer leaves. The page still counts as shown because
// PageShown looks at its last object, DummyButton, and not at the card.
TEST_F(MainMenu, CreditsWithoutTheirSpriteOrBodyDoNothing) {
  ZEK::GameObject* card = Page("CreditsMenu")->FindObject("Credits");
  card->RemoveComponent(card->GetComponent<ZEK::RigidBody>());
  ClickOn(Page("Main"), "CreditsButton");
  RunFrames(5);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"CreditsMenu"});
  card->RemoveComponent(card->GetComponent<ZEK::Renderable>());
  RunFrames(2);
  Press(GameTest::kKeyEscape);
  RunFrames(1);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"CreditsMenu"}) << "without its sprite the page never counts open";
}

TEST_F(MainMenu, AButtonWhosePageIsMissingLeavesTheMenuAsItIs) {
  // Renaming the space makes the lookup by page name fail while everything in it still exists. The
  // selection must stay on Play too, so a failed page change leaves nothing half done.
  Page("QuitMenu")->name = "Elsewhere";
  ClickOn(Page("Main"), "ExitButton");
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Main"});
  EXPECT_EQ(Selected(), "PlayButton");
}

// Both pictures lie on the same spot, so exactly one may be visible at a time. A cursor move
// counts as keyboard use.
TEST_F(MainMenu, TheControlsPageShowsThePictureOfTheDeviceInUse) {
  ZEK::Space* controls = Page("ControlsMenu");
  ClickOn(Page("Main"), "ControlsButton");
  HoverAt(1, 1);
  EXPECT_TRUE(Shown(controls, "ControlsImageKeyboard"));
  EXPECT_FALSE(Shown(controls, "ControlsImageGamePad"));
  PressHat(3);
  RunFrames(2);
  EXPECT_FALSE(Shown(controls, "ControlsImageKeyboard"));
  EXPECT_TRUE(Shown(controls, "ControlsImageGamePad"));
}

TEST_F(MainMenu, HoveringShowsTheActiveImageAndSizeAndLeavingTheRestOnes) {
  ZEK::Space* main = Page("Main");
  HoverOn(main, "OptionsButton");
  EXPECT_EQ(ImageOf(main, "OptionsButton"), "OPTIONS_button_Active.png");
  EXPECT_EQ(SizeOf(main, "OptionsButton"), (ZEK::Vector2{425.0f, 101.0f}));
  HoverAt(900, 0);
  EXPECT_EQ(ImageOf(main, "OptionsButton"), "OPTIONS_button_Default.png");
  EXPECT_EQ(SizeOf(main, "OptionsButton"), (ZEK::Vector2{420.0f, 100.0f}));

  ClickOn(main, "OptionsButton");
  ZEK::Space* options = Page("OptionsMenu");
  // Hovering works at once, without Settle, since the wait after a page change holds back clicks
  // and not looks. An arrow or checkbox also lights the title of its row, and moving to another
  // row puts the old title back in the same frame.
  HoverOn(options, "EffectsRightArrow");
  EXPECT_EQ(ImageOf(options, "EffectsRightArrow"), "ArrowR_button_Active.png");
  EXPECT_EQ(ImageOf(options, "EffectsTitle"), "Effects_button_Active.png");
  EXPECT_EQ(SizeOf(options, "EffectsRightArrow"), (ZEK::Vector2{61.0f, 83.0f}));
  HoverOn(options, "MuteCheckbox");
  EXPECT_EQ(ImageOf(options, "EffectsTitle"), "EFFECTS_button_Default.png");
  EXPECT_EQ(ImageOf(options, "MuteTitle"), "MUTE ALL_button_Active.png");
  EXPECT_EQ(SizeOf(options, "MuteCheckbox"), (ZEK::Vector2{83.0f, 83.0f}));
}

}  // namespace
}  // namespace MenuTest
