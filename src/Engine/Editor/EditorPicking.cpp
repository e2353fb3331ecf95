// Mouse picking and the move, turn and size handles; they arrive with the editor's object tools.
#include "Engine/Editor/GameEditor.h"

namespace ZEK {

void GameEditor::PickObject() {}
void GameEditor::TranslateGizmo() {}
void GameEditor::RotateGizmo() {}
void GameEditor::ScaleGizmo() {}

}  // namespace ZEK
