// The main menu level "MainMenu": the main page with the six buttons, the
// controls, options, quit and credits pages, and the fade quad of "Loading
// Screen" over them all; its resource list beside it.
#include <filesystem>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/TestButton.h"
#include "Game/UI/UI_Button.h"
#include "GameContent.h"
#include "MenuBuilders.h"
#include "MenuContent.h"

namespace {

using namespace GameContent::Menus;
using ZEK::GameObject;
using ZEK::Space;

constexpr Controller kMain = Controller::MainMenu;

void FillMainPage(Space* main) {
  Tools::Level::AddGameCamera(main);
  AddBackground(main);
  AddPicture(main, "Title", "Title_MainMenu.png", 0, 380, 1, 1400, 200);
  const char* buttons[6][2] = {{"PlayButton", "PLAY_button_"},         {"TutorialButton", "PLAY TUTORIAL_button_"},
                               {"ControlsButton", "CONTROLS_button_"}, {"OptionsButton", "OPTIONS_button_"},
                               {"CreditsButton", "CREDITS_button_"},   {"ExitButton", "QUIT_button_"}};
  float y = 180.0f;
  for (const auto& [name, image] : buttons) {
    AddButton(main, name, image, 0, y, kMain);
    y -= 120.0f;
  }
  AddMenuMusic(main);
}

// The card rises from below the screen on its body and ends above it; the selection waits
// on a button of its own, off the screen.
void FillCreditsPage(Space* page) {
  AddBackground(page);
  // The card rises behind the title and the hint.
  GameObject* card = AddPicture(page, "Credits", "CreditsCard.png", 0, -500, 0.5f, 1200, 900);
  auto* body = card->AddComponent<ZEK::RigidBody>();
  body->SetName("RigidBody");
  body->drag = 1.0f;
  AddPicture(page, "CreditsTitle", "Title_Credits.png", 0, 440, 1, 1050, 150);
  AddCentredText(page, "CreditsHint", "SPACE: FASTER     ESC: BACK", 0, 340, 28, kGold);
  GameObject* dummy = Tools::Level::AddObject(page, "DummyButton", 0, -3000, 0, 1, 1);
  dummy->AddComponent<ZEK::UI_Button>()->SetName("UIButton");
  dummy->AddComponent<ZEK::TestButton>()->SetName("TestButton");
}

void FillLoadingScreen(Space* page) {
  GameObject* quad = AddPicture(page, "Loading Screen", "Default.png", 0, 0, 5, 1920, 1080);
  float* tint = quad->GetComponent<ZEK::Renderable>()->tint;
  tint[0] = tint[1] = tint[2] = tint[3] = 0.0f;
}

bool WriteMainMenu(const std::string& data) {
  ZEK::Scene& scene = *ZEK::Scene::Get();
  FillMainPage(Tools::Level::FreshScene());
  Space* controls = AddPage(scene, "ControlsMenu");
  AddBackground(controls);
  FillControlsPage(controls, kMain);
  Space* options = AddPage(scene, "OptionsMenu");
  AddBackground(options);
  FillOptionsPage(options, kMain);
  Space* quit = AddPage(scene, "QuitMenu");
  AddBackground(quit);
  FillQuestionPage(quit, "QuitTitle", "QUIT THE GAME?", "NoButton", "YesButton", kMain);
  FillCreditsPage(AddPage(scene, "CreditsMenu"));
  FillLoadingScreen(AddPage(scene, "Loading Screen"));

  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = Tools::Level::WriteScene(data + "/Levels/MainMenu.json");
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_MainMenu.json",
                                       GameContent::MenuResources(scene)) &&
       ok;
  scene.Reset();
  return ok;
}

}  // namespace

GAME_CONTENT_STEP("MainMenu", WriteMainMenu);
