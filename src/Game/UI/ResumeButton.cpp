/*
 * Serves both buttons of a small pause page with one class, which tells them apart by the owner's
 * name. The instance whose UI_Button is current reads the vertical axis and passes the selection
 * on; a click resumes the game or asks for the main menu level, and hovering flips the picture's
 * inversion.
 */
#include "Game/UI/ResumeButton.h"

#include "Engine/Core/Input.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Game/Inspectors.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/MenuPages.h"
#include "Game/UI/UI_Button.h"

namespace ZEK {

void ResumeButton::OnLevelStart() {
  ownButton = owner->GetComponent<UI_Button>();
  // If both buttons carry this component, the one started last keeps the selection.
  if (ownButton) ButtonManager::Get()->currentButton = ownButton;
}

void ResumeButton::Update() {
  if (!active || !ownButton || ButtonManager::Get()->currentButton != ownButton) return;
  const float vertical = Input::Get()->DigitalAxis("Vertical");
  // One axis value cannot bounce the selection: down leaves PlayButton, but leaving ExitButton
  // needs the opposite sign.
  if (owner->name == "PlayButton" && vertical < 0.0f) SelectButton(FindMenuSpace("Pause"), "ExitButton");
  if (owner->name == "ExitButton" && vertical > 0.0f) SelectButton(FindMenuSpace("Pause"), "PlayButton");
}

void ResumeButton::OnButtonClick(OnButtonClickEvent* event) {
  if (!active || event->object != owner) return;
  GameEditor* editor = GameEditor::Get();
  Space* pause = FindMenuSpace("Pause");
  if (owner->name == "PlayButton") {
    editor->paused = false;
    for (Space* space : Scene::Get()->GetSpaces())
      if (space != pause) space->SetActive(true);
    RefreshPlayerRoom();
    // "Pause" was left out of the loop above and is switched off last, once the other spaces are
    // active.
    SwitchSpace(pause, false);
  } else if (owner->name == "ExitButton") {
    editor->paused = false;
    editor->RequestLevelChange(kMainMenuLevel);
    SwitchSpace(pause, false);
  }
}

void ResumeButton::OnButtonHooverEnter(OnButtonHooverEnterEvent* event) {
  if (!active || event->object != owner) return;
  if (auto* picture = owner->GetComponent<Renderable>()) picture->IsInverted = true;
}

void ResumeButton::OnButtonHooverExit(OnButtonHooverExitEvent* event) {
  if (!active || event->object != owner) return;
  if (auto* picture = owner->GetComponent<Renderable>()) picture->IsInverted = false;
}

void ResumeButton::Inspect() { RemoveComponentButton(this, "Remove component"); }

}  // namespace ZEK
