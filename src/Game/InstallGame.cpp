#include "Game/InstallGame.h"

#include <utility>

#include "Engine/Core/GameHooks.h"
#include "Game/GameCreators.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"

namespace ZEK {

namespace {

void UpdateGeneratedRooms(double dt) {
  MakeGeneratedRoomsReady();
  if (GenerationTimer.running) GenerationTimer.elapsed += static_cast<float>(dt);
}

// A level change clears the rooms of a list that was set up, and of one that was not.
void ResetGeneratedRooms() {
  MakeGeneratedRoomsReady();
  ClearGeneratedRooms();
}

}  // namespace

void InstallGame() {
  GameHooks hooks;
  hooks.creators = GameCreatorTable;
  hooks.resetProgress = ResetProgression;
  hooks.createButtons = [] { ButtonManager::Get(); };
  hooks.freeButtons = ButtonManager::Free;
  hooks.clearButtons = [] { ButtonManager::Get()->Clear(); };
  hooks.buttonsWantMouse = [] { return ButtonManager::Get()->mouseMode; };
  // Still to come with their classes: updateButtons (ButtonManager::Update),
  // refreshPlayerRoom and currentRoom (PlayerController), mapExpanded (Generator::RoomFlow).
  hooks.updateGeneratedRooms = UpdateGeneratedRooms;
  hooks.clearGeneratedRooms = ResetGeneratedRooms;
  InstallGameHooks(std::move(hooks));
}

}  // namespace ZEK
