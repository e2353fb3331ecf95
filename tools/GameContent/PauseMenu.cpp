// The pause spaces that every play level takes in, the resource entries of a
// level with menus, and "PauseMenuTest": a small play level with the pause
// spaces for the window tests of the pause menu.
#include <algorithm>
#include <filesystem>
#include <set>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Game/Player/PlayerController.h"
#include "GameContent.h"
#include "MenuBuilders.h"
#include "MenuContent.h"
#include "PlayerContent.h"

namespace GameContent {

namespace {

using namespace Menus;
using ZEK::json;

// The button, controls, options and question builders below all get this one value, so the five
// pages stay with the same controller.
constexpr Controller kPause = Controller::Pause;

void FillPausePage(ZEK::Space* page) {
  AddVeil(page, 0.55f);
  AddPicture(page, "PausePanel", "PausePanel.png", 0, -10, 1, 760, 880);
  AddPicture(page, "PauseTitle", "Title_Pause.png", 0, 350, 2, 700, 100);
  const char* buttons[5][2] = {{"ResumeButton", "RESUME_button_"},
                               {"RestartButton", "RESTART_button_"},
                               {"ControlsButton", "CONTROLS_button_"},
                               {"OptionsButton", "OPTIONS_button_"},
                               {"ExitButton", "QUIT GAME_button_"}};
  // Five steps of 120 put the buttons at 200, 80, -40, -160 and -280, below the title at 350; a
  // sixth row would land at -400.
  float y = 200.0f;
  for (const auto& [name, image] : buttons) {
    AddButton(page, name, image, 0, y, kPause);
    y -= 120.0f;
  }
}

// The length test comes first because the sizes are unsigned: with a key shorter than the tail the
// subtraction would wrap to a huge position.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// The "_Active" twin of a "_Default" picture; the effects title spells its twin its own way.
std::string ActiveTwin(const std::string& key) {
  // Tested before the general rule, which would also match this key and answer
  // "EFFECTS_button_Active.png", in the wrong case.
  if (EndsWith(key, "EFFECTS_button_Default.png")) return Tools::Level::ImageKey("Effects_button_Active.png");
  // Expects a key that ends in "Default.png", as MenuResources checks: "RESUME_button_Default.png"
  // loses those 11 characters and becomes "RESUME_button_Active.png".
  return key.substr(0, key.size() - std::string("Default.png").size()) + "Active.png";
}

bool WritePauseMenuTest(const std::string& data) {
  ZEK::Space* main = Tools::Level::FreshScene();
  Tools::Level::AddGameCamera(main);
  AddPicture(main, "Backdrop", "ForgeBackdrop.png", 0, 0, 0, 1920, 1080);
  PlayerContent::AddPlayer(main, 0, -200);
  AddPauseSpaces(*ZEK::Scene::Get());
  std::error_code ec;
  // Creating the deeper folder also creates "Levels", where the scene file goes.
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = Tools::Level::WriteScene(data + "/Levels/PauseMenuTest.json");
  std::vector<std::string> resources = MenuResources(*ZEK::Scene::Get());
  for (const std::string& key : PlayerContent::PlayerResources()) resources.push_back(key);
  // The write stands left of "&& ok", so the list is still written when the scene file failed.
  // Both files read the live scene, so Reset has to wait until after them.
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_PauseMenuTest.json", resources) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace

void AddPauseSpaces(ZEK::Scene& scene) {
  FillPausePage(AddPage(scene, "Pause"));
  ZEK::Space* controls = AddPage(scene, "ControlsMenu");
  AddVeil(controls, 0.8f);
  FillControlsPage(controls, kPause);
  ZEK::Space* options = AddPage(scene, "OptionsMenu");
  AddVeil(options, 0.88f);
  FillOptionsPage(options, kPause);
  ZEK::Space* quit = AddPage(scene, "QuitMenu");
  AddVeil(quit, 0.55f);
  FillQuestionPage(quit, "QuitTitle", "QUIT TO THE MAIN MENU?", "NoButton", "YesButton", kPause);
  ZEK::Space* restart = AddPage(scene, "RestartMenu");
  AddVeil(restart, 0.55f);
  FillQuestionPage(restart, "RestartTitle", "START A NEW RUN?", "NoButtonRestart", "YesButtonRestart", kPause);
}

std::vector<std::string> MenuResources(const ZEK::Scene& scene) {
  json tree;
  scene.ToJson(tree);
  std::set<std::string> found;
  Tools::Level::CollectResourceKeys(tree, found);
  // Walks a copy, so the loop sees just the keys the scene named while the twins go into the
  // original set.
  for (const std::string& key : std::set<std::string>(found))
    if (EndsWith(key, "_Default.png")) found.insert(ActiveTwin(key));
  const std::vector<std::string>& common = Tools::Level::CommonResources();
  // Removed after the twins are added, so a twin that is itself a common resource drops out too.
  for (const std::string& key : common) found.erase(key);
  return {found.begin(), found.end()};
}

GAME_CONTENT_STEP("PauseMenuTest", WritePauseMenuTest);

}  // namespace GameContent
