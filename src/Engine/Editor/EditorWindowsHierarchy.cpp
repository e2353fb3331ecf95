// The "Hierarchy" window: the current space's tree, selection, the camera
// jump on double-click and reparenting by drag and drop.
#include <imgui.h>

#include "Engine/Core/Log.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

// Draws the current space's objects as a tree and turns mouse actions on its rows into editor
// changes. DrawNode recurses through the children and, for each row, runs the mouse, drag source
// and drop target handlers, which all refer to the ImGui item submitted last. A drag carries only
// a child index; the sibling list it belongs to waits in WindowState().dragList until DropTarget
// looks the object up and calls ReparentObject.
constexpr ImGuiWindowFlags kPanel =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoBringToFrontOnFocus;

void HandleNodeMouse(GameEditor& editor, GameObject* child) {
  if (!ImGui::IsItemHovered()) return;
  // The duration is exactly zero only in the frame the button goes down, so holding the button
  // does not select again.
  if (ImGui::GetIO().MouseDownDuration[0] == 0.0f) editor.selection = child;
  if (!ImGui::IsMouseDoubleClicked(0) || !editor.editorCamera) return;
  if (const TransformComp* t = child->GetComponent<TransformComp>())
    editor.editorCamera->SetPosition({t->world.position.x, t->world.position.y, 20.0f});
}

void DragSource(GameObject* parent, GameObject* child, int index) {
  if (!ImGui::BeginDragDropSource(ImGuiDragDropFlags_SourceNoDisableHover)) return;
  ImGui::SetDragDropPayload("Object", &index, sizeof(index));
  const std::string tip = "Make " + child->name + " a child";
  ImGui::TextUnformatted(tip.c_str());
  // The payload's index counts within this parent's children, while the drop may land on a row of
  // another parent, so the list is kept beside it.
  WindowState().dragList = parent->children;
  ImGui::EndDragDropSource();
}

void DropTarget(GameObject* target, int index) {
  if (!ImGui::BeginDragDropTarget()) return;
  const ImGuiPayload* payload = ImGui::AcceptDragDropPayload("Object");
  if (payload && payload->DataSize == static_cast<int>(sizeof(int))) {
    const int from = *static_cast<const int*>(payload->Data);
    std::vector<GameObject*>& dragList = WindowState().dragList;
    LogLine("From index: %d To index%d", from, index);
    // ForgetWindowObjects can empty dragList in the middle of a drag; the index then fails the
    // range check and the drop does nothing.
    if (from >= 0 && static_cast<std::size_t>(from) < dragList.size() && !ReparentObject(dragList[from], target))
      GameEditor::Get()->ui.consoleMessages.push_back(
          "Hierarchy: an object cannot become a child of itself or of its own child");
  }
  ImGui::EndDragDropTarget();
}

void DrawNode(GameEditor& editor, GameObject* parent) {
  // A drop during the loop can change parent->children, so the loop walks a copy.
  const std::vector<GameObject*> children = parent->children;
  for (std::size_t i = 0; i < children.size(); ++i) {
    GameObject* child = children[i];
    const int index = static_cast<int>(i);
    ImGuiTreeNodeFlags flags =
        ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_OpenOnDoubleClick | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (child == editor.selection) flags |= ImGuiTreeNodeFlags_Selected;
    // The row's position is its ImGui ID, so equal names do not clash. An open node adds its own
    // ID scope, which keeps index 0 under two parents distinct.
    const bool open =
        ImGui::TreeNodeEx(reinterpret_cast<void*>(static_cast<std::intptr_t>(index)), flags, "%s", child->name.c_str());
    HandleNodeMouse(editor, child);
    DragSource(parent, child, index);
    DropTarget(child, index);
    if (open) {
      DrawNode(editor, child);
      // TreePop belongs only to a node that returned open; an extra one would unbalance ImGui's ID
      // stack.
      ImGui::TreePop();
    }
  }
}

}  // namespace

void EditorUI::DrawHierarchy() {
  GameEditor& editor = *GameEditor::Get();
  ImGui::SetNextWindowPos(ImVec2(0, 22), ImGuiCond_Always);
  ImGui::SetNextWindowSize(ImVec2(350, 990), ImGuiCond_Always);
  ImGui::Begin("Hierarchy", nullptr, kPanel);
  TestPointerOverWindow(editor);
  const std::string title = "Current Space: " + (editor.currentSpace ? editor.currentSpace->name : std::string());
  ImGui::TextUnformatted(title.c_str());
  ImGui::NewLine();
  // Returns to the line just begun and moves 320 pixels right, which puts the button near the edge
  // of the 350-pixel window.
  ImGui::SameLine(0.0f, 320.0f);
  if (ImGui::Button("+##", ImVec2(20, 20))) editor.createWindowOpen = true;
  if (editor.createWindowOpen) DrawCreateWindow();
  ImGui::NewLine();
  // The space serves as the root: its children become the top rows and it gets no row itself.
  if (editor.currentSpace) DrawNode(editor, editor.currentSpace);
  ImGui::End();
}

}  // namespace ZEK
