// Pausing and resuming the game by switching named spaces.
#include "Engine/Core/GameHooks.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/Scene.h"

namespace ZEK {

namespace {

// The lookup covers the scene's first space only; a "Player" held by another space is not found.
GameObject* FindPlayer() {
  Scene* scene = Scene::Get();
  return scene->spaces.empty() ? nullptr : scene->spaces.front()->FindObject("Player");
}

void UpdatePlayerRoom(GameObject* player) {
  if (player) CallHook(GetGameHooks().refreshPlayerRoom, player);
}

void Switch(Space* space, bool on) {
  if (!space) return;
  space->SetActive(on);
  space->SetVisible(on);
}

}  // namespace

void GameEditor::SetPaused(bool pause) {
  Scene* scene = Scene::Get();
  Space* pauseSpace = scene->FindSpace("Pause");
  // Without a "Pause" space the flag never changes, and asking for the state already held does
  // nothing.
  if (!pauseSpace || pause == paused) return;
  GameObject* player = FindPlayer();
  paused = pause;
  if (pause) {
    // These spaces lose only their active flag; their visibility is left as it was.
    for (const char* name : {"Main", "Lights", "ScreenQuad", "HUD", "MiniMap"})
      if (Space* space = scene->FindSpace(name)) space->SetActive(false);
    Switch(pauseSpace, true);
    UpdatePlayerRoom(player);
    if (player) player->SetActive(false);
    return;
  }
  for (Space* space : scene->GetSpaces()) {
    if (space == pauseSpace) continue;
    space->SetActive(true);
    UpdatePlayerRoom(player);
  }
  if (player) player->SetActive(true);
  Switch(pauseSpace, false);
  // This must follow the loop, which has just activated every space but "Pause", the restart menu
  // among them.
  Switch(scene->FindSpace("RestartMenu"), false);
}

}  // namespace ZEK
