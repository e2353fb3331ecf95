// The committed menu levels played through the level manager: the main menu
// answers the mouse and its pages open, a play level's pause spaces come up
// with the pause and go with the resume, and the end screens' buttons act.
#include <tuple>

#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/ButtonManager.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

// Fixture that loads a committed level by its bare name and looks its pages up in the current
// scene. Spaces are looked up by name after each load, since every load builds its own level.
class MenuLevels : public MenuFixture {
 protected:
  void Load(const std::string& level) {
    ZEK::RegisterCreators();
    ZEK::GameEditor::Get()->ChangeLevel("data/Levels/" + level + ".json");
  }
  static ZEK::Space* Page(const char* name) { return ZEK::Scene::Get()->FindSpace(name); }
};

TEST_F(MenuLevels, TheMainMenuAnswersTheMouse) {
  Load("MainMenu");
  EXPECT_EQ(Selected(), "PlayButton");
  // The move alone has to put the active picture on the play button, which was already selected
  // before the mouse came near; no click is involved.
  HoverAt(0, 180);
  EXPECT_EQ(ImageOf(Page("Main"), "PlayButton"), "PLAY_button_Active.png");
  RunFrames(3);
  ClickOn(Page("Main"), "OptionsButton");
  EXPECT_TRUE(Shown(Page("OptionsMenu"), "OptionsTitle"));
  EXPECT_FALSE(Shown(Page("Main"), "PlayButton"));
}

TEST_F(MenuLevels, ThePauseSpacesOfAPlayLevelComeWithThePauseAndGoWithTheResume) {
  Load("PauseMenuTest");
  ZEK::Space* pause = Page("Pause");
  ASSERT_NE(pause, nullptr);
  for (const char* page : {"Pause", "ControlsMenu", "OptionsMenu", "QuitMenu", "RestartMenu"}) {
    SCOPED_TRACE(page);
    EXPECT_FALSE(Page(page)->enabled);
    // The last child stands in for the whole page, so each of the five spaces needs at least one
    // object.
    EXPECT_FALSE(Shown(Page(page), Page(page)->children.back()->name.c_str()));
  }
  ZEK::GameEditor::Get()->SetPaused(true);
  Settle();
  EXPECT_TRUE(Shown(pause, "ResumeButton"));
  EXPECT_EQ(Selected(), "ResumeButton");
  ClickOn(pause, "OptionsButton");
  EXPECT_TRUE(Shown(Page("OptionsMenu"), "OptionsTitle"));
  Settle();
  ClickOn(Page("OptionsMenu"), "BackButtonOptionsMenu");
  Settle();
  ClickOn(pause, "ResumeButton");
  EXPECT_FALSE(ZEK::GameEditor::Get()->paused);
  EXPECT_FALSE(Shown(pause, "ResumeButton"));
}

TEST_F(MenuLevels, TheEndScreensRestartTheRunOrLeaveForTheMainMenu) {
  // Each row gives the level to load, the button to click and the level file that the click must
  // ask for.
  for (const auto& [level, button, target] : {std::tuple{"DeathMenu", "GoToMainButton", "data/Levels/FirstForge.json"},
                                              std::tuple{"WinMenu", "ExitButton", "data/Levels/MainMenu.json"}}) {
    SCOPED_TRACE(level);
    Load(level);
    RunFrames(1);
    ClickOn(Page("Main"), button);
    EXPECT_EQ(ZEK::GameEditor::Get()->pendingLevelPath, target);
    // The click only leaves a request behind. Clearing its flag keeps the first screen's request
    // from still standing when the second screen is loaded.
    ZEK::GameEditor::Get()->changePending = false;
  }
}

}  // namespace
}  // namespace MenuTest
