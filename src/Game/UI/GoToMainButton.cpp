/*
 * Resets the stored progress before requesting the first forge level, restarting the run.
 */
#include "Game/UI/GoToMainButton.h"

#include "Engine/Editor/GameEditor.h"
#include "Game/Player/Progression.h"
#include "Game/UI/MenuPages.h"

namespace ZEK {

void GoToMainButton::Act() {
  ResetProgression();
  GameEditor::Get()->RequestLevelChange(kFirstForgeLevel);
}

}  // namespace ZEK
