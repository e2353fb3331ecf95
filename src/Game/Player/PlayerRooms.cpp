// The room the player stands in, and the end of the level: the fade, the
// run's save and the choice of the next level.
#include <cmath>
#include <string>

#include "Engine/Core/FRC.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Game/Player/SceneLookup.h"

using PlayerScene::FindInSpace;

namespace {

// Boxes given by centre and size; touching edges overlap. Mirrored objects have a negative
// x scale, so sizes are taken whole.
bool Overlap(const ZEK::TransformRecord& a, const ZEK::TransformRecord& b) {
  // Two boxes meet when their centres are no further apart, on each axis, than half the sum of
  // their sizes. Widths 10 and -4 give (10 + 4) / 2 = 7, so centres at x 0 and 7 still overlap,
  // while 0 and 7.5 do not.
  const float halfWidths = (std::fabs(a.scale.x) + std::fabs(b.scale.x)) / 2.0f;
  const float halfHeights = (std::fabs(a.scale.y) + std::fabs(b.scale.y)) / 2.0f;
  return std::fabs(a.position.x - b.position.x) <= halfWidths && std::fabs(a.position.y - b.position.y) <= halfHeights;
}

// The levels that raise the level counter and lead to the forge or the death menu. "FirstRoom" is
// tested separately, because it has rooms to clear but neither counts nor saves.
bool IsGeneratedLevel(const std::string& level) { return level == "Gen2" || level == "Gen3"; }

}  // namespace

// --- Current room --------------------------------------------------------------------------

void PlayerController::UpdateCurrentRoom() {
  if (!transform) return;
  // The loop does not stop at the first match: on a shared edge both rooms are entered, and the
  // later one in the list stays current. When no room overlaps, all of them are switched off and
  // currentRoom keeps its last value. A room without a transform counts as outside.
  for (ZEK::GameObject* room : LiveGeneratedRooms()) {
    auto* roomTransform = room->GetComponent<ZEK::TransformComp>();
    if (roomTransform && Overlap(transform->world, roomTransform->world)) {
      EnterRoom(room);
    } else {
      room->SetActive(false);
      room->SetVisible(false);
    }
  }
}

// A room without DefaultRooms still becomes current and is shown; only its spawner and the minimap
// step drop out, and it takes the missing-tile branch below.
void PlayerController::EnterRoom(ZEK::GameObject* room) {
  currentRoom = ZEK::ObjectHandle(room);
  auto* rooms = room->GetComponent<Generator::DefaultRooms>();
  if (rooms) rooms->ActivateSpawner();
  auto* tile = rooms ? rooms->miniMapTile.Component<ZEK::TransformComp>() : nullptr;
  if (tile) {
    const float x = tile->local.translation.x, y = tile->local.translation.y;
    // The marker is searched by name only while the handle resolves to nothing, so later room
    // changes reuse it.
    if (!minimapMarker.Get()) minimapMarker = ZEK::ObjectHandle(FindInSpace("MiniMap", "MiniPlayer"));
    if (auto* marker = minimapMarker.Component<ZEK::TransformComp>()) {
      marker->local.position = {x, y};
      marker->local.translation = {x, y, 11.0f};
      marker->UpdateWorld();
    }
    if (auto* mapCamera = ZEK::ObjectHandle(FindInSpace("MiniMap", "camera1")).Component<ZEK::Camera>())
      mapCamera->SetPosition({x, y, 20.0f});
  } else if (ZEK::Scene::Get()->FindSpace("MiniMap") && !reportedNoTile) {
    ZEK::LogLine("PlayerController: room \"%s\" has no minimap tile; the minimap stays where it was",
                 room->name.c_str());
    reportedNoTile = true;
  }
  ZEK::DestroyObject(shadow.Get(), PlayerScene::FirstSpace());
  MakeShadow();
  // Only the activation depends on the pause; the room is drawn either way. The call made on
  // resume then activates it.
  if (!ZEK::GameEditor::Get()->paused) room->SetActive(true);
  room->SetVisible(true);
}

// --- Level end -----------------------------------------------------------------------------

// Half a second of fade to black, then the save and the request for the next level (carried
// out before the behaviours run again, so this happens once).
void PlayerController::StepLevelEnd() {
  ZEK::GameObject* flowObject = PlayerScene::FindInFirstSpace("RoomFlow");
  MakeGeneratedRoomsReady();
  // Scaled by the frame time, so the length does not depend on the frame rate: a frame of 0.02 s
  // adds 0.04, which takes about 25 frames to reach 1. The count runs even without an overlay, so
  // a missing loading screen cannot hold up the level end.
  fade += 2.0f * static_cast<float>(ZEK::FRC::Get()->frameTime);
  if (auto* overlay = PlayerScene::DrawableOf(FindInSpace("Loading Screen", "Loading Screen"))) {
    overlay->tint[0] = overlay->tint[1] = overlay->tint[2] = 0.0f;
    overlay->tint[3] = fade;
    overlay->Visible = true;  // hidden since the level's fade-in ended
  } else if (!reportedNoLoadingScreen) {
    ZEK::LogLine("PlayerController: no \"Loading Screen\" to fade; the level ends without it");
    reportedNoLoadingScreen = true;
  }
  if (fade < 1.0f) return;
  const std::string level = PlayerScene::LevelName();
  auto* flow = flowObject ? flowObject->GetComponent<Generator::RoomFlow>() : nullptr;
  // The counter goes up before the save so that the save can include it, and the save comes before
  // NextLevelPath, which reads the game level back from the progression file when leaving a forge.
  if (flow && IsGeneratedLevel(level)) flow->levelCounter += 1;
  if (flow && (IsGeneratedLevel(level) || level == "Forge" || level == "FirstForge")) flow->SaveProgression();
  const std::string next = NextLevelPath();
  if (IsGeneratedLevel(level) || level == "FirstRoom") ClearGeneratedRooms();
  ZEK::GameEditor::Get()->RequestLevelChange(next);
}

// Health matters only in the generated levels and the boss level; "FirstRoom" leads to its forge
// regardless. Any other level, both forges included, goes by the stored game level: 1 or less
// gives Gen2, 2 gives Gen3, 3 or more the boss. Without a readable file the default of Progress
// decides.
std::string PlayerController::NextLevelPath() const {
  const std::string level = PlayerScene::LevelName();
  const bool alive = health > 0;
  if (IsGeneratedLevel(level)) return alive ? "data/Levels/Forge.json" : "data/Levels/DeathMenu.json";
  if (level == "FirstRoom") return "data/Levels/FirstForge.json";
  if (level == "Boss") return alive ? "data/Levels/WinMenu.json" : "data/Levels/DeathMenu.json";
  const int gameLevel = LoadGameLevel();
  if (gameLevel > 2) return "data/Levels/Boss.json";
  return gameLevel <= 1 ? "data/Levels/Gen2.json" : "data/Levels/Gen3.json";
}
