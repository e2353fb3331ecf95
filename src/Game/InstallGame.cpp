#include "Game/InstallGame.h"

#include <utility>

#include "Engine/Core/GameHooks.h"
#include "Engine/Scene/Scene.h"
#include "Game/GameCreators.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"

namespace ZEK {

namespace {

void UpdateGeneratedRooms(double dt) {
  MakeGeneratedRoomsReady();
  StartGenerationFrame();
  if (GenerationTimer.running) GenerationTimer.elapsed += static_cast<float>(dt);
}

// A level change clears the rooms of a list that was set up, and of one that was not.
void ResetGeneratedRooms() {
  MakeGeneratedRoomsReady();
  ClearGeneratedRooms();
}

void RefreshPlayerRoom(GameObject* player) {
  if (auto* controller = player->GetComponent<PlayerController>()) controller->UpdateCurrentRoom();
}

GameObject* CurrentRoomOf(IComp* playerController) {
  auto* controller = dynamic_cast<PlayerController*>(playerController);
  return controller ? controller->CurrentRoom() : nullptr;
}

// The zoom of the room flow on "RoomFlow" of the first space; false without one.
bool MapZoomed() {
  Scene* scene = Scene::Get();
  GameObject* flow = scene->spaces.empty() ? nullptr : scene->spaces.front()->FindObject("RoomFlow");
  auto* component = flow ? flow->GetComponent<Generator::RoomFlow>() : nullptr;
  return component && component->mapZoomed;
}

}  // namespace

void InstallGame() {
  // A run that starts again in this process (the soak, the tests' driver) must not inherit the
  // last run's generator: the editor's "Load Level" and "PLAY" do not clear it as a level change does.
  ResetGenerationState();
  GameHooks hooks;
  hooks.creators = GameCreatorTable;
  hooks.resetProgress = ResetProgression;
  hooks.createButtons = [] { ButtonManager::Get(); };
  hooks.freeButtons = ButtonManager::Free;
  hooks.clearButtons = [] { ButtonManager::Get()->Clear(); };
  hooks.buttonsWantMouse = [] { return ButtonManager::Get()->mouseMode; };
  hooks.updateButtons = [](Camera* camera) { ButtonManager::Get()->Update(camera); };
  hooks.updateGeneratedRooms = UpdateGeneratedRooms;
  hooks.clearGeneratedRooms = ResetGeneratedRooms;
  hooks.refreshPlayerRoom = RefreshPlayerRoom;
  hooks.currentRoom = CurrentRoomOf;
  hooks.mapExpanded = MapZoomed;
  hooks.levelStart = [] {
    ResetForgeFlags();
    // A play from the editor after another, or a second run in one process, starts afresh.
    ForgetGeneratedRooms();
  };
  InstallGameHooks(std::move(hooks));
}

}  // namespace ZEK
