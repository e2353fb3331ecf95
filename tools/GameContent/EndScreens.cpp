// The death and win screens "DeathMenu" and "WinMenu": a title over the menu
// background, restart on the left and quit to the main menu on the right.
#include <filesystem>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Scene/Scene.h"
#include "Game/UI/ExitButton.h"
#include "Game/UI/GoToMainButton.h"
#include "Game/UI/UI_Button.h"
#include "GameContent.h"
#include "MenuBuilders.h"
#include "MenuContent.h"

namespace {

using namespace GameContent::Menus;

template <class Behaviour>
void AddPairButton(ZEK::Space* main, const char* name, const char* image, float x) {
  ZEK::GameObject* object = AddPicture(main, name, std::string(image) + "Default.png", x, -150, 2, 420, 100);
  object->AddComponent<ZEK::UI_Button>()->SetName("UIButton");
  object->AddComponent<Behaviour>()->SetName(name);
}

bool WriteEndScreen(const std::string& data, const std::string& level, const char* title) {
  ZEK::Space* main = Tools::Level::FreshScene();
  Tools::Level::AddGameCamera(main);
  AddBackground(main);
  AddPicture(main, "Title", title, 0, 200, 1, 1400, 200);
  AddPairButton<ZEK::GoToMainButton>(main, "GoToMainButton", "RESTART_button_", -260);
  AddPairButton<ZEK::ExitButton>(main, "ExitButton", "QUIT GAME_button_", 260);
  // On the gamepad neither button is chosen when the screen opens.
  AddCentredText(main, "Hint", "CHOOSE WITH THE D-PAD, CONFIRM WITH A", 0, -330, 30, kGold);
  AddMenuMusic(main);
  std::error_code ec;
  std::filesystem::create_directories(data + "/Levels/Main", ec);
  bool ok = Tools::Level::WriteScene(data + "/Levels/" + level + ".json");
  ok = Tools::Level::WriteResourceList(data + "/Levels/Main/Load_Level_" + level + ".json",
                                       GameContent::MenuResources(*ZEK::Scene::Get())) &&
       ok;
  ok = Tools::Level::WriteLevelList(data + "/Levels/Main/saved_levels.json", {"data/Levels/" + level + ".json"}) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

bool WriteEndScreens(const std::string& data) {
  bool ok = WriteEndScreen(data, "DeathMenu", "Title_Death.png");
  return WriteEndScreen(data, "WinMenu", "Title_Win.png") && ok;
}

}  // namespace

GAME_CONTENT_STEP("EndScreens", WriteEndScreens);
