/*
 * Runs one button of a linked pair. Hover and click events about its own object swap the picture
 * or run Act, while Update polls the gamepad and passes the selected flag to the partner looked up
 * at level start. In gamepad mode the picture is set from that flag at every update; in keyboard
 * mode the hover events alone change it.
 */
#include "Game/UI/PairedButton.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/UI/MenuPages.h"

namespace ZEK {

void PairedButton::OnLevelStart() {
  buttonRenderable = owner->GetComponent<Renderable>();
  buttonTransform = owner->GetComponent<TransformComp>();
  partner = ObjectHandle(FindMenuObject(Scene::Get()->FirstSpace(), kind.partner));
  normalSize = buttonTransform ? buttonTransform->world.scale : Vector2{};
  hoverSize = normalSize + kButtonGrowth;
}

void PairedButton::Update() {
  const Input* input = Input::Get();
  if (input->anyKeyPressed) keyboardMode = true;
  // Tested after the keyboard, so the gamepad wins when both were used in the same frame.
  if (input->anyJoystickPressed) keyboardMode = false;
  if (buttonRenderable && !keyboardMode) ShowPicture(selected);
  if (input->joyButtons[0] == 2 && selected) Act();
  // The own selection is not asked for: with neither button selected, as at the start, the first
  // press already selects the partner.
  if (input->hats[kind.padDirection] != 2) return;
  // The partner carries the other class of the pair; any other object is not selected.
  if (GameObject* other = partner.Get())
    for (IComp* component : other->components)
      if (auto* pair = dynamic_cast<PairedButton*>(component); pair && pair != this) pair->selected = true;
  selected = false;
}

void PairedButton::OnButtonClick(OnButtonClickEvent* event) {
  if (Concerns(event->object)) Act();
}

void PairedButton::OnButtonHooverEnter(OnButtonHooverEnterEvent* event) {
  if (Concerns(event->object)) ShowPicture(true);
}

void PairedButton::OnButtonHooverExit(OnButtonHooverExitEvent* event) {
  if (Concerns(event->object)) ShowPicture(false);
}

void PairedButton::Inspect() { RemoveComponentButton(this, "Remove component"); }

bool PairedButton::Concerns(const GameObject* object) const {
  return object == owner && (active || !kind.onlyWhileActive);
}

void PairedButton::ShowPicture(bool hovered) {
  SetMenuImage(owner, hovered ? kind.hoverPicture : kind.restPicture);
  SetMenuSize(owner, hovered ? hoverSize : normalSize);
}

}  // namespace ZEK
