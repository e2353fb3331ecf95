/*
 * Swaps the texture of the owner's drawable to match the input device last used. It shares its
 * activity tests with the button manager, and a frame without activity leaves the picture as it
 * was.
 */
#include "Game/UI/Display_Controls.h"

#include "Engine/Core/Input.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Inspectors.h"
#include "Game/UI/ButtonManager.h"

// Update has no effect until this has found a drawable.
void Display_Controls::OnLevelStart() { picture = owner ? owner->GetComponent<ZEK::Renderable>() : nullptr; }

void Display_Controls::Update() {
  const ZEK::Input& input = *ZEK::Input::Get();
  ZEK::ResourceManager* resources = ZEK::ResourceManager::Get();
  // Only the drawn texture changes: the texture name stays the level file's.
  if (ZEK::GamepadActivity(input) && picture) picture->texture = resources->GetResource<ZEK::Texture>(kGamepadPicture);
  if (ZEK::PointerActivity(input) && picture) picture->texture = resources->GetResource<ZEK::Texture>(kKeyboardPicture);
}

void Display_Controls::Inspect() { RemoveComponentButton(this); }
