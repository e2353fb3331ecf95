#include "Game/UI/ButtonManager.h"

#include <algorithm>

namespace ZEK {
namespace {
ButtonManager* instance = nullptr;
}

ButtonManager* ButtonManager::Get() {
  if (!instance) instance = new ButtonManager();
  return instance;
}

ButtonManager* ButtonManager::Peek() { return instance; }

void ButtonManager::Free() {
  if (!instance) return;
  instance->buttons.clear();
  instance->buttons.shrink_to_fit();
  delete instance;
  instance = nullptr;
}

void ButtonManager::AddButton(UI_Button* button) { buttons.push_back(button); }

void ButtonManager::RemoveButton(const UI_Button* button) {
  std::erase(buttons, button);
  if (currentButton == button) currentButton = nullptr;
}

void ButtonManager::Clear() {
  currentButton = nullptr;
  buttons.clear();
}

void ButtonManager::Update(Camera*) {}

}  // namespace ZEK
