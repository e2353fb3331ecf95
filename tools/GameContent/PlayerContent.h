#pragma once
// Builders for the player's content, for every generator that assembles a
// level with a player: the object "Player" (archetype "Player": skeleton
// "Main_char.anim", controller, animation controller, body, collider, depth
// orderer), the gameplay camera "camera1" with its CameraController, the
// spaces "HUD", "MiniMap" and "Loading Screen" with the objects the player's
// classes drive, and the resource keys all of them (and the archetypes "arrow"
// and "Shadow" the player makes while it plays) need in a level's list.
//
// Objects are built through the engine's classes and belong to their space,
// spaces to the Scene (Tools::Level::FreshScene resets it). Spaces are drawn in
// the order they are added: add the HUD after the level's own spaces, then the
// minimap, and the loading screen last, so that it covers everything.
//
// Scales: "Main" and "Loading Screen" show 1920 x 1080 world units (one unit is
// one pixel of the full screen). The HUD camera "New Cam" shows 480 x 270 units,
// four screen pixels to the unit, so the health bar, which the controller sizes
// for a width of 100 units at full health, shows its 400 x 28 picture as painted;
// its transform's scale holds that view size. The minimap camera shows 270 x 270
// units of tiles (960 while the map is zoomed) over its backdrop "Fondou".
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
class Space;
}  // namespace ZEK

namespace PlayerContent {

// The values the player plays with where the controller's own defaults cannot play
// (tools/README.md, section "Player", says why each).
constexpr float kMovementSpeed = 400.0f;   // world units per second
constexpr float kDodgeSpeed = 1550.0f;     // a roll of about two body lengths
constexpr float kCrossbowCooldown = 0.5f;  // seconds between two bolts
constexpr float kBodyDrag = 0.95f;         // the player's speed kept per frame without input
constexpr float kPlayerScale = 180.0f;     // the skeleton's size: 180 units from feet to crest
constexpr float kHudWidth = 480.0f, kHudHeight = 270.0f;

// The archetypes' objects, standing alone (not in a space).
ZEK::GameObject* BuildPlayer();
ZEK::GameObject* BuildArrow();
ZEK::GameObject* BuildShadow();

// "Player" at (x, y) in space (the level's first), built as the archetype "Player" is (a level
// file keeps no link to its archetypes).
ZEK::GameObject* AddPlayer(ZEK::Space* space, float x, float y);
// "camera1" of the first space, following the player, with the loading screen's fade.
ZEK::GameObject* AddPlayerCamera(ZEK::Space* space);
// "HUD": "New Cam", "HealthFrame", the bar "Health" (scale x 100), "healthText",
// "arrowHUD" with "ArrowText" and "evrinHUD" with "EvrinText".
ZEK::Space* AddHud();
// The low-life overlay "LowLife" (tint alpha 0) over the whole HUD, nearest of its pictures.
// Added last: the overlay writes depth even where it is clear, so whatever the HUD draws
// after it further back (the wipes, the boss's bar, the weapon icons) would never show.
void AddLowLifeFlash(ZEK::Space* hud);
// "MiniMap": its "camera1" with the backdrop "Fondou" and the player's marker "MiniPlayer";
// the rooms add their tiles.
ZEK::Space* AddMiniMap();
// "Loading Screen": its camera and the full-screen "Loading Screen"; a generated level
// ("Gen2", "Gen3", "FirstRoom") also gets the floor "GroundF", the text "Loading" and the
// dots "Dot1" to "Dot3", and but for the tutorial the later levels' floor "FloorF" and
// level card "Level".
ZEK::Space* AddLoadingScreen(bool generatedLevel, bool tutorial = false);

// The resource keys (".\data\...") of the player with its archetypes, its sounds and its
// skeleton, of the HUD, the minimap and the loading screen, for a level's resource list.
std::vector<std::string> PlayerResources();
std::vector<std::string> HudResources();
std::vector<std::string> MiniMapResources();
std::vector<std::string> LoadingScreenResources(bool generatedLevel);

}  // namespace PlayerContent
