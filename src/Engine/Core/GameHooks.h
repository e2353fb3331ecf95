#pragma once
// The game's way into the engine. The engine never includes a game header:
// the program entries fill a GameHooks with the game's steps and install it
// before MainEngine::Run, and the engine calls each step at its fixed point
// (the comment beside each hook says where). Every hook may be empty: the
// engine then skips that step, which is how it runs without a game (the
// engine's own tests, tools). Installing replaces the whole set; the set
// lives until the next install or ClearGameHooks.
#include <functional>
#include <vector>

#include "Engine/Factory/CreatorTable.h"

namespace ZEK {

class Camera;
class GameObject;
class IComp;

struct GameHooks {
  // The creator table in its fixed order, engine and game classes together; the
  // editor's start-up registers it (RegisterCreators). Empty: the engine's own table.
  std::function<std::vector<CreatorEntry>()> creators;
  // Writes the new-game progress file: before the first frame and again at shutdown.
  std::function<void()> resetProgress;

  // The menu buttons' manager: made at start-up, freed at shutdown, emptied by every
  // level change and editor reload, stepped in each play frame once for every space
  // that has cameras (with its first camera, in scene order).
  std::function<void()> createButtons;
  std::function<void()> freeButtons;
  std::function<void()> clearButtons;
  std::function<void(Camera* firstCamera)> updateButtons;
  // True while the menus take the mouse: the play cursor then stays visible in menu
  // levels and while paused.
  std::function<bool()> buttonsWantMouse;

  // The generated rooms: each play frame makes their list ready and advances the
  // generator's timer by dt; a level change clears them before the new level is read.
  std::function<void(double dt)> updateGeneratedRooms;
  std::function<void()> clearGeneratedRooms;

  // Refreshes the current room of the object "Player" (never null) on pause and resume.
  std::function<void(GameObject* player)> refreshPlayerRoom;
  // The depth orderer's room lookup: the current room of a "PlayerController", or null.
  std::function<GameObject*(IComp* playerController)> currentRoom;
  // The minimap's size: true while the room flow's map is zoomed.
  std::function<bool()> mapExpanded;

  // Every level start (a level change, the first level, play from the editor), before the
  // behaviours' own level start: resets the game's state that belongs to one level.
  std::function<void()> levelStart;
};

void InstallGameHooks(GameHooks hooks);
void ClearGameHooks();
const GameHooks& GetGameHooks();

// Runs a hook when it is installed; the engine's call sites read as the step they take.
template <class Hook, class... Args>
auto CallHook(const Hook& hook, Args&&... args) -> decltype(hook(std::forward<Args>(args)...)) {
  using Result = decltype(hook(std::forward<Args>(args)...));
  if (!hook) return Result();
  return hook(std::forward<Args>(args)...);
}

}  // namespace ZEK
