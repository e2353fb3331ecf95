/*
 * Turns the cursor or the gamepad selection into events on the owner object. UpdateState takes one
 * of two paths by the manager's mouseMode: HitTest sets hoverState, which becomes at most one
 * event, or the manager's currentButton is compared with this button. Between frames, wasInside
 * and exitSent remember what was raised, so an idle button does not repeat its hover exit.
 */
#include "Game/UI/UI_Button.h"

#include <imgui.h>

#include <cmath>

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Json.h"
#include "Engine/Logic/EventDispatcher.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/UI/ButtonManager.h"

namespace ZEK {

namespace {

template <class E>
void Raise(GameObject* object) {
  E event(object);
  EventDispatcher::Get()->Trigger(&event);
}

// A unit axis, or (0, 0) for one too short to point anywhere.
Vector2 UnitOrZero(float x, float y) {
  const float length = std::sqrt(x * x + y * y);
  if (length > -0.00001f && length < 0.00001f) return {0.0f, 0.0f};
  return {x / length, y / length};
}

}  // namespace

UI_Button::~UI_Button() {
  // After a Shutdown this asks for the same removal again, so RemoveButton has to accept a button
  // that is no longer listed.
  if (ButtonManager* manager = ButtonManager::Peek()) manager->RemoveButton(this);
}

void UI_Button::ToJson(json& out) const {
  IBase::ToJson(out);
  out["ID"] = id;
}

void UI_Button::FromJson(const json& in) {
  IBase::FromJson(in);
  id = ReadInt(in, "ID", -1);
}

void UI_Button::Start() {
  transform = owner ? owner->GetComponent<TransformComp>() : nullptr;
  ButtonManager::Get()->AddButton(this);
}

void UI_Button::Shutdown() {
  if (ButtonManager* manager = ButtonManager::Peek()) manager->RemoveButton(this);
}

void UI_Button::Inspect() { ImGui::InputInt("ID", &id, 1, 100); }

void UI_Button::UpdateState(Camera* camera) {
  if (!camera || !camera->owner || !owner || camera->owner->space != owner->space) return;
  ButtonManager* manager = ButtonManager::Get();
  if (manager->mouseMode) {
    HitTest(camera);
    // The first button updated while this shared flag is false raises a hover exit, whatever the
    // hit test found, and sets the flag.
    if (!manager->hoverReset) {
      hoverState = HoverLeft;
      manager->hoverReset = true;
    }
    if (hoverState == HoverInside) {
      wasInside = true;
      Raise<OnButtonHooverEnterEvent>(owner);
    } else if (hoverState == HoverLeft) {
      Raise<OnButtonHooverExitEvent>(owner);
    } else if (hoverState == HoverClicked) {
      Raise<OnButtonClickEvent>(owner);
    }
    return;
  }
  if (manager->currentButton == this) {
    Raise<OnButtonHooverEnterEvent>(owner);
    if (Input::Get()->joyButtons[0] == 2) Raise<OnButtonClickEvent>(owner);
    exitSent = false;
  } else if (!exitSent) {
    // exitSent starts false, so a button that was never selected also raises one exit in its first
    // joystick frame.
    Raise<OnButtonHooverExitEvent>(owner);
    exitSent = true;
  }
}

void UI_Button::HitTest(Camera* camera) {
  const Input* input = Input::Get();
  const Vector2 cursor = camera->ScreenToWorld({input->cursorX, input->cursorY});
  const TransformRecord& own = transform ? transform->local : TransformRecord();
  const float dx = own.position.x - cursor.x, dy = own.position.y - cursor.y;
  const float r = own.rotation;
  const Vector2 u = UnitOrZero(std::cos(r), std::sin(r));
  const Vector2 v = UnitOrZero(-std::sin(r), std::cos(r));
  // Projects the offset onto the button's turned axes. For scale 4 x 2 turned a quarter, a cursor
  // 1.5 above the centre gives alongU -1.5 and alongV 0, inside because 2.25 <= 4; unturned it
  // would miss, as 2.25 > 1.
  const float alongU = dx * u.x + dy * u.y, alongV = dx * v.x + dy * v.y;
  const float halfW = own.scale.x * 0.5f, halfH = own.scale.y * 0.5f;
  if (alongU * alongU <= halfW * halfW && alongV * alongV <= halfH * halfH) {
    hoverState = input->mouseButtons[0] == 2 ? HoverClicked : HoverInside;
  } else if (wasInside) {
    hoverState = HoverLeft;
    wasInside = false;
  } else {
    hoverState = HoverNone;
  }
}

}  // namespace ZEK
