// The pause menu of a play level: switched off while the game runs, opened
// by the pause, resumed by its button or the gamepad, its restart and quit
// questions, its controls page, the way back from every page and its moves.
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Scene/Scene.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/PauseButton.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

using ZEK::PauseButton;

// Fixture with the pause menu built and its level started but still running. A test calls Pause()
// when it wants the menu open, which also waits until the page takes clicks. ShownPages() reduces
// the five pages to the names of those visible, so one comparison proves both that the right page
// is open and that the others are closed.
class PauseMenu : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    BuildPauseMenu();
    StartLevel();
  }
  void Pause() {
    Editor()->SetPaused(true);
    Settle();
  }
  static ZEK::Space* Page(const char* name) { return ZEK::Scene::Get()->FindSpace(name); }
  static std::vector<std::string> ShownPages() {
    // The qualifier is needed because this function hides the fixture's own ShownPages, which
    // takes the list of names.
    return MenuFixture::ShownPages({"Pause", "ControlsMenu", "OptionsMenu", "QuitMenu", "RestartMenu"});
  }
  static ZEK::GameEditor* Editor() { return ZEK::GameEditor::Get(); }
};

TEST_F(PauseMenu, WhileTheGameRunsThePausePageIsOffAndTakesNoClicks) {
  EXPECT_EQ(ShownPages(), std::vector<std::string>{});
  EXPECT_FALSE(Page("Pause")->enabled);
  EXPECT_EQ(Selected(), "ResumeButton");
  // Twenty frames are more than one 17-frame round of the navigation, so a counter that ran during
  // play would have left 0 or gone once round.
  RunFrames(20);
  EXPECT_EQ(PauseButton::navCounter, 0) << "the counter stands still while the game runs";
  // The page is switched off, so a click where its exit button lies must not open the quit
  // question.
  ClickOn(Page("Pause"), "ExitButton");
  RunFrames(1);
  EXPECT_FALSE(PauseButton::quitPageOpen);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{});
}

TEST_F(PauseMenu, ThePauseShowsThePageAndResumeClosesIt) {
  Pause();
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Pause"});
  EXPECT_FALSE(Main()->enabled);
  ClickOn(Page("Pause"), "ResumeButton");
  EXPECT_FALSE(Editor()->paused);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{});
  EXPECT_FALSE(Page("Pause")->enabled);
  EXPECT_TRUE(Main()->enabled);
  // The player is checked apart from its space, since an enabled space could still hold a disabled
  // player.
  EXPECT_TRUE(Main()->FindObject("Player")->enabled);
  EXPECT_TRUE(PauseButton::mainPageOpen);
}

TEST_F(PauseMenu, GamepadBackResumesOnlyOnceTheCounterPassedTen) {
  Pause();
  PressPadButton(1);
  RunFrames(1);
  EXPECT_TRUE(Editor()->paused) << "three frames after the pause the counter is 3";
  // The press at counter 3 was ignored. Eight more frames bring the counter to 11, past the limit
  // of ten, so the next press resumes the game.
  RunFrames(8);
  PressPadButton(1);
  RunFrames(1);
  EXPECT_FALSE(Editor()->paused);
  EXPECT_EQ(ShownPages(), std::vector<std::string>{});
  EXPECT_EQ(Selected(), "ResumeButton");
}

// One page reached from the pause page: the button that opens it, the page's space, the widget
// selected on opening and the button that leads back.
struct PageCase {
  const char* button;
  const char* page;
  const char* selected;  // on the page
  const char* back;      // its no or back button
};
// The two questions open with their no button selected, so a hasty confirm goes back instead of
// restarting or quitting. Only the options page opens on a widget that is not its way back.
constexpr PageCase kPages[] = {
    {"RestartButton", "RestartMenu", "NoButtonRestart", "NoButtonRestart"},
    {"ExitButton", "QuitMenu", "NoButton", "NoButton"},
    {"ControlsButton", "ControlsMenu", "BackButtonControlsMenu", "BackButtonControlsMenu"},
    {"OptionsButton", "OptionsMenu", "FullscreenCheckbox", "BackButtonOptionsMenu"},
};

TEST_F(PauseMenu, EachPageOpensOverThePausedGameAndItsBackButtonReturns) {
  Pause();
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.button);
    ClickOn(Page("Pause"), c.button);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{c.page});
    EXPECT_EQ(Selected(), c.selected);
    EXPECT_FALSE(PauseButton::mainPageOpen);
    EXPECT_FALSE(Main()->enabled) << "the game stands still under the page";
    Settle();
    ClickOn(Page(c.page), c.back);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Pause"});
    // The selection returns to the button that opened the page, not to the top of the menu, so a
    // gamepad player goes on from there. Its picture must not be the active one left over from the
    // click.
    EXPECT_EQ(Selected(), c.button);
    EXPECT_TRUE(PauseButton::mainPageOpen);
    EXPECT_EQ(ImageOf(Page("Pause"), c.button).find("_Active"), std::string::npos);
    Settle();
  }
}

TEST_F(PauseMenu, AClickCountsInEveryFrameOfTheNavigationsCycle) {
  Pause();
  for (int phase = 0; phase < 17; ++phase) {
    SCOPED_TRACE(phase);
    // Each round waits one frame more than the last, from 0 to 16, so the clicks do not all fall
    // at the same point of the cycle.
    RunFrames(phase);
    ClickOn(Page("Pause"), "ControlsButton");
    // Asserted rather than expected, because after a missed click the wrong page would be open and
    // every later round would fail too.
    ASSERT_EQ(ShownPages(), std::vector<std::string>{"ControlsMenu"});
    Settle();
    ClickOn(Page("ControlsMenu"), "BackButtonControlsMenu");
    ASSERT_EQ(ShownPages(), std::vector<std::string>{"Pause"});
    Settle();
  }
}

TEST_F(PauseMenu, GamepadBackLeavesEveryPageForItsButton) {
  Pause();
  for (const PageCase& c : kPages) {
    SCOPED_TRACE(c.button);
    ClickOn(Page("Pause"), c.button);
    Settle();
    // The same button that resumes from the pause page must go back only one step here. If it
    // acted twice, the game would be running again.
    PressPadButton(1);
    RunFrames(1);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"Pause"});
    EXPECT_EQ(Selected(), c.button);
    EXPECT_TRUE(Editor()->paused) << "back to the pause page, not to the game";
    Settle();
  }
}

TEST_F(PauseMenu, RestartStartsANewRun) {
  Progress saved;
  // Saved as level 3 first, so that reading 1 after the click proves the restart wrote new
  // progress and did not merely find none.
  saved.gameLevel = 3;
  ASSERT_TRUE(SaveProgress(saved));
  Pause();
  ClickOn(Page("Pause"), "RestartButton");
  Settle();
  ClickOn(Page("RestartMenu"), "YesButtonRestart");
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/FirstForge.json");
  EXPECT_TRUE(Editor()->paused) << "the new level's player clears it";
  EXPECT_EQ(LoadGameLevel(), 1);
  EXPECT_TRUE(PauseButton::mainPageOpen && !PauseButton::restartPageOpen);
}

TEST_F(PauseMenu, QuitGoesToTheMainMenuWithANewRun) {
  Progress saved;
  saved.gameLevel = 3;
  ASSERT_TRUE(SaveProgress(saved));
  Pause();
  ClickOn(Page("Pause"), "ExitButton");
  Settle();
  ClickOn(Page("QuitMenu"), "YesButton");
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/MainMenu.json");
  // Quitting ends the pause at once, unlike the restart, which leaves it to the new level's
  // player.
  EXPECT_FALSE(Editor()->paused);
  EXPECT_EQ(LoadGameLevel(), 1);
}

TEST_F(PauseMenu, TheGamepadMovesThroughThePagesButtons) {
  Pause();
  RunFrames(14);
  // The five buttons form a ring: down from ExitButton wraps to ResumeButton and up wraps back.
  // Left has no neighbour in the column, so that row keeps ExitButton.
  const struct {
    int hat;
    const char* selected;
  } moves[] = {{1, "RestartButton"}, {1, "ControlsButton"}, {1, "OptionsButton"}, {1, "ExitButton"},
               {1, "ResumeButton"},  {0, "ExitButton"},     {2, "ExitButton"},    {0, "OptionsButton"}};
  for (const auto& move : moves) {
    PressHat(move.hat);
    RunFrames(17);
    EXPECT_EQ(Selected(), move.selected);
  }
  ClickOn(Page("Pause"), "RestartButton");
  RunFrames(17);
  // The question opens on its no button, so left has to reach yes before right can be seen to
  // return to no.
  PressHat(2);
  RunFrames(17);
  EXPECT_EQ(Selected(), "YesButtonRestart");
  PressHat(3);
  RunFrames(17);
  EXPECT_EQ(Selected(), "NoButtonRestart");
}

TEST_F(PauseMenu, TheControlsPageShowsThePictureOfTheDeviceInUse) {
  Pause();
  ClickOn(Page("Pause"), "ControlsButton");
  // The picture follows the last device used: a mouse move asks for the keyboard picture and a hat
  // press for the gamepad picture, while the page stays open.
  HoverAt(5, 5);
  EXPECT_TRUE(Shown(Page("ControlsMenu"), "ControlsImageKeyboard"));
  EXPECT_FALSE(Shown(Page("ControlsMenu"), "ControlsImageGamePad"));
  PressHat(0);
  RunFrames(1);
  EXPECT_TRUE(Shown(Page("ControlsMenu"), "ControlsImageGamePad"));
  EXPECT_FALSE(Shown(Page("ControlsMenu"), "ControlsImageKeyboard"));
}

TEST_F(PauseMenu, AWidgetOfAClosedPageAndAButtonWithoutItsPageDoNothing) {
  Pause();
  // A stray click on an option widget: the options page is not open.
  ZEK::GameObject* fullscreen = Page("OptionsMenu")->FindObject("FullscreenCheckbox");
  // The page is made active and visible by hand, without its button, so the controller does not
  // count it as open. The event is then triggered directly, and the full-screen setting must not
  // change.
  Page("OptionsMenu")->SetActive(true);
  Page("OptionsMenu")->SetVisible(true);
  ZEK::OnButtonClickEvent click(fullscreen);
  ZEK::EventDispatcher::Get()->Trigger(&click);
  EXPECT_TRUE(ZEK::Window::Get()->fullscreen);
  // Undoes the forced state: only the pause page shown, the game's space active, then a fresh
  // pause so that the second half starts like any other test.
  ZEK::ShowOnlyPage(Page("Pause"));
  Page("Main")->SetActive(true);
  Editor()->SetPaused(false);
  Pause();

  // A level without the restart question: its button leads nowhere.
  Page("RestartMenu")->name = "Elsewhere";
  // The question's space has just been renamed, so a lookup by its old name finds nothing. The
  // pause page has to stay open, because hiding it would leave the player with no page at all.
  ClickOn(Page("Pause"), "RestartButton");
  EXPECT_EQ(ShownPages(), std::vector<std::string>{"Pause"});
  EXPECT_TRUE(PauseButton::mainPageOpen);
}

}  // namespace
}  // namespace MenuTest
