/*
 * Keeps the list of menu buttons and drives them once per Update. The input mode is settled before
 * the first button runs, so a button's handler sees this frame's mode.
 */
#include "Game/UI/ButtonManager.h"

#include <algorithm>

#include "Engine/Core/Input.h"
#include "Game/UI/UI_Button.h"

namespace ZEK {
namespace {
ButtonManager* instance = nullptr;
}

bool GamepadActivity(const Input& input) {
  return input.anyJoystickPressed || input.AnalogAxis("Horizontal") != 0.0f || input.AnalogAxis("Vertical") != 0.0f;
}

bool PointerActivity(const Input& input) {
  return input.cursorX != input.prevCursorX || input.cursorY != input.prevCursorY || input.anyKeyPressed;
}

ButtonManager* ButtonManager::Get() {
  if (!instance) instance = new ButtonManager();
  return instance;
}

// Unlike Get, this does not create the manager, so calling it after Free does not bring one back.
ButtonManager* ButtonManager::Peek() { return instance; }

void ButtonManager::Free() {
  if (!instance) return;
  instance->buttons.clear();
  instance->buttons.shrink_to_fit();
  delete instance;
  instance = nullptr;
}

void ButtonManager::AddButton(UI_Button* button) {
  if (button && !IsListed(button)) buttons.push_back(button);
}

void ButtonManager::RemoveButton(const UI_Button* button) {
  std::erase(buttons, button);
  if (currentButton == button) currentButton = nullptr;
}

bool ButtonManager::IsListed(const UI_Button* button) const {
  return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

void ButtonManager::Clear() {
  currentButton = nullptr;
  buttons.clear();
}

// With both kinds of activity in one frame, starting in mouse mode, the first block sets
// hoverReset true and leaves mouse mode; the second then sees gamepad mode, sets hoverReset false
// and returns to mouse mode.
void ButtonManager::DecideMode(const Input& input) {
  if (GamepadActivity(input)) {
    if (mouseMode) hoverReset = true;
    mouseMode = false;
  }
  if (PointerActivity(input)) {
    if (!mouseMode) hoverReset = false;
    mouseMode = true;
  }
}

void ButtonManager::Update(Camera* camera) {
  DecideMode(*Input::Get());
  // Over a copy: the events may start, shut down or destroy buttons.
  const std::vector<UI_Button*> listed = buttons;
  // The copy may hold the address of a button destroyed by an earlier handler. IsListed only
  // compares addresses, so a button that removed itself is skipped without being dereferenced.
  for (UI_Button* button : listed)
    if (IsListed(button)) button->UpdateState(camera);
}

}  // namespace ZEK
