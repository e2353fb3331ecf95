// The editor's ImGui theme; ImGui's dark default until the theme lands.
#include "Engine/Editor/EditorUI.h"

namespace ZEK {

void ApplyEditorTheme() {}

}  // namespace ZEK
