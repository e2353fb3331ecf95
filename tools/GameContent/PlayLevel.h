#pragma once
// What every level the player plays in holds besides its own objects, built
// once for the forge, the generated levels, the tutorial and the boss level:
// "camera1" with its CameraController, the player, the spaces "HUD" (the
// player's bar and counters, the door wipes where doors move the player, the
// level's own HUD pieces), "MiniMap", "Loading Screen" and the pause pages,
// and the level's resource list gathered from what the scene names, what the
// archetypes it can make name, and what its code loads by name.
//
// A level is built in this order: StartPlayLevel, the level's objects in the
// returned "Main" (AddPlayer where it starts), the level's own spaces (its
// lights), then WritePlayLevel, which adds the overlays after them. The scene owns
// every object; WritePlayLevel resets it. Writes are atomic; a step that could
// not write everything answers false.
#include <functional>
#include <string>
#include <vector>

namespace ZEK {
class Space;
}  // namespace ZEK

namespace GameContent {

struct PlayLevelOverlays {
  // The loading screen with the level card and its dots, shown until generation ends.
  bool generated = false;
  // The tutorial's loading screen: the ground and the dots, without the later levels' floor and card.
  bool tutorial = false;
  // "RoomTransitions" on the HUD's "New Cam" and its four wipes (levels whose doors wipe).
  bool wipes = false;
  // The minimap of the level's rooms (the forges, one room under the set piece, go without).
  bool miniMap = true;
  // The level's own HUD pieces, in HUD units (480 x 270, centre origin).
  std::function<void(ZEK::Space* hud)> hudExtras;
};

// A fresh scene whose first space "Main" holds "camera1" with its CameraController, looking
// at (x, y) until it finds the player.
ZEK::Space* StartPlayLevel(float x, float y);
// Adds the overlays (the player's HUD, the minimap, the loading screen, the pause pages),
// then writes <data>/Levels/<name>.json, its resource list and its line in the level list.
// archetypes: the ones the level's code can make (their files are read for what they name);
// codeKeys: resource keys the level's code loads by name.
bool WritePlayLevel(const std::string& data, const std::string& name, const PlayLevelOverlays& overlays,
                    const std::vector<std::string>& archetypes, const std::vector<std::string>& codeKeys);

}  // namespace GameContent
