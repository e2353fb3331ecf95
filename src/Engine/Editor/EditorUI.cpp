// The editor windows arrive with the editor's window set; until then edit
// mode shows the level through the editor camera and nothing else.
#include "Engine/Editor/EditorUI.h"

namespace ZEK {

void EditorUI::DrawMenuBar() {}
void EditorUI::DrawHierarchy() {}
void EditorUI::DrawInspector() {}
void EditorUI::DrawTools() {}
void EditorUI::DrawConsole() {}
void EditorUI::DrawAllObjects() {}

}  // namespace ZEK
