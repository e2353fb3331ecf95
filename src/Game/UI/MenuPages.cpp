/*
 * Finds menu spaces and objects by name, changes what they show, and moves the selection between
 * buttons with the direction pad. Lookups yield null for something absent, and the setters accept
 * that null, so callers can chain them unchecked. The selection itself lives in ButtonManager;
 * NavigateMenu only picks a neighbour from a table and hands its name to SelectButton.
 */
#include "Game/UI/MenuPages.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Player/PlayerController.h"
#include "Game/UI/ButtonManager.h"
#include "Game/UI/OptionsPage.h"
#include "Game/UI/UI_Button.h"

namespace ZEK {

GameObject* FindMenuObject(Space* space, const char* name) {
  GameObject* object = space && name ? space->FindObject(name) : nullptr;
  // An object already marked for destruction counts as absent, so no new handle or selection is
  // made from it.
  return object && !object->pendingDestruction ? object : nullptr;
}

Space* FindMenuSpace(const char* name) { return Scene::Get()->FindSpace(name); }

void SwitchSpace(Space* space, bool on) {
  if (!space) return;
  space->SetActive(on);
  space->SetVisible(on);
}

void ShowOnlyPage(Space* page) {
  // The page is itself one of these spaces, so it has to be switched on after the loop. With a
  // null page, all spaces stay off.
  for (Space* space : Scene::Get()->GetSpaces()) SwitchSpace(space, false);
  SwitchSpace(page, true);
}

void SelectButton(Space* space, const char* name) {
  GameObject* object = FindMenuObject(space, name);
  if (auto* button = object ? object->GetComponent<UI_Button>() : nullptr) ButtonManager::Get()->currentButton = button;
}

void SetMenuImage(GameObject* object, const std::string& file) {
  auto* sprite = object ? object->GetComponent<Renderable>() : nullptr;
  if (!sprite) return;
  const std::string path = kMenuImageFolder + file;
  sprite->SetTextureName(path);
  sprite->texture = ResourceManager::Get()->GetResource<Texture>(path);
}

void SetMenuSize(GameObject* object, const Vector2& size) {
  if (auto* transform = object ? object->GetComponent<TransformComp>() : nullptr) transform->SetScale(size);
}

bool IsShown(const ObjectHandle& object) {
  const auto* sprite = object.Component<Renderable>();
  return sprite && sprite->Visible;
}

void ShowObject(const ObjectHandle& object, bool shown) {
  if (GameObject* o = object.Get()) o->SetVisible(shown);
}

void SetMenuText(const ObjectHandle& object, const std::string& text) {
  if (auto* label = object.Component<TextRenderable>()) label->SetText(text);
}

std::string SizeText(float width, float height) {
  return std::to_string(static_cast<int>(width)) + " X " + std::to_string(static_cast<int>(height));
}

void RefreshPlayerRoom() {
  GameObject* player = FindMenuObject(Scene::Get()->FirstSpace(), "Player");
  if (auto* controller = player ? player->GetComponent<PlayerController>() : nullptr) controller->UpdateCurrentRoom();
}

// The index is not checked here, so button must lie within joyButtons.
bool PadPressed(int button) { return Input::Get()->joyButtons[button] == 2; }

bool ShowControlsPicture(const ObjectHandle& title) {
  Space* page = FindMenuSpace("ControlsMenu");
  if (!page || !IsShown(title)) return false;
  const bool gamepad = !ButtonManager::Get()->mouseMode;
  if (GameObject* pad = FindMenuObject(page, "ControlsImageGamePad")) pad->SetVisible(gamepad);
  if (GameObject* keys = FindMenuObject(page, "ControlsImageKeyboard")) keys->SetVisible(!gamepad);
  return true;
}

// The counter is only compared and reset here; the caller has to advance it. At 16 nothing
// happens, at 17 it returns to 0 and the next step is allowed.
void NavigateMenu(int& counter, bool& armed, const std::string& from, std::span<const NavRow> rows, Space* mainPage) {
  if (counter > 16) {
    counter = 0;
    armed = true;
  }
  if (!armed) return;
  const std::uint8_t* hats = Input::Get()->hats;  // up, down, left, right
  int direction = -1;
  // Only the first match counts: with down and right pressed together, hat 1 is found before hat 3
  // and the selection moves down.
  for (int hat : {1, 0, 2, 3})
    if (hats[hat] == 2) {
      direction = hat;
      break;
    }
  if (direction < 0) return;
  // The step is used up even if no row matches or the row has no neighbour that way.
  armed = false;
  for (const NavRow& row : rows) {
    if (from != row.from) continue;
    // Reordered to match the hat indices, because NavRow stores down before up.
    const char* targets[4] = {row.up, row.down, row.left, row.right};
    if (targets[direction]) SelectButton(row.space ? FindMenuSpace(row.space) : mainPage, targets[direction]);
    return;
  }
}

std::vector<NavRow> WithOptionsMoves(std::span<const NavRow> own) {
  std::vector<NavRow> all(own.begin(), own.end());
  // Both Moves() calls give spans over the same constant table, so their iterators form a valid
  // pair. NavigateMenu stops at the first matching row, so a menu's own row takes precedence over
  // an options row with the same name.
  all.insert(all.end(), OptionsPage::Moves().begin(), OptionsPage::Moves().end());
  return all;
}

std::span<const WidgetLook> CommonLooks() {
  // Static storage keeps the returned span valid after the function ends.
  static constexpr WidgetLook kCommon[] = {
      {"ControlsButton", "CONTROLS_button_Default.png", "CONTROLS_button_Active.png"},
      {"OptionsButton", "OPTIONS_button_Default.png", "OPTIONS_button_Active.png"},
      {"BackButtonControlsMenu", "BACK_button_Default.png", "BACK_button_Active.png"},
      {"NoButton", "NO_button_Default.png", "NO_button_Active.png"},
      {"YesButton", "YES_button_Default.png", "YES_button_Active.png"},
  };
  return kCommon;
}

const WidgetLook* FindLook(std::span<const WidgetLook> looks, const std::string& name) {
  for (const WidgetLook& look : looks)
    if (name == look.name) return &look;
  return nullptr;
}

}  // namespace ZEK
