// The windows opened on request: "Create" with "Archetype List" and "TileMap",
// "Space Creation", "Space List" and "All objects".
#include <imgui.h>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorUI.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"

namespace ZEK {

namespace {

constexpr ImGuiWindowFlags kFixed = ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse;

// Begins a fixed window with a close box at pos and size; false when it is hidden.
bool BeginFixed(const char* title, bool& open, ImVec2 pos, ImVec2 size, ImGuiCond posCond = ImGuiCond_Always) {
  // The default condition reapplies the position every frame, which keeps the window from being
  // dragged. ImGui needs End() even when Begin returns false, so callers call it outside their if.
  // The close box clears the caller's open flag.
  ImGui::SetNextWindowPos(pos, posCond);
  ImGui::SetNextWindowSize(size, ImGuiCond_Always);
  const bool shown = ImGui::Begin(title, &open, kFixed);
  if (shown) TestPointerOverWindow(*GameEditor::Get());
  return shown;
}

// The colour is popped straight after the button, so it tints this one only.
bool PushedButton(const char* label, ImVec4 colour) {
  ImGui::PushStyleColor(ImGuiCol_Button, colour);
  const bool clicked = ImGui::Button(label);
  ImGui::PopStyleColor();
  return clicked;
}

// Builds on CreateObject, so the object is already listed and selected when the button component
// is looked up. If that component is unavailable, the plain sprite object stays and is returned.
GameObject* CreateUiButton(GameEditor& editor) {
  GameObject* object = editor.CreateObject();
  if (!object) return nullptr;
  const ICreator* creator = Factory::Get()->FindCreator("UI_Button");
  IComp* button =
      creator && creator->MakesComponent() ? dynamic_cast<IComp*>(Factory::Get()->Create("UI_Button")) : nullptr;
  if (!button) {
    editor.ui.consoleMessages.push_back("Create Error: menu buttons are not available");
    return object;
  }
  // Factory-made, so the owner and list entry are set by hand, and both are in place before Start.
  button->owner = object;
  object->components.push_back(button);
  button->SetName("UIButton");
  button->Start();
  return object;
}

}  // namespace

// The close flag is set from the result of a creation, so a refused one leaves the window open.
// Particle systems, UI buttons and texts never set it, which lets several be made in a row.
void EditorUI::DrawCreateWindow() {
  GameEditor& editor = *GameEditor::Get();
  bool open = true;
  bool close = false;
  if (BeginFixed("Create", open, ImVec2(350, 80), ImVec2(250, 450))) {
    if (ImGui::Selectable("Empty Object", false)) close = editor.CreateEmptyObject() != nullptr;
    if (ImGui::Selectable("GameObject", false)) close = editor.CreateObject() != nullptr;
    if (ImGui::Selectable("Camera", false)) close = editor.CreateCameraObject() != nullptr;
    if (ImGui::Selectable("Child for selected Object", false) && editor.selection)
      close = editor.CreateChildObject(editor.selection) != nullptr;
    // Needs a selection, otherwise the click does nothing. The pending flag tells the later
    // creation to put the map under the selected object instead of directly in the space.
    if (ImGui::Selectable("Child TileMap for selected Object", false) && editor.selection) {
      tileMapWindowOpen = true;
      archetypeListOpen = false;
      WindowState().childTileMapPending = true;
    }
    if (ImGui::Selectable("Archetype", false)) {
      // The archetype list and the tile-map window share the position (600, 80), so opening one
      // closes the other.
      archetypeListOpen = true;
      tileMapWindowOpen = false;
    }
    if (ImGui::Selectable("TileMap", false)) {
      tileMapWindowOpen = true;
      archetypeListOpen = false;
    }
    if (ImGui::Selectable("Particle System", false)) editor.CreateParticleObject();
    // Tested after the entries that set the flags, so a window opens in the same frame as the
    // click. Both are drawn only while "Create" itself is shown; ImGui allows nested Begin calls
    // as each has its own End.
    if (archetypeListOpen) DrawArchetypeList();
    if (tileMapWindowOpen) DrawTileMapWindow();
    if (ImGui::Selectable("UI Button", false)) CreateUiButton(editor);
    if (ImGui::Selectable("UI Text", false)) editor.CreateTextObject();
    if (ImGui::Selectable("Light", false)) close = editor.CreateLightObject() != nullptr;
  }
  ImGui::End();
  if (!open || close) editor.createWindowOpen = false;
}

// The string "NULL" stands for no selected archetype, and both buttons check for it. They act
// after the loop, so deleting an archetype cannot disturb the list being walked.
void EditorUI::DrawArchetypeList() {
  GameEditor& editor = *GameEditor::Get();
  EditorWindowState& state = WindowState();
  bool open = true;
  if (BeginFixed("Archetype List", open, ImVec2(600, 80), ImVec2(300, 450))) {
    state.archetypeFilter.Draw("Archetype Filtering");
    for (const auto& [name, path] : ArchetypeManager::Get()->GetArchetypes()) {
      if (!state.archetypeFilter.PassFilter(name.c_str())) continue;
      if (ImGui::Selectable(name.c_str(), name == state.selectedArchetype)) state.selectedArchetype = name;
    }
    ImGui::NewLine();
    const bool create = PushedButton("Create Archetype", ImVec4(0, 0.5f, 0, 1));
    ImGui::NewLine();
    const bool remove = PushedButton("Delete Archetype", ImVec4(0.5f, 0, 0, 1));
    if (create && state.selectedArchetype != "NULL" && editor.currentSpace)
      InstantiateArchetype(editor, state.selectedArchetype);
    if (remove && state.selectedArchetype != "NULL") {
      ArchetypeManager::Get()->RemoveArchetype(state.selectedArchetype);
      // The deleted name must not stay selected, or the next click would act on an archetype that
      // is gone.
      state.selectedArchetype = "NULL";
    }
  }
  ImGui::End();
  if (!open) archetypeListOpen = false;
}

void EditorUI::DrawTileMapWindow() {
  GameEditor& editor = *GameEditor::Get();
  bool open = true;
  if (BeginFixed("TileMap", open, ImVec2(600, 80), ImVec2(200, 150))) {
    ImGui::InputInt2("Scale", tileMapScale);
    ImGui::InputInt("Rows", &tileMapRows, 1, 100);
    ImGui::InputInt("Column", &tileMapColumns, 1, 100);
    ImGui::NewLine();
    // The window closes only when a map was made; after a refusal it stays open for another try.
    if (ImGui::Button("Create TileMap") && CreateTileMapObject(editor)) tileMapWindowOpen = false;
  }
  ImGui::End();
  if (!open) tileMapWindowOpen = false;
}

void EditorUI::DrawSpaceCreation() {
  GameEditor& editor = *GameEditor::Get();
  bool open = true;
  if (BeginFixed("Space Creation", open, ImVec2(800, 240), ImVec2(250, 300))) {
    InputString("Space Name", newSpaceName, 15);
    ImGui::NewLine();
    // An empty name is refused by CreateSpaceWithCamera, and the window then stays open.
    if (ImGui::Button("Create new space") && CreateSpaceWithCamera(editor, newSpaceName)) spaceCreationOpen = false;
  }
  ImGui::End();
  if (!open) spaceCreationOpen = false;
}

void EditorUI::DrawSpaceList() {
  GameEditor& editor = *GameEditor::Get();
  EditorWindowState& state = WindowState();
  bool open = true;
  // Makes room for "Space Creation", which sits at x = 800: the list moves to 550 and, being 250
  // wide, ends exactly at 800.
  const ImVec2 pos = spaceCreationOpen ? ImVec2(550, 240) : ImVec2(800, 240);
  if (BeginFixed("Space List", open, pos, ImVec2(250, 300))) {
    state.spaceFilter.Draw("Filter (inc,-exc)");
    // The index stored on a click counts the whole list, not the filtered rows, so it is the scene
    // index LoadSpace and DeleteSpace expect. With "Arena" hidden at 0 and "Menu" shown at 1,
    // choosing "Menu" stores 1.
    const std::vector<Space*> spaces = Scene::Get()->GetSpaces();
    for (std::size_t i = 0; i < spaces.size(); ++i) {
      if (!state.spaceFilter.PassFilter(spaces[i]->name.c_str())) continue;
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(spaces[i]->name.c_str(), static_cast<int>(i) == state.selectedSpaceIndex,
                            ImGuiSelectableFlags_AllowDoubleClick))
        state.selectedSpaceIndex = static_cast<int>(i);
      ImGui::PopID();
    }
    ImGui::NewLine();
    const bool load = ImGui::Button("Load Space");
    ImGui::NewLine();
    const bool remove = PushedButton("Delete Space", ImVec4(0.5f, 0, 0, 1));
    // Success resets the choice to -1, meaning none, since an old index could name a different
    // space once the list has changed. Deleting leaves the window open; loading closes it.
    if (load && LoadSpace(editor, state.selectedSpaceIndex)) {
      state.selectedSpaceIndex = -1;
      spaceListOpen = false;
    } else if (remove && DeleteSpace(editor, state.selectedSpaceIndex)) {
      state.selectedSpaceIndex = -1;
    }
  }
  ImGui::End();
  if (!open) spaceListOpen = false;
}

void EditorUI::DrawAllObjects() {
  GameEditor& editor = *GameEditor::Get();
  EditorWindowState& state = WindowState();
  bool open = true;
  GameObject* chosen = nullptr;
  // Placed only once, so unlike the other windows here it can be moved.
  if (BeginFixed("All objects", open, ImVec2(800, 180), ImVec2(400, 700), ImGuiCond_Once)) {
    state.allObjectsFilter.Draw("Filter (inc,-exc)");
    for (std::size_t i = 0; i < editor.objectList.size(); ++i) {
      GameObject* object = editor.objectList[i];
      if (!state.allObjectsFilter.PassFilter(object->name.c_str())) continue;
      // Many objects share a name such as "New Object"; the index gives each row its own id.
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(object->name.c_str(), false)) chosen = object;
      ImGui::PopID();
    }
  }
  ImGui::End();
  if (chosen) {
    const TransformComp* t = chosen->GetComponent<TransformComp>();
    // Centres the camera on the object but keeps the camera's depth: an object at (120, 40) with
    // the camera at z = 500 gives (120, 40, 500). Without a transform or camera the object is
    // still selected.
    if (t && editor.editorCamera && editor.editorTransform)
      editor.editorCamera->SetPosition(
          {t->world.position.x, t->world.position.y, editor.editorTransform->world.translation.z});
    editor.selection = chosen;
  }
  if (!open || chosen) editor.allObjectsOpen = false;
}

}  // namespace ZEK
