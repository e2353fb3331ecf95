// The create commands beyond the empty object and the deletion of the selection;
// they arrive with the editor's object tools.
#include "Engine/Editor/GameEditor.h"

namespace ZEK {

GameObject* GameEditor::CreateObject() { return nullptr; }
GameObject* GameEditor::CreateChildObject(GameObject*) { return nullptr; }
void GameEditor::DeleteSelectedObject() {}

}  // namespace ZEK
