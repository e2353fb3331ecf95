/*
 * Drives the main menu: clicks open and leave pages through two tables, change options, close the
 * game, or start a fade that ends in a level change. The instance holding the selection also runs
 * Update, which handles leaving a page by gamepad, scrolls the credits, advances the fade and
 * moves the selection. The counters are static, so a page change made by one instance also delays
 * the clicks of the others. OnLevelStart has to find the pages and buttons first.
 */
#include "Game/UI/TestButton.h"

#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/OptionsPage.h"

namespace ZEK {

int TestButton::navCounter = 0;
int TestButton::pageFrames = 0;
bool TestButton::navArmed = false;
int TestButton::resolutionIndex = 0;

void TestButton::RestartCounters() {
  navCounter = 0;
  pageFrames = 0;
}

namespace {

// Indexes into pageTitles, so the order must match the titles array in LinkPages.
enum PageTitle { kControlsTitle, kOptionsTitle, kQuitTitle };

// Beside CommonLooks.
constexpr WidgetLook kLooks[] = {
    {"PlayButton", "PLAY_button_Default.png", "PLAY_button_Active.png"},
    {"TutorialButton", "PLAY TUTORIAL_button_Default.png", "PLAY TUTORIAL_button_Active.png"},
    {"CreditsButton", "CREDITS_button_Default.png", "CREDITS_button_Active.png"},
    {"ExitButton", "QUIT_button_Default.png", "QUIT_button_Active.png"},
};

// The six main-page rows form a ring from PlayButton to ExitButton and round again. The last two,
// which name their page, run between NoButton and YesButton without wrapping.
constexpr NavRow kMoves[] = {
    {"PlayButton", "TutorialButton", "ExitButton", nullptr, nullptr},
    {"TutorialButton", "ControlsButton", "PlayButton", nullptr, nullptr},
    {"ControlsButton", "OptionsButton", "TutorialButton", nullptr, nullptr},
    {"OptionsButton", "CreditsButton", "ControlsButton", nullptr, nullptr},
    {"CreditsButton", "ExitButton", "OptionsButton", nullptr, nullptr},
    {"ExitButton", "PlayButton", "CreditsButton", nullptr, nullptr},
    {"NoButton", nullptr, nullptr, "YesButton", nullptr, "QuitMenu"},
    {"YesButton", nullptr, nullptr, nullptr, "NoButton", "QuitMenu"},
};

// A click that opens a page: the page, the button selected on it.
struct PageOpening {
  const char* button;
  const char* page;
  const char* selected;
};
constexpr PageOpening kOpenings[] = {
    {"ExitButton", "QuitMenu", "NoButton"},
    {"ControlsButton", "ControlsMenu", "BackButtonControlsMenu"},
    {"CreditsButton", "CreditsMenu", "DummyButton"},
    {"OptionsButton", "OptionsMenu", "FullscreenCheckbox"},
};

// A click that goes back to the main page, and the main-page button it selects.
struct PageReturn {
  const char* button;
  const char* selected;
};
// The credits page has no entry, because CreditsStep does its return.
constexpr PageReturn kReturns[] = {
    {"BackButtonControlsMenu", "ControlsButton"},
    {"NoButton", "ExitButton"},
    {"BackButtonOptionsMenu", "OptionsButton"},
};

// A level that is neither listed nor "MainMenu" gives null, so menuSpace is then empty.
Space* MainPageOf(const std::string& level) {
  for (const char* play : {"Gen2", "Gen3", "Forge", "Boss", "FirstForge"})
    if (level == play) return FindMenuSpace("Pause");
  return level == "MainMenu" ? Scene::Get()->FirstSpace() : nullptr;
}

}  // namespace

std::span<const WidgetLook> TestButton::OwnLooks() const { return kLooks; }

// The size lists must be filled before StartResolutionIndex searches them, and menuSpace set
// before LinkButtons uses it. The fade timer is loaded here but does not run until a click sets
// fadeActive.
void TestButton::OnLevelStart() {
  wideResolutions = OptionsPage::WideResolutions();
  narrowResolutions = OptionsPage::NarrowResolutions();
  LinkOwnButton("PlayButton");
  StartResolutionIndex();
  menuSpace = MainPageOf(GameEditor::Get()->GetCurrentLevelName());
  loadingScreen = ObjectHandle(FindMenuObject(FindMenuSpace("Loading Screen"), "Loading Screen"));
  fadeTimer = fadeInTime;
  LinkPages();
  LinkButtons();
}

void TestButton::StartResolutionIndex() {
  // A minimised window (height 0) has no shape: take the wide list.
  const bool narrow = clientHeight > 0.0f && clientWidth / clientHeight < 1.7f;
  const std::vector<Vector2>& sizes = narrow ? narrowResolutions : wideResolutions;
  for (std::size_t i = 0; i < sizes.size(); ++i)
    if (sizes[i].x == clientWidth) {
      resolutionIndex = static_cast<int>(i);
      return;
    }
}

void TestButton::LinkPages() {
  const char* pages[3] = {"ControlsMenu", "OptionsMenu", "QuitMenu"};
  const char* titles[3] = {"ControlsTitle", "OptionsTitle", "QuitTitle"};
  for (int i = 0; i < 3; ++i) {
    Space* page = FindMenuSpace(pages[i]);
    SwitchSpace(page, false);
    pageTitles[i] = ObjectHandle(FindMenuObject(page, titles[i]));
  }
  Space* creditsPage = FindMenuSpace("CreditsMenu");
  SwitchSpace(creditsPage, false);
  GameObject* creditsObject = FindMenuObject(creditsPage, "Credits");
  credits = ObjectHandle(creditsObject);
  auto* transform = creditsObject ? creditsObject->GetComponent<TransformComp>() : nullptr;
  // Remembered so that CreditsStep can put the text back where the level placed it.
  if (transform) creditsStart = {transform->world.position.x, transform->world.position.y};
}

void TestButton::LinkButtons() {
  for (const char* name :
       {"PlayButton", "TutorialButton", "ControlsButton", "OptionsButton", "CreditsButton", "ExitButton"})
    LinkWidget(menuSpace, name, kButtonGrowth);
  LinkWidget(FindMenuSpace("ControlsMenu"), "BackButtonControlsMenu", kButtonGrowth);
  LinkOptionsPage(FindMenuSpace("OptionsMenu"));
  Space* quitPage = FindMenuSpace("QuitMenu");
  LinkWidget(quitPage, "NoButton", kButtonGrowth);
  LinkWidget(quitPage, "YesButton", kButtonGrowth);
}

void TestButton::Update() {
  // The steps below use shared counters and a shared menu, so a single instance may run them;
  // otherwise the counters would advance several times a frame.
  if (!active || !HoldsSelection()) return;
  ControlsPageStep();
  if (FindMenuSpace("OptionsMenu") && IsShown(pageTitles[kOptionsTitle]) && PadPressed(1)) BackToMain("OptionsButton");
  if (FindMenuSpace("QuitMenu") && IsShown(pageTitles[kQuitTitle]) && PadPressed(1)) BackToMain("ExitButton");
  CreditsStep();
  FadeStep();
  static const std::vector<NavRow> kAllMoves = WithOptionsMoves(kMoves);
  NavigateMenu(navCounter, navArmed, owner->name, kAllMoves, menuSpace);
  ++navCounter;
  if (pageFrames < kSettledFrames) ++pageFrames;
}

void TestButton::ControlsPageStep() {
  if (ShowControlsPicture(pageTitles[kControlsTitle]) && PadPressed(1)) BackToMain("ControlsButton");
}

// Moves the text through its body's velocity and reads the position to see when the end is
// reached. Without a transform there is no end to reach, and the page is left by pad button 1 or
// key 27 alone.
void TestButton::CreditsStep() {
  if (!FindMenuSpace("CreditsMenu") || !IsShown(credits)) return;
  GameObject* object = credits.Get();
  auto* body = object->GetComponent<RigidBody>();
  auto* transform = object->GetComponent<TransformComp>();
  const Input* input = Input::Get();
  // Any nonzero state counts, so the fast speed lasts as long as the button or the space key is
  // down.
  const float speed = input->joyButtons[0] != 0 || input->keys[' '] != 0 ? kCreditsFast : kCreditsSlow;
  if (body) body->velocity = {0.0f, speed};
  const bool atEnd = transform && transform->world.position.y >= kCreditsEnd;
  if (!PadPressed(1) && input->keys[27] != 2 && !atEnd) return;
  BackToMain("CreditsButton");
  // Without the reset the next visit would begin at the end of the text, and the body would keep
  // the speed it was last given.
  if (transform) transform->SetPosition({creditsStart.x, creditsStart.y, 0.0f});
  if (body) body->velocity = {0.0f, 0.0f};
}

// Counts down and turns the quad from clear to black. With a fadeInTime of 2 seconds and 0.5 left,
// alpha is 1 - 0.5 / 2 = 0.75. A time of zero skips the division, gives alpha 1 and asks for the
// level in the first step.
void TestButton::FadeStep() {
  if (!fadeActive) return;
  fadeTimer -= static_cast<float>(FRC::Get()->frameTime);
  fadeAlpha = fadeInTime > 0.0f ? 1.0f - fadeTimer / fadeInTime : 1.0f;
  if (auto* quad = loadingScreen.Component<Renderable>()) {
    quad->tint[0] = quad->tint[1] = quad->tint[2] = 0.0f;
    quad->tint[3] = fadeAlpha;
  }
  if (fadeTimer > 0.0f) return;
  fadeActive = false;  // one request is enough: the level changes at the next update
  ResetProgression();
  // The owner's name picks the level, so the fade has to run on the instance that was clicked.
  if (owner->name == "PlayButton") GameEditor::Get()->RequestLevelChange(kFirstForgeLevel);
  if (owner->name == "TutorialButton") GameEditor::Get()->RequestLevelChange("data/Levels/FirstRoom.json");
}

// The common way back for the gamepad, the end of the credits and the back buttons, so the
// counters restart on each of these routes.
void TestButton::BackToMain(const char* button) {
  SelectButton(menuSpace, button);
  RestartCounters();
  ShowLook(button, false);
  ShowOnlyPage(FindMenuSpace("Main"));
}

// True means that the name is a page button, even when its page is missing, and keeps it from the
// options code. Openings are searched before returns: NoButton is not found in the first table,
// matches in the second and goes back with ExitButton selected.
bool TestButton::ChangePage(const std::string& name) {
  for (const PageOpening& opening : kOpenings) {
    if (name != opening.button) continue;
    Space* page = FindMenuSpace(opening.page);
    // Without its page the button leads nowhere: the menu stays as it is.
    if (!page) return true;
    SelectButton(page, opening.selected);
    RestartCounters();
    ShowOnlyPage(page);
    if (name == "OptionsButton") OptionsPage::SetMarks(*this);
    return true;
  }
  for (const PageReturn& back : kReturns) {
    if (name != back.button) continue;
    BackToMain(back.selected);
    return true;
  }
  return false;
}

void TestButton::OnButtonClick(OnButtonClickEvent* event) {
  if (!TakesClick(event->object, pageFrames)) return;
  const std::string& name = owner->name;
  if (name == "PlayButton" || name == "TutorialButton") {
    fadeActive = true;
    // Update goes on only for the instance holding the selection. If the clicked button were not
    // current, its FadeStep would not run and the level would not change. The timer is not
    // reloaded here, so a second click does not lengthen a running fade.
    ButtonManager::Get()->currentButton = ownButton;
    RestartCounters();
    // A page visited before hid the fade quad's space with the rest: show it, or the fade is unseen.
    if (Space* loading = FindMenuSpace("Loading Screen")) loading->SetVisible(true);
  } else if (name == "YesButton") {
    Window::Get()->running = false;
  } else if (!ChangePage(name) && OptionsPage::Click(*this, name, wideResolutions, resolutionIndex) &&
             name != "ApplyButton") {
    // The index always refers to the wide list here, even if the start value was found in the
    // narrow one. ApplyButton is left out, so it neither takes the selection nor restarts the
    // counters at this point.
    ButtonManager::Get()->currentButton = ownButton;
    RestartCounters();
  }
}

}  // namespace ZEK
