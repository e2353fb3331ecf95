#include "Engine/Core/GameHooks.h"

#include <utility>

#include "Engine/Graphics/Components/ZOrderer.h"

namespace ZEK {

namespace {

GameHooks& Installed() {
  static GameHooks hooks;
  return hooks;
}

GameObject* CurrentRoomOf(IComp* playerController) { return CallHook(Installed().currentRoom, playerController); }

}  // namespace

void InstallGameHooks(GameHooks hooks) {
  Installed() = std::move(hooks);
  // The depth orderer keeps its own plain hook; it asks through the installed set.
  SetCurrentRoomHook(Installed().currentRoom ? &CurrentRoomOf : nullptr);
}

void ClearGameHooks() { InstallGameHooks(GameHooks()); }

const GameHooks& GetGameHooks() { return Installed(); }

}  // namespace ZEK
