// The editor windows' run-long state and two small helpers shared by the windows.
#include "Engine/Editor/EditorWindowState.h"

#include <vector>

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"

namespace ZEK {

EditorWindowState& WindowState() {
  static EditorWindowState state;
  return state;
}

void ForgetWindowObjects() {
  EditorWindowState& state = WindowState();
  state.dragList.clear();
  state.editedObject = nullptr;
}

void TestPointerOverWindow(GameEditor& editor) {
  const ImVec2 pos = ImGui::GetWindowPos();
  const ImVec2 size = ImGui::GetWindowSize();
  if (ImGui::IsMouseHoveringRect(pos, ImVec2(pos.x + size.x, pos.y + size.y)) && Input::Get()->mouseButtons[0] != 0)
    editor.pointerOverWindow = true;
}

bool InputString(const char* label, std::string& text, std::size_t capacity) {
  // Longer texts are shown whole and edited whole: the buffer grows to hold them.
  std::vector<char> buffer(std::max(capacity, text.size() + 1), '\0');
  text.copy(buffer.data(), text.size());
  if (!ImGui::InputText(label, buffer.data(), buffer.size())) return false;
  const std::string edited(buffer.data());
  if (edited == text) return false;
  text = edited;
  return true;
}

}  // namespace ZEK
