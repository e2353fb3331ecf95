// The death and win screens' pair of buttons (restart on the left, quit on
// the right) and the two-button pause page of ResumeButton.
#include "Engine/Editor/GameEditor.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Scene/Scene.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/ExitButton.h"
#include "Game/UI/GoToMainButton.h"
#include "Game/UI/ResumeButton.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

// Both buttons stand on the Main page at y -300, 600 units apart, and the kept pointers let the
// tests read the behaviours' own flags. One frame runs after the level start, so each test begins
// on a screen that has already updated once.
class EndScreen : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    SetLevel("DeathMenu");
    ZEK::Space* main = AddPage("Main");
    restart =
        AddButton<ZEK::GoToMainButton>(main, "GoToMainButton", {-300, -300}, {420, 100}, "RESTART_button_Default.png");
    quit = AddButton<ZEK::ExitButton>(main, "ExitButton", {300, -300}, {420, 100}, "QUIT GAME_button_Default.png");
    StartLevel();
    RunFrames(1);
  }
  static ZEK::GameEditor* Editor() { return ZEK::GameEditor::Get(); }
  ZEK::GoToMainButton* restart = nullptr;
  ZEK::ExitButton* quit = nullptr;
};

TEST_F(EndScreen, ThePadSelectsLeftOrRightAndButtonZeroActs) {
  PressPadButton(0);
  RunFrames(1);
  EXPECT_FALSE(Editor()->changePending) << "nothing is selected when the screen opens";
  // Hat direction 3 is right and 2 is left, so this first move reaches the quit button although
  // nothing was selected before it.
  PressHat(3);
  RunFrames(1);
  EXPECT_TRUE(quit->selected);
  EXPECT_FALSE(restart->selected);
  RunFrames(1);
  EXPECT_EQ(ImageOf(quit->owner), "QUIT GAME_button_Active.png") << "the pictures follow in the next frame";
  EXPECT_EQ(SizeOf(Main(), "ExitButton"), (ZEK::Vector2{425, 101}));
  EXPECT_EQ(ImageOf(restart->owner), "RESTART_button_Default.png");
  PressHat(3);
  RunFrames(1);
  EXPECT_TRUE(quit->selected) << "towards the selected button nothing changes";
  PressPadButton(0);
  RunFrames(1);
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/MainMenu.json");
  // The request would otherwise stay pending; clearing it by hand lets the same screen go on to
  // the restart half of the test.
  Editor()->changePending = false;

  // Level 2 is saved first so that the 1 read back at the end proves the restart button rewrote
  // the progress, and is not just what was there before.
  Progress saved;
  saved.gameLevel = 2;
  ASSERT_TRUE(SaveProgress(saved));
  PressHat(2);
  RunFrames(1);
  EXPECT_TRUE(restart->selected);
  EXPECT_FALSE(quit->selected);
  PressPadButton(0);
  RunFrames(1);
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/FirstForge.json");
  EXPECT_EQ(LoadGameLevel(), 1);
}

// Two frames run after the hat press because the first changes the selection and the second gives
// the quit button its Active picture. That picture is the one left standing once the key press has
// switched the mode.
TEST_F(EndScreen, AfterAKeyPressThePicturesFollowOnlyTheMouse) {
  PressHat(3);
  RunFrames(2);
  Press(GameTest::kKeyA);
  RunFrames(1);
  EXPECT_TRUE(quit->keyboardMode);
  HoverOn(Main(), "GoToMainButton");
  EXPECT_EQ(ImageOf(restart->owner), "RESTART_button_Active.png");
  EXPECT_EQ(ImageOf(quit->owner), "QUIT GAME_button_Active.png") << "the selected one keeps its last picture";
  ClickOn(Main(), "GoToMainButton");
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/FirstForge.json");
}

// The events go straight to the dispatcher, with no cursor and no frame involved, so the
// behaviours' own handling of the active flag is all that decides the outcome. The quit click
// comes first because its check needs changePending still false, which the restart click would
// spoil.
TEST_F(EndScreen, TheQuitButtonIgnoresEventsWhileInactiveTheRestartButtonDoesNot) {
  quit->active = restart->active = false;
  for (ZEK::GameObject* object : {quit->owner, restart->owner}) {
    ZEK::OnButtonHooverEnterEvent enter(object);
    ZEK::EventDispatcher::Get()->Trigger(&enter);
  }
  EXPECT_EQ(ImageOf(quit->owner), "QUIT GAME_button_Default.png");
  EXPECT_EQ(ImageOf(restart->owner), "RESTART_button_Active.png");
  ZEK::OnButtonClickEvent quitClick(quit->owner);
  ZEK::EventDispatcher::Get()->Trigger(&quitClick);
  EXPECT_FALSE(Editor()->changePending);
  ZEK::OnButtonClickEvent restartClick(restart->owner);
  ZEK::EventDispatcher::Get()->Trigger(&restartClick);
  EXPECT_EQ(Editor()->pendingLevelPath, "data/Levels/FirstForge.json");
}

// All three buttons carry the same behaviour and differ in their object names, which decide what
// each one does. "Elsewhere" is the control case, a name with no action. The Player in Main is
// there so that a test can check it is enabled again after resuming.
class ResumePage : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    SetLevel("Gen2");
    AddPage("Main");
    MakePlayer({.skeleton = "", .weapons = false});
    pause = AddPage("Pause");
    play = AddButton<ZEK::ResumeButton>(pause, "PlayButton", {0, 100}, {420, 100});
    exit = AddButton<ZEK::ResumeButton>(pause, "ExitButton", {0, -100}, {420, 100});
    other = AddButton<ZEK::ResumeButton>(pause, "Elsewhere", {0, -400}, {420, 100});
    StartLevel();
    // The selection is set by hand, and pausing comes last, after the level start has run on a
    // complete page.
    ButtonManager()->currentButton = play->ownButton;
    ZEK::GameEditor::Get()->SetPaused(true);
  }
  static ZEK::ButtonManager* ButtonManager() { return ZEK::ButtonManager::Get(); }
  ZEK::Space* pause = nullptr;
  ZEK::ResumeButton *play = nullptr, *exit = nullptr, *other = nullptr;
};

// No waiting time is needed between the moves here: a single frame with the key held is enough to
// go from play to exit, and one more with W to come back.
TEST_F(ResumePage, TheVerticalAxisMovesTheSelectionAtOnceWhileHeld) {
  Hold(GameTest::kKeyS);
  RunFrames(1);
  EXPECT_EQ(Selected(), "ExitButton");
  RunFrames(5);
  EXPECT_EQ(Selected(), "ExitButton") << "the quit button only reacts to up";
  Release(GameTest::kKeyS);
  Hold(GameTest::kKeyW);
  RunFrames(1);
  EXPECT_EQ(Selected(), "PlayButton");
  ButtonManager()->currentButton = other->ownButton;
  Hold(GameTest::kKeyS);
  RunFrames(2);
  EXPECT_EQ(Selected(), "Elsewhere") << "another name never moves the selection";
}

TEST_F(ResumePage, PlayResumesTheGameAndExitLeavesForTheMainMenu) {
  ClickOn(pause, "Elsewhere");
  EXPECT_TRUE(ZEK::GameEditor::Get()->paused);
  RunFrames(1);
  ClickOn(pause, "PlayButton");
  EXPECT_FALSE(ZEK::GameEditor::Get()->paused);
  EXPECT_TRUE(Main()->enabled);
  EXPECT_TRUE(Main()->FindObject("Player")->enabled);
  EXPECT_FALSE(pause->enabled);
  EXPECT_FALSE(Shown(pause, "PlayButton"));

  // The first half has closed the page, so the game is paused again to bring it back before the
  // exit button can be clicked.
  ZEK::GameEditor::Get()->SetPaused(true);
  RunFrames(1);
  ClickOn(pause, "ExitButton");
  EXPECT_FALSE(ZEK::GameEditor::Get()->paused);
  EXPECT_EQ(ZEK::GameEditor::Get()->pendingLevelPath, "data/Levels/MainMenu.json");
  EXPECT_FALSE(Shown(pause, "ExitButton"));
}

TEST_F(ResumePage, HoveringInvertsTheButtonsColours) {
  HoverOn(pause, "ExitButton");
  EXPECT_TRUE(exit->owner->GetComponent<ZEK::Renderable>()->IsInverted);
  // The button is 420 wide around x 0, so a cursor at x 900 is well outside it and counts as
  // leaving.
  HoverAt(900, 0);
  EXPECT_FALSE(exit->owner->GetComponent<ZEK::Renderable>()->IsInverted);
}

}  // namespace
}  // namespace MenuTest
