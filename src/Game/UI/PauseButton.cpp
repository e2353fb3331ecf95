/*
 * Drives the paused game's menu from instances that share static page flags and counters. A click
 * goes through OnButtonClick, which resumes, changes the level, or lets ChangePage look the button
 * up in a table; the instance holding the selection also handles the gamepad in Update. Both
 * routes set the flags first, then select a button, restart the counters and switch the spaces.
 * OnLevelStart must have linked the pages and buttons before any of this works.
 */
#include "Game/UI/PauseButton.h"

#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/OptionsPage.h"

namespace ZEK {

bool PauseButton::mainPageOpen = false;
bool PauseButton::controlsPageOpen = false;
bool PauseButton::optionsPageOpen = false;
bool PauseButton::quitPageOpen = false;
bool PauseButton::restartPageOpen = false;
bool PauseButton::navArmed = false;
int PauseButton::navCounter = 0;
int PauseButton::pageFrames = 0;
int PauseButton::resolutionIndex = 0;

void PauseButton::RestartCounters() {
  navCounter = 0;
  pageFrames = 0;
}

namespace {

using Page = PauseButton::Page;

// Beside CommonLooks.
constexpr WidgetLook kLooks[] = {
    {"ResumeButton", "RESUME_button_Default.png", "RESUME_button_Active.png"},
    {"RestartButton", "RESTART_button_Default.png", "RESTART_button_Active.png"},
    {"ExitButton", "QUIT GAME_button_Default.png", "QUIT GAME_button_Active.png"},
    {"NoButtonRestart", "NO_button_Default.png", "NO_button_Active.png"},
    {"YesButtonRestart", "YES_button_Default.png", "YES_button_Active.png"},
};

// The five pause-page rows form a ring: ResumeButton leads back to ExitButton, and ExitButton on
// to ResumeButton. The confirm-page rows do not wrap, and they also name the space they belong to.
constexpr NavRow kMoves[] = {
    {"ResumeButton", "RestartButton", "ExitButton", nullptr, nullptr},
    {"RestartButton", "ControlsButton", "ResumeButton", nullptr, nullptr},
    {"ControlsButton", "OptionsButton", "RestartButton", nullptr, nullptr},
    {"OptionsButton", "ExitButton", "ControlsButton", nullptr, nullptr},
    {"ExitButton", "ResumeButton", "OptionsButton", nullptr, nullptr},
    {"NoButton", nullptr, nullptr, "YesButton", nullptr, "QuitMenu"},
    {"YesButton", nullptr, nullptr, nullptr, "NoButton", "QuitMenu"},
    {"NoButtonRestart", nullptr, nullptr, "YesButtonRestart", nullptr, "RestartMenu"},
    {"YesButtonRestart", nullptr, nullptr, nullptr, "NoButtonRestart", "RestartMenu"},
};

// The four pages besides the pause page, in the order of pageTitles, with the way back.
struct PageInfo {
  Page page;
  const char* space;
  const char* title;
  const char* backTo;     // the pause-page button that gamepad back selects
  const char* restAfter;  // the object that gets its rest look then
};
constexpr PageInfo kPages[] = {
    {Page::Controls, "ControlsMenu", "ControlsTitle", "ControlsButton", "ControlsButton"},
    {Page::Options, "OptionsMenu", "OptionsTitle", "OptionsButton", "OptionsButton"},
    {Page::Quit, "QuitMenu", "QuitTitle", "ExitButton", "ExitButton"},
    {Page::Restart, "RestartMenu", "RestartTitle", "RestartButton", "NoButtonRestart"},
};

// A click that opens a page from the pause page, or leaves one for it.
struct PageMove {
  const char* button;
  Page from;             // the page that must be open
  Page to;               // the page open afterwards
  const char* selected;  // the button selected afterwards
  const char* rest;      // the object that gets its rest look (null: none)
  const char* page;      // the page space opened (to is not Main) or closed
};
// Each of the four pages has one row that opens it and one that leaves it. ResumeButton and the
// two yes buttons are missing because they end the menu and are handled in OnButtonClick.
constexpr PageMove kMovesByClick[] = {
    {"RestartButton", Page::Main, Page::Restart, "NoButtonRestart", "RestartButton", "RestartMenu"},
    {"NoButtonRestart", Page::Restart, Page::Main, "RestartButton", "NoButtonRestart", "RestartMenu"},
    {"ExitButton", Page::Main, Page::Quit, "NoButton", "NoButton", "QuitMenu"},
    {"NoButton", Page::Quit, Page::Main, "ExitButton", "ExitButton", "QuitMenu"},
    {"ControlsButton", Page::Main, Page::Controls, "BackButtonControlsMenu", nullptr, "ControlsMenu"},
    {"BackButtonControlsMenu", Page::Controls, Page::Main, "ControlsButton", "ControlsButton", "ControlsMenu"},
    {"OptionsButton", Page::Main, Page::Options, "FullscreenCheckbox", nullptr, "OptionsMenu"},
    {"BackButtonOptionsMenu", Page::Options, Page::Main, "OptionsButton", "OptionsButton", "OptionsMenu"},
};

Space* MainPageOf(const std::string& level) {
  if (level == "MainMenu") return Scene::Get()->FirstSpace();
  // The listed play levels have one; any other level with a pause page is played the same way.
  return FindMenuSpace("Pause");
}

// The play spaces stay drawn under the menu but stand still.
void StopPlaySpaces() {
  // Two spellings of the minimap space are tried, and a name the level lacks is skipped.
  for (const char* name : {"Main", "Lights", "ScreenQuad", "HUD", "MiniMap", "Minimap"})
    if (Space* space = FindMenuSpace(name)) space->SetActive(false);
}

void OpenPage(Space* page) {
  StopPlaySpaces();
  SwitchSpace(FindMenuSpace("Pause"), false);
  SwitchSpace(page, true);
  RefreshPlayerRoom();
}

void ClosePage(Space* page) {
  StopPlaySpaces();
  SwitchSpace(FindMenuSpace("Pause"), true);
  SwitchSpace(page, false);
  RefreshPlayerRoom();
}

}  // namespace

std::span<const WidgetLook> PauseButton::OwnLooks() const { return kLooks; }

// Returns a reference, so the same call serves to test a flag and to set it. Page::Main leaves the
// switch and gets the final return.
bool& PauseButton::PageFlag(Page page) {
  switch (page) {
    case Page::Controls:
      return controlsPageOpen;
    case Page::Options:
      return optionsPageOpen;
    case Page::Quit:
      return quitPageOpen;
    case Page::Restart:
      return restartPageOpen;
    case Page::Main:
      break;
  }
  return mainPageOpen;
}

// Writes all five flags in one pass, so exactly one is true afterwards: OpenOnly(Page::Quit) sets
// quitPageOpen and clears the other four.
void PauseButton::OpenOnly(Page page) {
  for (Page each : {Page::Main, Page::Controls, Page::Options, Page::Quit, Page::Restart})
    PageFlag(each) = each == page;
}

// The order matters: StartResolutionIndex searches the list filled first, and LinkButtons looks
// for the pause-page buttons in menuSpace.
void PauseButton::OnLevelStart() {
  resolutions = OptionsPage::WideResolutions();
  mainPageOpen = true;
  LinkOwnButton("ResumeButton");
  StartResolutionIndex();
  menuSpace = MainPageOf(GameEditor::Get()->GetCurrentLevelName());
  if (auto* emitter = owner->GetComponent<Emitter>())
    emitter->sound = ResourceManager::Get()->GetResource<Sound>(kSelectionSound);
  LinkPages();
  LinkButtons();
}

// Width and height must both match: with a 1920 x 1080 client area the second entry is found and
// the index becomes 1. Without a match the static index keeps the value it had.
void PauseButton::StartResolutionIndex() {
  for (std::size_t i = 0; i < resolutions.size(); ++i)
    if (resolutions[i].x == clientWidth && resolutions[i].y == clientHeight) {
      resolutionIndex = static_cast<int>(i);
      return;
    }
}

void PauseButton::LinkPages() {
  // One index serves kPages and pageTitles, so their order must stay the same; Update relies on
  // entry 0 being the controls title.
  for (int i = 0; i < 4; ++i) {
    Space* page = FindMenuSpace(kPages[i].space);
    SwitchSpace(page, false);
    pageTitles[i] = ObjectHandle(FindMenuObject(page, kPages[i].title));
  }
  // A level file cannot store inactive components: until the game pauses, the
  // pause page is switched off here, or its hidden buttons would take clicks.
  Space* pause = FindMenuSpace("Pause");
  // Skipped when the game is already paused, as the page would then vanish while it is needed, and
  // when "Pause" is the first space.
  if (pause && pause != Scene::Get()->FirstSpace() && !GameEditor::Get()->paused) {
    pause->SetActive(true);  // a space read as disabled would not pass its components the change
    SwitchSpace(pause, false);
  }
}

void PauseButton::LinkButtons() {
  for (const char* name : {"ResumeButton", "RestartButton", "ControlsButton", "OptionsButton", "ExitButton"})
    LinkWidget(menuSpace, name, kButtonGrowth);
  LinkWidget(FindMenuSpace("ControlsMenu"), "BackButtonControlsMenu", kButtonGrowth);
  LinkOptionsPage(FindMenuSpace("OptionsMenu"));
  Space* quitPage = FindMenuSpace("QuitMenu");
  LinkWidget(quitPage, "NoButton", kButtonGrowth);
  LinkWidget(quitPage, "YesButton", kButtonGrowth);
  Space* restartPage = FindMenuSpace("RestartMenu");
  LinkWidget(restartPage, "NoButtonRestart", kButtonGrowth);
  LinkWidget(restartPage, "YesButtonRestart", kButtonGrowth);
}

void PauseButton::Update() {
  // The counters are shared by the instances. If more than the one holding the selection went on
  // from here, they would advance several times a frame and the waiting times would shrink.
  if (!active || !HoldsSelection()) return;
  // The wait keeps one press from doing two things. When pad button 1 leaves a page, BackToPause
  // sets navCounter to 0 and selects another button; if that button's instance updates later in
  // the same frame, it sees the same press but a count of 1, and does not resume.
  if (menuSpace && menuSpace->enabled && PadPressed(1) && navCounter > 10) {
    SelectButton(menuSpace, "ResumeButton");
    GameEditor::Get()->SetPaused(false);
  }
  ShowControlsPicture(pageTitles[0]);
  GamepadBack();
  // Built at the first call and then shared by the instances, since the rows do not change.
  static const std::vector<NavRow> kAllMoves = WithOptionsMoves(kMoves);
  NavigateMenu(navCounter, navArmed, owner->name, kAllMoves, menuSpace);
  ++navCounter;
  // Stops at kSettledFrames, so a menu left open for long cannot overflow the counter.
  if (pageFrames < kSettledFrames) ++pageFrames;
}

// Needs both the title shown and the page's flag set. BackToPause leaves only the main flag set,
// so the remaining turns of the loop cannot leave a second page on the same press.
void PauseButton::GamepadBack() {
  for (int i = 0; i < 4; ++i) {
    const PageInfo& info = kPages[i];
    if (!FindMenuSpace(info.space) || !IsShown(pageTitles[i])) continue;
    if (PadPressed(1) && PageFlag(info.page)) BackToPause(info.page, info.backTo, info.restAfter);
  }
}

// The gamepad's counterpart of a click on a back or no button. The flags change before the spaces
// do, and the loop serves to find the space that belongs to page.
void PauseButton::BackToPause(Page page, const char* button, const char* restObject) {
  OpenOnly(Page::Main);
  GameEditor::Get()->paused = true;
  SelectButton(menuSpace, button);
  RestartCounters();
  ShowLook(restObject, false);
  for (const PageInfo& info : kPages)
    if (info.page == page) ClosePage(FindMenuSpace(info.space));
}

void PauseButton::Resume() {
  GameEditor::Get()->paused = false;
  // mainPageOpen is not touched: OnButtonClick has just found it true, and it has to stay true for
  // ResumeButton to work at the next pause.
  controlsPageOpen = optionsPageOpen = quitPageOpen = restartPageOpen = false;
  ButtonManager::Get()->currentButton = ownButton;
  RestartCounters();
  Space* pause = FindMenuSpace("Pause");
  // This activates more than StopPlaySpaces stopped, the other menu pages included. Their buttons
  // still do nothing, because the flags cleared above are tested before a click acts.
  for (Space* space : Scene::Get()->GetSpaces()) {
    if (space == pause) continue;
    space->SetActive(true);
    RefreshPlayerRoom();
  }
  SwitchSpace(pause, false);
}

// True means that the name belongs to a page button, even if nothing was changed, so the caller
// does not offer it to the options page as well. For example, RestartButton with the main page
// open sets the restart flag, selects NoButtonRestart and shows "RestartMenu"; the confirm page
// thus starts on the answer that changes nothing.
bool PauseButton::ChangePage(const std::string& name) {
  for (const PageMove& move : kMovesByClick) {
    if (name != move.button) continue;
    Space* page = FindMenuSpace(move.page);
    // Without its page open, or without the page it leads to, the button does nothing.
    if (!PageFlag(move.from) || !page) return true;
    OpenOnly(move.to);
    // The button to select lies in the space being entered: menuSpace on the way back, the page
    // itself on the way in.
    SelectButton(move.to == Page::Main ? menuSpace : page, move.selected);
    RestartCounters();
    if (move.rest) ShowLook(move.rest, false);
    if (move.to == Page::Main) {
      ClosePage(page);
    } else {
      OpenPage(page);
      if (move.to == Page::Options) OptionsPage::SetMarks(*this);
    }
    return true;
  }
  return false;
}

void PauseButton::OnButtonClick(OnButtonClickEvent* event) {
  if (!TakesClick(event->object, pageFrames)) return;
  const std::string& name = owner->name;
  GameEditor* editor = GameEditor::Get();
  if (name == "ResumeButton") {
    if (mainPageOpen) Resume();
  } else if (name == "YesButtonRestart" || name == "YesButton") {
    // A yes button counts only while its own confirm page is open, since what follows throws away
    // the run.
    if (!PageFlag(name == "YesButton" ? Page::Quit : Page::Restart)) return;
    OpenOnly(Page::Main);
    ButtonManager::Get()->currentButton = ownButton;
    RestartCounters();
    if (name == "YesButton") editor->paused = false;
    // Both answers drop the progress before asking for the level, so neither a restart nor a later
    // new game carries it over.
    ResetProgression();
    editor->RequestLevelChange(name == "YesButton" ? kMainMenuLevel : kFirstForgeLevel);
  } else if (!ChangePage(name) && optionsPageOpen && OptionsPage::Click(*this, name, resolutions, resolutionIndex) &&
             name != "ApplyButton") {
    // Reached for option widgets other than ApplyButton. The restart makes the next clicks wait
    // again, as after a page change; a name ChangePage knows does not get here, having restarted
    // the counters itself if the page changed.
    ButtonManager::Get()->currentButton = ownButton;
    RestartCounters();
  }
}

}  // namespace ZEK
