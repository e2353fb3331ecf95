// The options page, in the main menu and in the pause menu alike: each
// widget applied to the window, the swap interval and the audio, the marks
// when the page opens, the resolution list, and the gamepad's moves.
#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/OptionsPage.h"
#include "Game/UI/PauseButton.h"
#include "Game/UI/TestButton.h"
#include "MenuFixture.h"

namespace MenuTest {
namespace {

// Fixture run once per menu controller: TestButton stands for the main menu, PauseButton for the
// pause menu. Every test begins with the options page open and settled, so a test body can click
// widgets at once. The bodies need this-> because the base class depends on the template
// parameter, and unqualified names would not be looked up in it.
template <class Controller>
class Options : public MenuFixture {
 protected:
  void SetUp() override {
    MenuFixture::SetUp();
    OpenMenu();
  }
  // The menu built and started, its options page open.
  void OpenMenu() {
    // The two menus differ only in how the options page is reached. The pause menu's pages are off
    // while the game runs, so the game has to be paused before its options button can be clicked.
    if constexpr (std::is_same_v<Controller, ZEK::TestButton>) {
      BuildMainMenu();
      StartLevel();
      Settle();
      ClickOn(Space("Main"), "OptionsButton");
    } else {
      BuildPauseMenu();
      StartLevel();
      ZEK::GameEditor::Get()->SetPaused(true);
      Settle();
      ClickOn(Space("Pause"), "OptionsButton");
    }
    Settle();
  }
  // Back to the menu's main page and into the options page again.
  void Reopen() {
    ClickOn(Page(), "BackButtonOptionsMenu");
    Settle();
    // Both menus share the back button's name, but it returns to the space Main in one and Pause
    // in the other, and the options button has to be found there.
    ClickOn(Space(std::is_same_v<Controller, ZEK::TestButton> ? "Main" : "Pause"), "OptionsButton");
    Settle();
  }
  static ZEK::Space* Space(const char* name) { return ZEK::Scene::Get()->FindSpace(name); }
  static ZEK::Space* Page() { return Space("OptionsMenu"); }
  // A click on a widget, then the frames until the page takes the next.
  void Use(const char* widget) {
    ClickOn(Page(), widget);
    Settle();
  }
  // A reference to the controller's static index, so a test reads the value that the page itself
  // steps.
  static int& ResolutionIndex() { return Controller::resolutionIndex; }
  static ZEK::GameEditor* Editor() { return ZEK::GameEditor::Get(); }
  static ZEK::AudioManager* Audio() { return ZEK::AudioManager::Get(); }
};

using Controllers = testing::Types<ZEK::TestButton, ZEK::PauseButton>;
// Each TYPED_TEST below is run for both controllers, so any behaviour checked there must hold in
// the main menu and in the pause menu.
TYPED_TEST_SUITE(Options, Controllers);

TYPED_TEST(Options, OpeningSelectsFullscreenAndSetsTheMarksAndTexts) {
  EXPECT_EQ(this->Selected(), "FullscreenCheckbox");
  ZEK::Space* page = this->Page();
  EXPECT_TRUE(this->Shown(page, "DotFullscreen"));
  EXPECT_FALSE(this->Shown(page, "DotVSync"));
  EXPECT_TRUE(this->Shown(page, "DotMusic"));
  EXPECT_TRUE(this->Shown(page, "DotEffects"));
  EXPECT_FALSE(this->Shown(page, "DotMute"));
  EXPECT_EQ(this->TextOf(page, "MusicText"), "50 %");
  EXPECT_EQ(this->TextOf(page, "EffectsText"), "50 %");
  EXPECT_EQ(this->TextOf(page, "ResolutionText"), "1920 X 1080");
}

TYPED_TEST(Options, FullscreenTogglesTheWindowAndItsMark) {
  ZEK::Window* window = ZEK::Window::Get();
  // The window starts in full screen, so the first click leaves it and the second goes back. The
  // selection stays on the checkbox throughout.
  this->Use("FullscreenCheckbox");
  EXPECT_FALSE(window->fullscreen);
  EXPECT_FALSE(this->Shown(this->Page(), "DotFullscreen"));
  EXPECT_EQ(this->Selected(), "FullscreenCheckbox");
  this->Use("FullscreenCheckbox");
  EXPECT_TRUE(window->fullscreen);
  EXPECT_TRUE(this->Shown(this->Page(), "DotFullscreen"));
}

TYPED_TEST(Options, VerticalSyncIsTakenOnlyWhenTheDriverGrantsIt) {
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  ZEK::Space* page = this->Page();
  this->Use("VSyncCheckbox");
  EXPECT_TRUE(graphics->vsync);
  EXPECT_TRUE(this->Shown(page, "DotVSync"));
  this->Use("VSyncCheckbox");
  EXPECT_FALSE(graphics->vsync);
  // Exactly one request per click is expected, interval 1 for on and 0 for off. An extra request,
  // such as one made while the page is redrawn, would fail here.
  EXPECT_EQ(this->swapRequests, (std::vector<int>{1, 0}));

  // From here the fixture refuses the interval. The setting and its mark must stay off and the
  // notice must say so; the next granted request has to clear the notice again.
  this->swapGranted = false;
  this->Use("VSyncCheckbox");
  EXPECT_FALSE(graphics->vsync) << "a refused interval is not taken as done";
  EXPECT_FALSE(this->Shown(page, "DotVSync"));
  EXPECT_EQ(this->TextOf(page, "VSyncNotice"), ZEK::OptionsPage::kVSyncRefused);
  this->swapGranted = true;
  this->Use("VSyncCheckbox");
  EXPECT_TRUE(graphics->vsync);
  EXPECT_EQ(this->TextOf(page, "VSyncNotice"), "");
}

TYPED_TEST(Options, TheArrowsStepTheVolumesByTenBetweenZeroAndAHundred) {
  ZEK::Space* page = this->Page();
  // The volume starts at 50, so five clicks reach 0 and the sixth shows that it stops there
  // instead of going negative.
  for (int i = 0; i < 6; ++i) this->Use("MusicLeftArrow");
  EXPECT_EQ(this->Editor()->musicVolume, 0);
  EXPECT_EQ(this->TextOf(page, "MusicText"), "0 %");
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.0f);
  // Ten clicks lead from 0 to 100 and the eleventh must change nothing. The audio side holds the
  // same value as a fraction, 100 % being 1.0.
  for (int i = 0; i < 11; ++i) this->Use("MusicRightArrow");
  EXPECT_EQ(this->TextOf(page, "MusicText"), "100 %");
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 1.0f);
  // One step down from 50 gives 40 %, or 0.4. The music is checked again afterwards to show that
  // the channels do not share a value.
  this->Use("EffectsLeftArrow");
  EXPECT_EQ(this->TextOf(page, "EffectsText"), "40 %");
  EXPECT_FLOAT_EQ(this->Audio()->effectsVolume, 0.4f);
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 1.0f);
}

TYPED_TEST(Options, AChannelTurnedOffKeepsItsArrowsSilentUntilItIsTurnedOnAgain) {
  ZEK::Space* page = this->Page();
  this->Use("MusicCheckbox");
  EXPECT_TRUE(this->Editor()->musicMuted);
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.0f);
  EXPECT_FALSE(this->Shown(page, "DotMusic"));
  // The percentage still moves from 50 to 60 while the channel is off, but the audio must stay at
  // 0. The new value is heard only after the checkbox turns the channel on again.
  this->Use("MusicRightArrow");
  EXPECT_EQ(this->TextOf(page, "MusicText"), "60 %");
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.0f);
  this->Use("MusicCheckbox");
  EXPECT_FALSE(this->Editor()->musicMuted);
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.6f) << "back at the changed percentage";
  EXPECT_TRUE(this->Shown(page, "DotMusic"));
}

TYPED_TEST(Options, MutingAllThenTurningOneChannelOnLetsItsArrowsWorkAgain) {
  ZEK::Space* page = this->Page();
  this->Use("MuteCheckbox");
  EXPECT_TRUE(this->Editor()->allMuted);
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.0f);
  EXPECT_FLOAT_EQ(this->Audio()->effectsVolume, 0.0f);
  EXPECT_TRUE(this->Shown(page, "DotMute"));
  EXPECT_FALSE(this->Shown(page, "DotMusic"));

  // Turning music on out of the all-muted state brings back its 50 % alone. The effects stay at 0,
  // which is checked again after the arrow step below.
  this->Use("MusicCheckbox");
  EXPECT_FALSE(this->Editor()->allMuted) << "one channel on ends the all-muted state";
  EXPECT_FALSE(this->Shown(page, "DotMute"));
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.5f);
  this->Use("MusicRightArrow");
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.6f);
  EXPECT_FLOAT_EQ(this->Audio()->effectsVolume, 0.0f);

  // Unmuting all brings both back from their percentages, whatever the channel flags say.
  this->Use("EffectsCheckbox");
  // The first effects click turned that channel on and this one turns it off again. With the music
  // click that follows, both channels are off by their own flags, and the mute click after that
  // has to count as unmuting. The volumes come back as 0.6, from the earlier arrow step, and the
  // untouched 0.5.
  this->Use("EffectsCheckbox");
  this->Use("MusicCheckbox");
  EXPECT_TRUE(this->Editor()->musicMuted);
  this->Use("MuteCheckbox");
  EXPECT_FALSE(this->Editor()->allMuted);
  EXPECT_FLOAT_EQ(this->Audio()->musicVolume, 0.6f);
  EXPECT_FLOAT_EQ(this->Audio()->effectsVolume, 0.5f);
  EXPECT_TRUE(this->Editor()->musicMuted && this->Editor()->effectsMuted) << "the channel flags keep their values";
}

TYPED_TEST(Options, TheResolutionArrowsWrapAndApplyLeavesFullScreenForThatSize) {
  ZEK::Space* page = this->Page();
  // The list reads 3840 X 2160, 1920 X 1080, 1600 X 900, 1280 X 720, with indices 0 to 3. From
  // index 1 the two left clicks give 0 and then wrap to 3; right wraps back to 0, and two more
  // left clicks give 3 and 2.
  EXPECT_EQ(this->ResolutionIndex(), 1) << "the client width found in the list";
  const char* expected[] = {"3840 X 2160", "1280 X 720", "1600 X 900"};
  this->Use("ResolutionLeftArrow");
  EXPECT_EQ(this->TextOf(page, "ResolutionText"), expected[0]);
  this->Use("ResolutionLeftArrow");
  EXPECT_EQ(this->TextOf(page, "ResolutionText"), expected[1]);
  this->Use("ResolutionRightArrow");
  this->Use("ResolutionLeftArrow");
  this->Use("ResolutionLeftArrow");
  EXPECT_EQ(this->TextOf(page, "ResolutionText"), expected[2]);

  ZEK::Window* window = ZEK::Window::Get();
  this->Use("ResolutionRightArrow");  // 1280 x 720
  // Until this click the arrows have changed only the choice on the page. Applying takes the
  // window out of full screen and gives it the chosen 1280 by 720, and the full-screen mark must
  // follow.
  this->Use("ApplyButton");
  EXPECT_FALSE(window->fullscreen);
  EXPECT_FALSE(this->Shown(page, "DotFullscreen"));
  EXPECT_EQ(window->windowedWidth, 1280.0f);
  EXPECT_EQ(window->windowedHeight, 720.0f);
  EXPECT_EQ(this->Selected(), "ResolutionRightArrow") << "Apply leaves the selection where it was";
}

TYPED_TEST(Options, TheMarksFollowTheSettingsEachTimeThePageOpens) {
  // The volume is set on the audio manager directly, past the page and its checkboxes. The mark
  // can only be right if the page reads the audio again when it opens.
  this->Audio()->SetMusicVolume(0.0f);
  this->Reopen();
  ZEK::Space* page = this->Page();
  EXPECT_FALSE(this->Shown(page, "DotMusic"));
  EXPECT_TRUE(this->Shown(page, "DotEffects"));
  EXPECT_FALSE(this->Shown(page, "DotMute"));
  // With both channels at 0 the page must show the mute mark as well, although the mute checkbox
  // was not used.
  this->Audio()->SetEffectsVolume(0.0f);
  this->Reopen();
  EXPECT_FALSE(this->Shown(page, "DotEffects"));
  EXPECT_TRUE(this->Shown(page, "DotMute"));
}

TYPED_TEST(Options, TheGamepadMovesAcrossThePage) {
  // One row per press, each starting from the widget the row before it ended on. Down from
  // ApplyButton leads nowhere, so that row repeats it. Down from the back button wraps to the top
  // of the page and up wraps back, as the last two rows show.
  const struct {
    int hat;  // 0 up, 1 down, 2 left, 3 right
    const char* selected;
  } moves[] = {
      {1, "VSyncCheckbox"},         {1, "ResolutionLeftArrow"},   {3, "ResolutionRightArrow"},
      {3, "ApplyButton"},           {1, "ApplyButton"},           {2, "ResolutionRightArrow"},
      {1, "MusicLeftArrow"},        {2, "MusicCheckbox"},         {1, "EffectsLeftArrow"},
      {1, "MuteCheckbox"},          {1, "BackButtonOptionsMenu"}, {1, "FullscreenCheckbox"},
      {0, "BackButtonOptionsMenu"},
  };
  this->RunFrames(17);
  for (const auto& move : moves) {
    this->PressHat(move.hat);
    // The presses are spaced 17 frames apart so that each one is taken as a move of its own.
    this->RunFrames(17);
    EXPECT_EQ(this->Selected(), move.selected);
  }
}

TEST_F(MenuFixture, TheMainMenuTakesItsStartingSizeFromTheNarrowListForANarrowWindow) {
  ZEK::Window::Get()->clientWidth = 1600;
  ZEK::Window::Get()->clientHeight = 1200;
  BuildMainMenu();
  StartLevel();
  // 1600 by 1200 is a 4:3 size, and its entry is expected at index 1. The index is kept when the
  // window becomes 1920 by 1080 below, so the right arrow leads to index 2, which then reads 1600
  // X 900.
  EXPECT_EQ(ZEK::TestButton::resolutionIndex, 1);
  ZEK::Window::Get()->clientWidth = 1920;  // cursor pixels are world units again
  ZEK::Window::Get()->clientHeight = 1080;
  Settle();
  ClickOn(ZEK::Scene::Get()->FindSpace("Main"), "OptionsButton");
  Settle();
  ClickOn(ZEK::Scene::Get()->FindSpace("OptionsMenu"), "ResolutionRightArrow");
  EXPECT_EQ(TextOf(ZEK::Scene::Get()->FindSpace("OptionsMenu"), "ResolutionText"), "1600 X 900");
}

TEST_F(MenuFixture, ThePauseMenuNeedsWidthAndHeightToMatchForItsStartingSize) {
  // Set before the menu is built, so that the test sees what starting does to an index that is
  // already there. On a window 1080 high index 2 reads 1600 X 900; with the height at 1200 the
  // same index must read 1920 X 1200.
  ZEK::PauseButton::resolutionIndex = 2;
  ZEK::Window::Get()->clientHeight = 1200;
  BuildPauseMenu();
  StartLevel();
  EXPECT_EQ(ZEK::PauseButton::resolutionIndex, 2);
  EXPECT_EQ(TextOf(ZEK::Scene::Get()->FindSpace("OptionsMenu"), "ResolutionText"), "1920 X 1200");
}

}  // namespace
}  // namespace MenuTest
