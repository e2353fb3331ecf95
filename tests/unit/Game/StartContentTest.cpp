// The committed start content through the game's own start sequence: the
// intro with its logos, the change to the main menu, and a shutdown that
// writes the level list and the resource list back byte for byte.
#include <cmath>

#include "../Levels/LevelsFixture.h"
#include "Engine/Audio/AudioManager.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorLevel.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Graphics/Model.h"
#include "Engine/Json.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/ResourceManager/ResourceManager.h"

namespace LevelsTest {
namespace {

std::vector<std::string> ObjectNames(const std::vector<ZEK::GameObject*>& objects) {
  std::vector<std::string> names;
  for (const ZEK::GameObject* object : objects) names.push_back(object->name);
  return names;
}

TEST_F(Levels, TheGameStartsInTheIntroReachesTheMenuAndLeavesItsFilesAsTheyWere) {
  const std::string levelList = ReadText(ZEK::GameEditor::kLevelListPath);
  const std::string menuList = ReadText("data/Levels/Main/Load_Level_MainMenu.json");
  ASSERT_FALSE(menuList.empty());
  // What the engine holds when the state starts: nothing but the graphics start-up's shaders.
  ZEK::ResourceManager* resources = ZEK::ResourceManager::Get();
  for (const std::string& path : resources->GetLoadedNames()) resources->Unload(path.c_str());
  for (const char* level : {"Intro", "MainMenu"}) {
    ZEK::json list;
    ASSERT_TRUE(ZEK::LoadJsonFile(ZEK::ResourceManager::LevelListPath(level), list));
    for (const ZEK::json& entry : list["LoadedNames"]) resources->Unload(ZEK::ReadString(entry, "Path").c_str());
  }
  ZEK::Graphics::Get()->RegisterShaderImporters();
  // The menu's music loads only with a mixer to load it into.
  ASSERT_TRUE(ZEK::AudioManager::Get()->Start(ZEK::Audio::Output::None));

  EditorLevel state;
  state.Load();
  editor->levelPath = "data/Levels/Intro.json";
  editor->skipResourceList = false;
  state.Initialize();
  EXPECT_EQ(ZEK::Window::Get()->clientWidth, 1920);
  EXPECT_EQ(ZEK::Window::Get()->clientHeight, 1080);
  EXPECT_EQ(editor->currentSpace, Space("Main"));
  EXPECT_EQ(ObjectNames(editor->objectList),
            (std::vector<std::string>{"camera1", "KQLogo", "FmodLogo", "morlLogo", "Intros"}));
  ASSERT_NE(editor->gameCamera, nullptr);
  EXPECT_EQ(editor->firstCamera, editor->gameCamera);
  EXPECT_EQ(editor->gameCamera->viewrectX, 1920.0f);
  for (ZEK::GameObject* object : editor->objectList) EXPECT_TRUE(object->enabled) << object->name;
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty()) << "a picture the level names is not in its resource list";

  ZEK::LogicSystem::Get()->StartLevel();
  auto* logo = Space("Main")->FindObject("KQLogo")->GetComponent<ZEK::Renderable>();
  EXPECT_EQ(logo->tint[3], 0.0f);
  ZEK::Input::Get()->anyKeyPressed = true;
  ZEK::LogicSystem::Get()->ForEachBehavior([](ZEK::Behavior* behavior) { behavior->Update(); });
  ZEK::Input::Get()->anyKeyPressed = false;
  state.Update();
  EXPECT_EQ(editor->GetCurrentLevelName(), "MainMenu");
  EXPECT_EQ(ObjectNames(editor->objectList),
            (std::vector<std::string>{"camera1", "Background", "Title", "PlayButton", "TutorialButton",
                                      "ControlsButton", "OptionsButton", "CreditsButton", "ExitButton", "MenuMusic"}));
  EXPECT_TRUE(ZEKTest::RecordedBoxes().empty());

  state.Free();
  EXPECT_EQ(ReadText(ZEK::GameEditor::kLevelListPath), levelList);
  EXPECT_EQ(ReadText("data/Levels/Main/Load_Level_MainMenu.json"), menuList);
  ZEK::AudioManager::Get()->StopAll();
  ZEK::AudioManager::Get()->Release();
}

}  // namespace
}  // namespace LevelsTest
