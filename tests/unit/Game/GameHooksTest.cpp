// The game plugged into the engine: its creator table in the fixed order, and
// the steps the level manager runs through the installed hooks.
#include <imgui.h>

#include <set>

#include "../Levels/LevelsFixture.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Logic/LogicSystem.h"
#include "Game/GameCreators.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/Intros.h"

namespace LevelsTest {
namespace {

TEST(GameCreators, TheOrderNamesSixtyOneTypesOnceAndTheTableKeepsIt) {
  std::set<std::string> unique(std::begin(ZEK::kCreatorOrder), std::end(ZEK::kCreatorOrder));
  EXPECT_EQ(unique.size(), 61u);

  const std::vector<ZEK::CreatorEntry> table = ZEK::GameCreatorTable();
  std::size_t at = 0;  // the table is the order with the classes not built yet left out
  for (const ZEK::CreatorEntry& entry : table) {
    while (at < 61 && entry.name != ZEK::kCreatorOrder[at]) ++at;
    ASSERT_LT(at, 61u) << entry.name << " is out of the fixed order";
    ASSERT_NE(entry.make, nullptr) << entry.name;
  }
  for (const ZEK::CreatorEntry& engine : ZEK::EngineCreators()) {
    bool found = false;
    for (const ZEK::CreatorEntry& entry : table) found = found || entry.name == engine.name;
    EXPECT_TRUE(found) << engine.name;
  }
}

TEST(GameCreators, TheEditorStartRegistersTheGameClasses) {
  ZEK::Factory::Get()->Register("Intros", nullptr);
  ZEK::RegisterCreators();
  ZEK::IBase* made = ZEK::Factory::Get()->Create("Intros");
  EXPECT_NE(dynamic_cast<ZEK::Intros*>(made), nullptr);
  delete made;
}

// The editor's inspector of every game class, drawn with balanced ImGui stacks.
TEST(GameCreators, EveryGameComponentDrawsItsInspector) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.DisplaySize = ImVec2(1920, 1080);
  io.DeltaTime = 1.0f / 60.0f;
  unsigned char* pixels = nullptr;
  int width = 0, height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  ZEK::GameObject holder;
  for (const ZEK::CreatorEntry& entry : ZEK::GameCreatorTable()) {
    if (ZEK::FindEngineCreator(entry.name)) continue;
    SCOPED_TRACE(entry.name);
    ZEK::ICreator* creator = entry.make();
    ZEK::IBase* made = creator->Create();
    delete creator;
    auto* component = dynamic_cast<ZEK::IComp*>(made);
    if (!component) {  // the weapons are plain objects with no inspector
      delete made;
      continue;
    }
    component->owner = &holder;
    ImGui::NewFrame();
    ImGui::Begin("Inspect");
    component->Inspect();
    ImGui::End();
    ImGui::Render();
    delete component;
  }
  ImGui::DestroyContext(context);
}

TEST_F(Levels, PlayFramesRunTheGenerationTimerAndAChangeClearsTheRooms) {
  const std::string path = WriteLevel("Rooms", LevelJson(SpaceJson("Main", ObjectJson("Crate", "Main"))));
  editor->ChangeLevel(path);
  ZEK::FRC::Get()->frameTime = 0.25;
  editor->Update();  // the list is made ready by the first play frame
  ASSERT_TRUE(GeneratedRoomsReady());
  GeneratedRooms.emplace_back(Space("Main")->FindObject("Crate"));
  GenerationTimer.running = true;
  editor->Update();
  editor->Update();
  EXPECT_FLOAT_EQ(GenerationTimer.elapsed, 0.5f);

  editor->ChangeLevel(path);
  EXPECT_TRUE(GeneratedRooms.empty());
  EXPECT_FALSE(GenerationTimer.running);
  EXPECT_EQ(GenerationTimer.elapsed, 0.0f);
  EXPECT_FALSE(GeneratedRoomsReady());
  ZEK::FRC::Get()->frameTime = 1.0 / 60.0;
}

// Played from the editor after another play (or started twice in one process), a level found
// the rooms of the earlier one still listed and generation already over: its player stood
// active before its rooms were built, and "Boss" counted three rooms and never finished.
TEST_F(Levels, ALevelStartBeginsGenerationAfresh) {
  const std::string path = WriteLevel("Rooms", LevelJson(SpaceJson("Main", ObjectJson("Crate", "Main"))));
  editor->ChangeLevel(path);
  editor->Update();
  GeneratedRooms.emplace_back(Space("Main")->FindObject("Crate"));
  generationPending = false;
  ZEK::LogicSystem::Get()->StartLevel();
  EXPECT_TRUE(GeneratedRooms.empty());
  EXPECT_TRUE(generationPending);
  EXPECT_NE(Space("Main")->FindObject("Crate"), nullptr) << "nothing of the scene is destroyed";
}

TEST_F(Levels, ALevelChangeEmptiesTheButtonList) {
  ZEK::ButtonManager* buttons = ZEK::ButtonManager::Get();
  auto* button = reinterpret_cast<ZEK::UI_Button*>(0x10);  // an identity only; never dereferenced
  buttons->AddButton(button);
  buttons->currentButton = button;
  editor->ChangeLevel(WriteLevel("Menu", LevelJson(SpaceJson("Main", ""))));
  EXPECT_TRUE(buttons->buttons.empty());
  EXPECT_EQ(buttons->currentButton, nullptr);
}

}  // namespace
}  // namespace LevelsTest
