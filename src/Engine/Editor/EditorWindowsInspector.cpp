// The "Inspector" window: name, tag and component panels of the selection,
// and the "Component Selector" window.
#include <imgui.h>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Editor/ComponentSelector.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/Space.h"

namespace ZEK {

namespace {

// Shows the selected object for editing and offers components to add to it. Each frame
// DrawInspector brings the edit copies in WindowState into line with the selection, then draws the
// name, tag and component rows, which write to the object when the user edits. SyncEdits must run
// before the rows, since they read those copies. Deleting the object in the middle of the frame is
// allowed for: the selection is read again before anything more is drawn from it.
constexpr ImGuiWindowFlags kPanel =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus;
// Counts the terminator, so 79 bytes can be typed; InputString enlarges the buffer for a text that
// is already longer.
constexpr std::size_t kFieldBytes = 80;

// The edit copies follow the selection; an edit is written back, a mere selection never.
void SyncEdits(GameObject* selection) {
  EditorWindowState& state = WindowState();
  // While the selection stays the same the copies are left alone, so text being typed is not
  // overwritten.
  if (state.editedObject == selection) return;
  state.editedObject = selection;
  state.nameEdit = selection->name;
  state.tagEdit = selection->tag;
}

void DrawNameRow(GameEditor& editor, GameObject* selection) {
  EditorWindowState& state = WindowState();
  ImGui::PushItemWidth(150);
  const bool renamed = InputString(" Name", state.nameEdit, kFieldBytes);
  ImGui::PopItemWidth();
  if (renamed && state.nameEdit != selection->name) {
    // RenameObject runs while the object still carries its old name. The assignment after it sets
    // the new name even when there is no space to tell.
    if (Space* space = selection->space ? selection->space : editor.currentSpace)
      space->RenameObject(selection, state.nameEdit.c_str());
    selection->name = state.nameEdit;
  }
}

void DrawTagRow(GameObject* selection) {
  EditorWindowState& state = WindowState();
  ImGui::PushItemWidth(75);
  if (InputString(" Tag", state.tagEdit, kFieldBytes)) selection->tag = state.tagEdit;
  ImGui::PopItemWidth();
  ImGui::SameLine();
  ImGui::TextDisabled("(?)");
  // The item width is already restored here, so leaving early keeps ImGui's stacks balanced.
  if (!ImGui::IsItemHovered()) return;
  ImGui::BeginTooltip();
  ImGui::PushTextWrapPos(ImGui::GetFontSize() * 35.0f);
  ImGui::TextUnformatted("Tags help you identify GameObjects through code.");
  ImGui::PopTextWrapPos();
  ImGui::EndTooltip();
}

void DrawComponentPanels(GameObject* selection) {
  // A copy keeps the loop's bounds fixed if an Inspect call changes the object's component list.
  const std::vector<IComp*> components = selection->components;
  for (std::size_t i = 0; i < components.size(); ++i) {
    // All nodes share the label "##component", so the index is what gives each its own open state,
    // even for two components of one name.
    ImGui::PushID(static_cast<int>(i));
    if (ImGui::TreeNode("##component", "%s", components[i]->name.c_str())) {
      components[i]->Inspect();
      ImGui::TreePop();
    }
    ImGui::PopID();
  }
}

void DrawComponentSelector(GameEditor& editor) {
  EditorWindowState& state = WindowState();
  ImGui::SetNextWindowPos(ImVec2(700, 300), ImGuiCond_Once);
  ImGui::SetNextWindowSize(ImVec2(400, 500), ImGuiCond_Always);
  bool open = true;
  // Begin clears open when the title bar's cross is clicked and returns false while the window's
  // content is hidden; End is due in both cases.
  if (ImGui::Begin("Component Selector", &open, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse)) {
    TestPointerOverWindow(editor);
    for (std::size_t i = 0; i < editor.componentNames.size(); ++i) {
      const int index = static_cast<int>(i);
      // Entries from this index on are set apart by a blank line and green text. The colour is
      // pushed per entry and popped under the same condition below.
      if (index == kFirstGameComponentEntry) ImGui::NewLine();
      if (index >= kFirstGameComponentEntry) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.5f, 0.7f, 0, 1));
      ImGui::PushID(index);
      // A click only marks the entry; the button below does the adding, and passes -1 when nothing
      // is marked.
      if (ImGui::Selectable(editor.componentNames[i].c_str(), index == state.selectedComponentIndex))
        state.selectedComponentIndex = index;
      ImGui::PopID();
      if (index >= kFirstGameComponentEntry) ImGui::PopStyleColor();
    }
    ImGui::NewLine();
    ImGui::NewLine();
    ImGui::NewLine();
    if (ImGui::Button("Add Selected Component")) AddSelectedComponent(editor, state.selectedComponentIndex);
    if (ImGui::Button("Close")) open = false;
  }
  ImGui::End();
  // The cross and the Close button both end here, and dropping the mark makes the next opening
  // start with none.
  if (!open) {
    editor.componentSelectorOpen = false;
    state.selectedComponentIndex = -1;
  }
}

}  // namespace

void EditorUI::DrawInspector() {
  GameEditor& editor = *GameEditor::Get();
  ImGui::SetNextWindowPos(ImVec2(1500, 20), ImGuiCond_Once);
  ImGui::SetNextWindowSize(ImVec2(350, 1040), ImGuiCond_Always);
  ImGui::Begin("Inspector", nullptr, kPanel);
  TestPointerOverWindow(editor);
  if (GameObject* selection = editor.selection) {
    SyncEdits(selection);
    DrawNameRow(editor, selection);
    ImGui::SameLine(0.0f, 40.0f);
    ImGui::PushStyleColor(ImGuiCol_Button, ImVec4(1, 0, 0, 0.5f));
    const bool remove = ImGui::Button("Delete Object");
    ImGui::PopStyleColor();
    // Runs after PopStyleColor, so the red applies to this button alone. The local selection
    // pointer must not be used after this call.
    if (remove) editor.DeleteSelectedObject();
    if (GameObject* still = editor.selection) {
      ImGui::NewLine();
      DrawTagRow(still);
      ImGui::NewLine();
      DrawComponentPanels(still);
      ImGui::NewLine();
      ImGui::NewLine();
      if (ImGui::Button("Add New Component")) editor.componentSelectorOpen = true;
      ImGui::SameLine();
      if (ImGui::Button("Save archetype")) SaveSelectionAsArchetype(editor);
      // The selection is tested once more because the panels and buttons above run code that may
      // change it.
      if (editor.componentSelectorOpen && editor.selection) DrawComponentSelector(editor);
      // Blank lines leave room to scroll the last buttons up from the window's lower edge.
      for (int i = 0; i < 9; ++i) ImGui::NewLine();
    }
  }
  ImGui::End();
}

}  // namespace ZEK
