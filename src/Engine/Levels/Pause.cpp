// Pausing and resuming the game by switching named spaces.
#include "Engine/Core/GameHooks.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Levels/LevelFlow.h"
#include "Engine/Scene/Scene.h"

namespace ZEK::Levels {

namespace {

// Looks only in the first space of the scene. The result is null without one, and the functions
// that receive it test for that.
GameObject* FindPlayer() {
  Space* first = Scene::Get()->FirstSpace();
  return first ? first->FindObject("Player") : nullptr;
}

void UpdatePlayerRoom(GameObject* player) {
  if (player) CallHook(GetGameHooks().refreshPlayerRoom, player);
}

// Ignores null, so Resume can hand over a lookup result untested.
void Switch(Space* space, bool on) {
  if (!space) return;
  space->SetActive(on);
  space->SetVisible(on);
}

void Pause(Space* pauseSpace, GameObject* player) {
  Scene* scene = Scene::Get();
  // These spaces lose only their active flag; their visible flag stays as it was, and names the
  // scene lacks are skipped.
  for (const char* name : {"Main", "Lights", "ScreenQuad", "HUD", "MiniMap"})
    if (Space* space = scene->FindSpace(name)) space->SetActive(false);
  Switch(pauseSpace, true);
  UpdatePlayerRoom(player);
  if (player) player->SetActive(false);
}

void Resume(Space* pauseSpace, GameObject* player) {
  Scene* scene = Scene::Get();
  for (Space* space : scene->GetSpaces()) {
    if (space == pauseSpace) continue;
    space->SetActive(true);
    UpdatePlayerRoom(player);
  }
  if (player) player->SetActive(true);
  Switch(pauseSpace, false);
  // The loop above activated this space along with the others, so switching it off has to come
  // after the loop.
  Switch(scene->FindSpace("RestartMenu"), false);
}

}  // namespace

void SetPaused(GameEditor& editor, bool pause) {
  Space* pauseSpace = Scene::Get()->FindSpace("Pause");
  // A repeated request stops here, before any space or the player is touched.
  if (!pauseSpace || pause == editor.paused) return;
  editor.paused = pause;
  if (pause)
    Pause(pauseSpace, FindPlayer());
  else
    Resume(pauseSpace, FindPlayer());
}

}  // namespace ZEK::Levels
