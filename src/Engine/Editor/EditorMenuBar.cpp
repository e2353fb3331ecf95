// The editor's main menu bar: levels, assets, spaces, collider outlines, play.
#include <imgui.h>

#include "Engine/Core/Diagnostics.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/CollisionSystem.h"

namespace ZEK {

namespace {

constexpr int kVkF5 = 116;

void DrawLevelCreation(GameEditor& editor) {
  InputString("Level name", editor.ui.newLevelName, 30);
  ImGui::NewLine();
  if (ImGui::Button("Create new level")) CreateNewLevel(editor);
}

// The chosen entry, or empty; chosen entries load after the menu is closed.
std::string DrawLevelList(GameEditor& editor) {
  // The filter lives in the shared window state, so its text survives from frame to frame.
  ImGuiTextFilter& filter = WindowState().levelFilter;
  filter.Draw("Filter (inc,-exc)");
  std::string chosen;
  for (std::size_t i = 0; i < editor.levelList.size(); ++i) {
    const std::string& entry = editor.levelList[i];
    if (!filter.PassFilter(entry.c_str())) continue;
    const bool current = entry == editor.levelPath;
    if (current) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(1, 0, 0, 1));
    // Only the file name is shown, so two entries in different folders can have the same label;
    // the index keeps their ImGui ids apart.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::Selectable(FilePath(entry.c_str()).name.c_str())) chosen = entry;
    ImGui::PopID();
    if (current) ImGui::PopStyleColor();
  }
  return chosen;
}

void SaveFromMenu(GameEditor& editor) {
  if (editor.SaveLevel(editor.levelPath))
    editor.ui.consoleMessages.push_back("Project saved (*^-^*)");
  else
    editor.ui.consoleMessages.push_back("Level " + editor.levelPath + " could not be saved");
}

// Returns the level entry chosen in "Load Level", or empty.
std::string DrawFileMenu(GameEditor& editor) {
  std::string chosen;
  // ImGui wants EndMenu only after a BeginMenu that returned true, hence the early return here and
  // the EndMenu calls inside the branches.
  if (!ImGui::BeginMenu("File")) return chosen;
  if (ImGui::BeginMenu("Create new level")) {
    DrawLevelCreation(editor);
    ImGui::EndMenu();
  }
  if (ImGui::BeginMenu("Load Level")) {
    chosen = DrawLevelList(editor);
    ImGui::EndMenu();
  }
  if (ImGui::MenuItem("Save Level")) SaveFromMenu(editor);
  ImGui::EndMenu();
  return chosen;
}

}  // namespace

// During play the bar is skipped, and with it the F5 test, while the two space windows are still
// drawn if open.
void EditorUI::DrawMenuBar() {
  GameEditor& editor = *GameEditor::Get();
  if (!editor.playing && ImGui::BeginMainMenuBar()) {
    const std::string chosen = DrawFileMenu(editor);
    const bool loadAsset = ImGui::Button("Load Asset");
    if (ImGui::BeginMenu("Space")) {
      if (ImGui::MenuItem("Create Space")) spaceCreationOpen = true;
      if (ImGui::MenuItem("Space List")) spaceListOpen = true;
      ImGui::EndMenu();
    }
    ImGui::Checkbox("Gizmos", &editor.gizmos);
    // Copied in each frame the bar is drawn, so the collision system follows the checkbox.
    CollisionSystem::Get()->debugDraw = editor.gizmos;
    // Puts the button at half the client width: 640 for a window 1280 wide.
    ImGui::SameLine(static_cast<float>(Window::Get()->clientWidth) * 0.5f);
    // The button stands first because || stops at the first true operand; with the key first, a
    // press of F5 would leave the button undrawn that frame.
    const bool play = ImGui::Button("PLAY") || Input::Get()->keys[kVkF5] == 2;
    TestPointerOverWindow(editor);
    ImGui::EndMainMenuBar();
    // The actions run outside the bar: they block (dialog) or replace the scene.
    if (!chosen.empty()) LoadLevelForEditing(editor, chosen);
    if (loadAsset) LoadAsset(editor);
    // Runs last, so a level chosen in the same frame is loaded before play starts.
    if (play) StartPlay(editor);
  }
  if (spaceCreationOpen) DrawSpaceCreation();
  if (spaceListOpen) DrawSpaceList();
}

}  // namespace ZEK
