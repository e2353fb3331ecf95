/*
 * Applies a touched pickup's gain to the player, a bolt or ten health, then collects it.
 */
#include "Game/Player/Drops.h"

#include <string>

#include "Engine/Logic/Events.h"
#include "Engine/Scene/GameObject.h"
#include "Game/Player/PlayerController.h"

void Drops::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!IsCollection(event->object, event->other)) return;
  ZEK::GameObject* found = FindPlayerObject();
  auto* controller = found ? found->GetComponent<PlayerController>() : nullptr;
  if (controller && EffectsApply()) {
    if (std::string(owner->GetName()) == "DropArrow")
      controller->AddArrow();
    else
      controller->ChangeHealth(10.0f);
  }
  // Runs even without a controller, so the touched pickup is still collected.
  Collect();
}
