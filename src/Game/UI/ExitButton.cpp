/*
 * The quit action asks the editor for the main menu level.
 */
#include "Game/UI/ExitButton.h"

#include "Engine/Editor/GameEditor.h"
#include "Game/UI/MenuPages.h"

namespace ZEK {

void ExitButton::Act() { GameEditor::Get()->RequestLevelChange(kMainMenuLevel); }

}  // namespace ZEK
