/*
 * Builds the menu pages that the tests drive, and turns test steps such as a click on a named
 * button into cursor input plus one frame. SetUp brings the window, the volumes and the menu
 * classes' static counters to fixed values, so frame counts come out the same in each test. The
 * page builders rest on a few helpers that make a camera, a sprite, a text or a button and start
 * it. The reading helpers look objects up by space and name and report their picture, size,
 * visibility or text. A page's objects must be added after its camera, because whether a page is
 * shown is judged by its last object.
 */
#include "MenuFixture.h"

#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/MenuPages.h"
#include "Game/UI/OptionsPage.h"
#include "Game/UI/PauseButton.h"
#include "Game/UI/TestButton.h"

namespace MenuTest {

bool MenuFixture::swapGranted = true;
std::vector<int> MenuFixture::swapRequests;

namespace {

// Takes the place of the real swap-interval call. It is a free function without access to a
// fixture object, which is why the answer and the log are public statics.
bool RecordSwap(int interval) {
  MenuFixture::swapRequests.push_back(interval);
  return MenuFixture::swapGranted;
}

// These statics outlive a test, and a counter left over from the one before would shift the frame
// in which clicks and moves begin to count. mainPageOpen is written after OpenOnly so that false
// is its final value whatever that call did.
void ResetMenuStatics() {
  ZEK::TestButton::navCounter = ZEK::TestButton::pageFrames = ZEK::TestButton::resolutionIndex = 0;
  ZEK::TestButton::navArmed = false;
  ZEK::PauseButton::navCounter = ZEK::PauseButton::pageFrames = ZEK::PauseButton::resolutionIndex = 0;
  ZEK::PauseButton::navArmed = false;
  ZEK::PauseButton::OpenOnly(ZEK::PauseButton::Page::Main);
  ZEK::PauseButton::mainPageOpen = false;
}

}  // namespace

std::vector<std::string> ButtonEventLog::Take() {
  std::vector<std::string> taken;
  // Swapping with an empty vector hands over the events and empties the log in one step, so a
  // second call straight after returns nothing.
  taken.swap(events);
  return taken;
}

void ButtonEventLog::Record(const char* kind, const ZEK::GameObject* object) {
  // An event without an object is still logged, as "click ?" for instance, so it is not lost from
  // the order.
  events.push_back(std::string(kind) + " " + (object ? object->name : std::string("?")));
}

// The base fixture goes first because the engine objects fetched after it are used without a null
// check. Setting running again matters after a test that has ended the program through the Yes
// button. The recorder is installed last, onto an already empty list.
void MenuFixture::SetUp() {
  GameFixture::SetUp();
  ZEK::Window* window = ZEK::Window::Get();
  window->clientWidth = window->windowedWidth = 1920;
  window->clientHeight = window->windowedHeight = 1080;
  window->fullscreen = true;
  window->running = true;
  ZEK::Graphics::Get()->vsync = false;
  ZEK::AudioManager::Get()->SetMusicVolume(0.5f);
  ZEK::AudioManager::Get()->SetEffectsVolume(0.5f);
  ResetMenuStatics();
  swapGranted = true;
  swapRequests.clear();
  ZEK::OptionsPage::SetSwapIntervalSetter(RecordSwap);
}

void MenuFixture::TearDown() {
  // The setter is taken out before the base fixture ends, so that later tests in the same process
  // do not write into this one's log.
  ZEK::OptionsPage::SetSwapIntervalSetter(nullptr);
  GameFixture::TearDown();
}

ZEK::Space* MenuFixture::AddPage(const char* name) {
  // "Main" already exists in the game fixture and is reused; any other name makes a new space.
  ZEK::Space* space = std::string(name) == "Main" ? Main() : AddSpace(name);
  AddCamera(space);
  return space;
}

// The view rectangle has the same size as the viewport, so one world unit is one pixel and button
// positions can serve as cursor positions. The matrices are updated after those sizes are set and
// before the camera is registered. With clearing off, a page's camera does not wipe out what other
// spaces have drawn.
ZEK::Camera* MenuFixture::AddCamera(ZEK::Space* space) {
  ZEK::GameObject* object = MakeObject(std::string(space->name) + " camera", {0.0f, 0.0f, 20.0f}, {1.0f, 1.0f}, space);
  auto* camera = object->AddComponent<ZEK::Camera>();
  camera->SetName("Camera");
  camera->Start();
  camera->SetViewport(0, 0, 1920, 1080);
  camera->viewrectX = 1920;
  camera->viewrectY = 1080;
  camera->ShouldClearBg = false;
  camera->UpdateMatrices();
  ZEK::Graphics::Get()->AddCamera(camera, space);
  return camera;
}

// The sprite and the started UI_Button are in place before AddButton adds the menu behaviour on
// top, so the behaviour finds a complete button.
ZEK::GameObject* MenuFixture::AddButtonObject(ZEK::Space* space, const std::string& name, ZEK::Vector2 at,
                                              ZEK::Vector2 size, const std::string& image) {
  ZEK::GameObject* object = AddSprite(space, name, image, at, size);
  auto* button = object->AddComponent<ZEK::UI_Button>();
  button->SetName("UIButton");
  button->Initialize();
  button->Start();
  return object;
}

ZEK::GameObject* MenuFixture::AddSprite(ZEK::Space* space, const std::string& name, const std::string& image,
                                        ZEK::Vector2 at, ZEK::Vector2 size) {
  // Every sprite lies at z 1, in front of the origin and below the cameras at z 20. The texture
  // name is given before Start is called.
  ZEK::GameObject* object = MakeObject(name, {at.x, at.y, 1.0f}, size, space);
  auto* sprite = object->AddComponent<ZEK::Renderable>();
  sprite->SetName("Renderable");
  sprite->SetTextureName(ZEK::kMenuImageFolder + image);
  sprite->Start();
  return object;
}

ZEK::TextRenderable* MenuFixture::AddText(ZEK::Space* space, const std::string& name) {
  ZEK::GameObject* object = MakeObject(name, {}, {1.0f, 1.0f}, space);
  auto* text = Add<ZEK::TextRenderable>(object);
  text->SetName("TextRenderable");
  return text;
}

ButtonEventLog* MenuFixture::AddLog() { return Add<ButtonEventLog>(MakeObject("Event log")); }

void MenuFixture::BuildMainMenu() {
  SetLevel("MainMenu");
  ZEK::Space* main = AddPage("Main");
  BuildColumn<ZEK::TestButton>(
      main, {"PlayButton", "TutorialButton", "ControlsButton", "OptionsButton", "CreditsButton", "ExitButton"});
  ZEK::Space* controls = AddPage("ControlsMenu");
  AddSprite(controls, "ControlsTitle", "Title_Controls.png", {0, 420}, {1400, 200});
  AddSprite(controls, "ControlsImageKeyboard", "keyboard_controlls_tutorial.png", {0, 0}, {1280, 720});
  AddSprite(controls, "ControlsImageGamePad", "controller_controlls_tutorial.png", {0, 0}, {1280, 720});
  AddButton<ZEK::TestButton>(controls, "BackButtonControlsMenu", {0, -440}, {420, 100}, "BACK_button_Default.png");
  BuildOptionsPage<ZEK::TestButton>(AddPage("OptionsMenu"));
  BuildQuestion<ZEK::TestButton>(AddPage("QuitMenu"), "QuitTitle", "NoButton", "YesButton");
  ZEK::Space* credits = AddPage("CreditsMenu");
  ZEK::GameObject* card = AddSprite(credits, "Credits", "CreditsCard.png", {0, -500}, {1200, 900});
  AddBody(card)->drag = 1.0f;
  // The view reaches 960 units to each side and 540 up and down, so a button at (5000, 5000) can
  // be selected but never hit by the cursor.
  AddButton<ZEK::TestButton>(credits, "DummyButton", {5000, 5000}, {1, 1});
  // The quad covers the whole view and starts with alpha 0; Play and Tutorial raise that value
  // during their fade.
  AddSprite(AddPage("Loading Screen"), "Loading Screen", "Default.png", {0, 0}, {1920, 1080})
      ->GetComponent<ZEK::Renderable>()
      ->tint[3] = 0.0f;
}

void MenuFixture::BuildPauseMenu() {
  SetLevel("FirstForge");
  AddPage("Main");
  MakePlayer({.skeleton = "", .weapons = false});
  ZEK::Space* pause = AddPage("Pause");
  BuildColumn<ZEK::PauseButton>(pause,
                                {"ResumeButton", "RestartButton", "ControlsButton", "OptionsButton", "ExitButton"});
  ZEK::Space* controls = AddPage("ControlsMenu");
  AddSprite(controls, "ControlsTitle", "Title_Controls.png", {0, 420}, {1400, 200});
  AddSprite(controls, "ControlsImageKeyboard", "keyboard_controlls_tutorial.png", {0, 0}, {1280, 720});
  AddSprite(controls, "ControlsImageGamePad", "controller_controlls_tutorial.png", {0, 0}, {1280, 720});
  AddButton<ZEK::PauseButton>(controls, "BackButtonControlsMenu", {0, -440}, {420, 100}, "BACK_button_Default.png");
  BuildOptionsPage<ZEK::PauseButton>(AddPage("OptionsMenu"));
  BuildQuestion<ZEK::PauseButton>(AddPage("QuitMenu"), "QuitTitle", "NoButton", "YesButton");
  // The restart question has its own button names because the behaviours tell their buttons apart
  // by name, and the quit question already uses NoButton and YesButton.
  BuildQuestion<ZEK::PauseButton>(AddPage("RestartMenu"), "RestartTitle", "NoButtonRestart", "YesButtonRestart");
}

// Returns 0 when a request is already pending, and limit when none came, so a test should pass a
// limit well above the number it expects.
int MenuFixture::FramesUntilRequest(int limit) {
  int frames = 0;
  while (!ZEK::GameEditor::Get()->changePending && frames < limit) {
    RunFrames(1);
    ++frames;
  }
  return frames;
}

// The object must exist and have a transform, since neither lookup is checked. Its position is
// read at the moment of the click, so moving objects work as well.
void MenuFixture::ClickOn(ZEK::Space* space, const char* name) {
  const ZEK::Vector2 at = space->FindObject(name)->GetComponent<ZEK::TransformComp>()->world.position;
  ClickAt(at.x, at.y);
}

void MenuFixture::HoverOn(ZEK::Space* space, const char* name) {
  const ZEK::Vector2 at = space->FindObject(name)->GetComponent<ZEK::TransformComp>()->world.position;
  HoverAt(at.x, at.y);
}

void MenuFixture::HoverAt(float x, float y) {
  MoveCursor(x, y);
  RunFrames(1);
}

void MenuFixture::ClickAt(float x, float y) {
  // The cursor is moved and the button pressed before the frame runs, so that one frame sees both.
  MoveCursor(x, y);
  Click();
  RunFrames(1);
}

std::string MenuFixture::ImageOf(const ZEK::GameObject* object) {
  const auto* sprite = object ? object->GetComponent<ZEK::Renderable>() : nullptr;
  if (!sprite) return "";
  const std::string folder = ZEK::kMenuImageFolder, name = sprite->GetTextureName();
  // Searching backwards from position 0 matches the folder at the very start of the name or not at
  // all. A texture from elsewhere keeps its full name, which makes it stand out in a failed
  // comparison.
  return name.rfind(folder, 0) == 0 ? name.substr(folder.size()) : name;
}

std::string MenuFixture::ImageOf(ZEK::Space* space, const char* name) { return ImageOf(space->FindObject(name)); }

ZEK::Vector2 MenuFixture::SizeOf(ZEK::Space* space, const char* name) {
  return space->FindObject(name)->GetComponent<ZEK::TransformComp>()->world.scale;
}

bool MenuFixture::Shown(ZEK::Space* space, const char* name) {
  const ZEK::GameObject* object = space->FindObject(name);
  const auto* sprite = object ? object->GetComponent<ZEK::Renderable>() : nullptr;
  // Text objects have no plain Renderable in these pages, so their text component is tried next.
  // The options page needs this, because its last object is the VSyncNotice text.
  if (!sprite && object) sprite = object->GetComponent<ZEK::TextRenderable>();
  return sprite && sprite->Visible;
}

// A page counts as shown when its space is enabled and its last child is visible. AddPage puts a
// camera in first, so the list is not empty, and a page holding nothing else reports false because
// the camera has no sprite.
bool MenuFixture::PageShown(const char* page) {
  ZEK::Space* space = ZEK::Scene::Get()->FindSpace(page);
  return space && space->enabled && Shown(space, space->children.back()->name.c_str());
}

// The result keeps the order of the given list, so tests can compare it directly with a vector of
// names.
std::vector<std::string> MenuFixture::ShownPages(std::initializer_list<const char*> pages) {
  std::vector<std::string> shown;
  for (const char* page : pages)
    if (PageShown(page)) shown.push_back(page);
  return shown;
}

std::string MenuFixture::TextOf(ZEK::Space* space, const char* name) {
  return space->FindObject(name)->GetComponent<ZEK::TextRenderable>()->GetText();
}

std::string MenuFixture::Selected() {
  const ZEK::UI_Button* current = ZEK::ButtonManager::Get()->currentButton;
  return current && current->owner ? current->owner->name : "";
}

ZEK::UI_Button* MenuFixture::ButtonOf(ZEK::Space* space, const char* name) {
  return space->FindObject(name)->GetComponent<ZEK::UI_Button>();
}

}  // namespace MenuTest
