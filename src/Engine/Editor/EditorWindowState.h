#pragma once
// State of the editor windows that lives for the whole run beside EditorUI:
// highlighted entries, the hierarchy's drag list, the kept text filters and
// the inspector's string edits. Pointers here are not owned; the level
// operations call ForgetWindowObjects when objects go, so nothing dangles.
#include <imgui.h>

#include <string>
#include <vector>

namespace ZEK {

class GameEditor;
class GameObject;

struct EditorWindowState {
  int selectedComponentIndex = -1;
  std::vector<GameObject*> dragList;
  std::string selectedArchetype = "NULL";
  bool childTileMapPending = false;
  int selectedSpaceIndex = -1;
  ImGuiTextFilter levelFilter;
  ImGuiTextFilter archetypeFilter;
  ImGuiTextFilter spaceFilter;
  ImGuiTextFilter allObjectsFilter;
  // The inspector edits these copies and writes back only on an edit.
  GameObject* editedObject = nullptr;
  std::string nameEdit;
  std::string tagEdit;
};

EditorWindowState& WindowState();
// Drops the drag list and the inspector's edit target (a level or space went).
void ForgetWindowObjects();

// Sets editor.pointerOverWindow when the cursor is over the current ImGui window
// and the left mouse button is down; call right after the window is placed.
void TestPointerOverWindow(GameEditor& editor);

// A text field over a std::string with a byte limit (terminator included); true on an edit.
bool InputString(const char* label, std::string& text, std::size_t capacity);

}  // namespace ZEK
