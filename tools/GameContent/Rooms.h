#pragma once
// Builders of the room generator's content, for this generator's steps and for
// the steps that assemble the room-based levels from several people's pieces.
//
// A room is a top-level object of "Main" (a "Transform" of local scale 4000 x
// 2000, a ghost "Collider" and a Generator::DefaultRooms) whose children live
// in the room's scaled frame: a child at (0.5, 0) sits on the room's right
// edge. BuildRoom takes its measures in world units from the room's centre and
// stores them in that frame. It is the one builder of the game's rooms (the
// generated levels', the tutorial's, the boss level's). Every room has a tiled
// floor, walls 140 units thick (240 at the top, where the wall face shows) with a
// gap for each door,
// a door object per door side ("BDoor", "LDoor", ...; "ExitDoor" for the way
// out), a neighbour spawner per door side ("BSpawner", ... with checkers on
// the three sides of the neighbour's spot but its back) unless the plan says
// otherwise, props of the plan's layout, and, when the plan asks for enemies,
// the child "Enemy Spawner" (an EnemySpawner with "Maximum Per Room"). The
// floor between x = -1860 and 1860 and y = -860 and 760 is walkable; props
// keep clear of the two door lanes through the centre (|x| < 260, |y + 50| <
// 230), so enemy spawn positions are best placed in the lanes or near them.
//
// The builders make engine objects in the spaces they are given; the Scene
// owns them. Nothing here reads files or fails; the step that writes the
// result reports write failures.
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
class Space;
}  // namespace ZEK

namespace GameContent::Rooms {

constexpr float kRoomWidth = 4000.0f, kRoomHeight = 2000.0f;

// The rooms' looks, one palette each; a plan's digit picks one (it is also the digit of the
// generated levels' archetype names).
constexpr int kSandstoneLook = 0, kSlateLook = 1, kRuinsLook = 2, kBasaltLook = 3;

// The pictures and light of one look: 1 is "Gen2" (slate), 2 is "Gen3" (mossy ruins),
// 0 the tutorial (the forge's sandstone), 3 the boss's rooms (basalt with lava cracks).
struct Palette {
  std::string floor, wall, wallTop, pillar;  // bare image names ("Floor_Gen2.png")
  std::string patch;                         // floor patches ("TileDirt.png", "TileGrass.png")
  float ambient[3];                          // clear colour of the light map
};
const Palette& LevelPalette(int digit);

// How a room's floor is furnished; every layout keeps the door lanes free.
enum class Layout {
  kOpenHall,    // a few pillars at the corners
  kColonnade,   // two rows of pillars
  kCrossing,    // four wall blocks in the quarters
  kAlcoves,     // wall stubs from the top and bottom walls, crates in the bays
  kFireCourt,   // fire pits with pillars around them
  kStoreroom,   // crates stacked along the walls
  kPoolHall,    // two water basins
  kBrokenHall,  // scattered wall fragments and patches
  kCount,
  kBare,  // no props: the room's builder places its own (not among the layouts rooms cycle through)
};

struct RoomPlan {
  std::string name;       // the archetype's name, which is also the room object's name
  std::string roomName;   // "Room Name": the door code, or letter + "Ex" for an exit room
  std::string doorSides;  // the ordinary doors' sides ("BLT")
  char exitSide = 0;      // the side of "ExitDoor"; 0 for none
  float exitAlong = 0;    // "ExitDoor" this far along its wall from the wall's middle (right or up)
  bool spawners = true;   // a neighbour spawner on every ordinary door's side
  int enemies = 0;        // "Maximum Per Room" of the child "Enemy Spawner"; 0 for no spawner
  Layout layout = Layout::kOpenHall;
  int digit = 1;      // the palette
  unsigned seed = 1;  // small variations of the layout
};

ZEK::GameObject* BuildRoom(ZEK::Space* main, const RoomPlan& plan);

// The room archetypes of a generated level: the 15 of "Gen2" (digit 1) or the 14 of "Gen3".
std::vector<RoomPlan> GeneratedRoomPlans(int digit);
// The four exit rooms of a generated level (B, L, R, T + "+Exit" + digit + "_1").
std::vector<RoomPlan> ExitRoomPlans(int digit);
// The level's hand-placed start room "StartRoom": four doors, no enemies.
RoomPlan StartRoomPlan(int digit);
// "Tuto1" (placed in "FirstRoom"), "Tuto2" and "Tuto3" (made by the chain).
std::vector<RoomPlan> TutorialRoomPlans();

// The minimap tile archetype "Mini" + roomName (the room code's door stubs, an exit mark
// for names ending in "Ex") and the visited mark "X", built in the space "MiniMap".
ZEK::GameObject* BuildMiniMapTile(ZEK::Space* miniMap, const std::string& roomName);
ZEK::GameObject* BuildVisitedMark(ZEK::Space* miniMap);
// Every "Room Name" the rooms of the digit's level use ("FirstRoom" for digit 0).
std::vector<std::string> RoomNamesOf(int digit);

// The level pieces of a room-based level.
// "RoomFlow" in Main.
ZEK::GameObject* AddRoomFlow(ZEK::Space* main);
// RoomTransitions on the HUD's camera "New Cam" and the four wipes, in "HUD".
void AddRoomTransitions(ZEK::Space* hud);
// "LightCam" with "AmbientLight" and "PlayerLight" in "Lights", the light map's quad in
// "ScreenQuad".
void AddLights(ZEK::Space* lights, ZEK::Space* screenQuad, const Palette& palette);

// Every picture and sound the rooms, tiles and pieces of the digit's level use, as
// resource keys (".\data\Images\...").
std::vector<std::string> RoomResources(int digit);

}  // namespace GameContent::Rooms
