#pragma once
// The forge and the world objects in content: builders that place the forge's
// objects into a scene being written (the level generators of the forge
// levels call them, and the next round's assembly calls them again with the
// player, its HUD and camera and the pause spaces), and builders of the world
// archetypes (pickups, dust, sparkles, vessels and statues), which the
// archetype step writes and room builders may embed.
//
// The forge stands on a platform centred on x = 0, its floor from kFloorLeft
// to kFloorRight and kFloorBottom to kFloorTop, with the anvil where the
// stations' code puts the sparkles and the upgrade picture (about -100, -200).
// Every builder adds top-level objects (or spaces) to what it is given, which
// owns them; names are the ones the forge's code looks up.
#include <string>
#include <vector>

#include "Engine/Math/Vector3.h"

namespace ZEK {
class GameObject;
class Space;
}  // namespace ZEK

namespace GameContent::Forge {

constexpr float kFloorLeft = -768.0f, kFloorRight = 768.0f, kFloorBottom = -672.0f, kFloorTop = -160.0f;
// Where the player starts in a forge level, and where the camera looks before it follows.
constexpr ZEK::Vector3 kPlayerStart{-470.0f, -440.0f, 1.0f};
constexpr ZEK::Vector3 kOverview{0.0f, -380.0f, 20.0f};

// The set piece behind the player: the shaft backdrop (the starting, central and ending
// pictures with their scrollers), the platform with its walls, the fire pit and its four
// fire systems, the anvil and the hammer, the shop ("ForgeInteractionZone") with its cards,
// pictures, currency icon and input hints, the three weapon swappers, the railings, blockers
// and boundary of the set piece, the forge's smoke and its music. prices: the shop's three
// prices as written (the level "Forge" prices by progress at its start).
void AddSetPiece(ZEK::Space* main, int price = 50);
// Vessels and statues on the platform. Add them after the player: a drawable listed after
// the player covers it correctly when it stands in front.
void AddBreakables(ZEK::Space* main);
// The forge room (a room with its "Room" collider) holding the exit door "ExitDoor" (letter
// 'R') at the platform's right edge, and the level flow "RoomFlow" (which saves the progress
// at the forge's end).
void AddExit(ZEK::Space* main);
// The space "Lights" (its camera "LightCam" drawing the light map into a target, the warm
// lights of the forge and "AmbientFireLight" over the fire) and the space "ScreenQuad" that
// lays the light map over the frame. Call after "Main" holds its objects, before the HUD.
void AddLights();
// "SwordIcon", "ShieldIcon", "FlailIcon" in the HUD space, which the swappers show.
void AddHudIcons(ZEK::Space* hud);

// Resource keys the forge's and the world objects' code uses beyond what the data names
// (the hammer, break and hint pictures and sounds).
const std::vector<std::string>& CodeResources();

// The archetypes the world objects' code creates while a level runs.
const std::vector<std::string>& ArchetypesMadeByCode();
// The breakables' archetypes, for forge and rooms: "Vessel" and the five statues, named as
// the statues' code recognises them ("StatueSpartan", "StatueMino", "StatueArcher",
// "StatueZeus", "DummySpartan").
const std::vector<std::string>& BreakableArchetypes();
// A new object built as the archetype of that name (one of the two lists above), not in
// any space; null for another name. The caller owns it.
ZEK::GameObject* BuildArchetype(const std::string& name);
// An instance of the archetype placed as a top-level object of space at (x, y), as the
// editor places one (its "Original Archetype" set).
ZEK::GameObject* PlaceArchetype(ZEK::Space* space, const std::string& name, float x, float y);

}  // namespace GameContent::Forge
