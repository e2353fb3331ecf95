// The pieces of a room-based level beside its rooms: the minimap tiles and
// mark, the room flow, the HUD wipes, the light map and the minimap.
#include <algorithm>
#include <set>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Space.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/RoomCodes.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Generator/RoomTransitions.h"
#include "RoomParts.h"

namespace GameContent::Rooms {

using Tools::Level::AddObject;
using Tools::Level::AddSprite;
using Tools::Level::ImageKey;
using ZEK::GameObject;

namespace {

// Tint of the door stubs on the minimap tiles; kUmber below is the opaque tint of the wipes.
const float kGold[4] = {0.85f, 0.64f, 0.25f, 1.0f};
const float kUmber[4] = {0.118f, 0.078f, 0.047f, 1.0f};

// The wipes move in the HUD's units (its "New Cam" shows 480 x 270 and carries that as its
// scale, which sets where a wipe ends). Each is long enough to cover the view when the player
// is moved under it (just past the middle) and starts and ends out of view, 0.55 s a pass.
constexpr float kWipeAcross = 900, kWipeDown = 600, kWipeOffset = 140, kWipeSpeed = 2600;

// The camera takes its transform from the object it sits on, so the object must have a
// TransformComp before this call. Pass clears as false for a camera that draws over an existing
// picture, since clearing would wipe that picture out.
ZEK::Camera* AddCamera(GameObject* object, float width, float height, bool clears) {
  auto* camera = object->AddComponent<ZEK::Camera>();
  camera->SetName("Camera");
  camera->SetTransform(object->GetComponent<ZEK::TransformComp>());
  camera->SetViewport(0, 0, width, height);
  camera->ShouldClearBg = clears;
  return camera;
}

// Centres the stub so that it ends flush with the 50 by 80 tile. For 'L', x is -21 and the width
// 8, so it covers -25 to -17, and -25 is the tile's left edge; for 'T', 36 plus half of 8 gives
// 40, the top edge. A letter other than L, R, B or T would land in the middle of the tile.
void AddStub(GameObject* tile, char side) {
  const float x = side == 'L' ? -21.0f : side == 'R' ? 21.0f : 0.0f;
  const float y = side == 'B' ? -36.0f : side == 'T' ? 36.0f : 0.0f;
  const bool across = side == 'B' || side == 'T';
  AddPicture(AddPart(tile, std::string(1, side) + "Stub", x, y, 0.5f, across ? 16.0f : 8.0f, across ? 8.0f : 20.0f),
             "Default.png", kGold);
}

}  // namespace

// The room's name is the only input: its door letters become stubs, and an ending "Ex" adds the
// exit picture. "LR", for example, gets a left and a right stub.
GameObject* BuildMiniMapTile(ZEK::Space* miniMap, const std::string& roomName) {
  GameObject* tile = AddSprite(miniMap, ("Mini" + roomName).c_str(), ImageKey("MiniMapRoom.png"), 0, 0, 0, 50, 80);
  for (char side : roomName)
    if (IsDoorLetter(side)) AddStub(tile, side);
  // The length test keeps size() - 2 from wrapping round on a very short name, and it also means
  // that "Ex" alone gets no exit mark.
  if (roomName.size() > 2 && roomName.compare(roomName.size() - 2, 2, "Ex") == 0)
    AddPicture(AddPart(tile, "ExitMark", 0, 0, 0.6f, 22, 22), "MiniMapExit.png");
  return tile;
}

// At 34 by 64 the mark leaves 8 units free on all sides of a 50 by 80 tile it is centred on, which
// is just the depth of the door stubs, so they stay visible around it.
GameObject* BuildVisitedMark(ZEK::Space* miniMap) {
  GameObject* mark = AddSprite(miniMap, "X", ImageKey("MiniMapRoom.png"), 0, 0, 1, 34, 64);
  mark->GetComponent<ZEK::Renderable>()->tint[3] = 0.85f;
  return mark;
}

GameObject* AddRoomFlow(ZEK::Space* main) {
  GameObject* flow = AddObject(main, "RoomFlow", 0, 0, 0, 1, 1);
  flow->AddComponent<Generator::RoomFlow>()->SetName("RoomFlow");
  return flow;
}

// Must run after the HUD's "New Cam" has been added, because both the component and the wipes'
// measures depend on that object.
void AddRoomTransitions(ZEK::Space* hud) {
  // The scene is not running, so its name index is empty: look among the space's objects.
  const auto found = std::find_if(hud->children.begin(), hud->children.end(),
                                  [](const GameObject* object) { return object->name == "New Cam"; });
  // Without the camera the HUD is left as it was, with neither the component nor the wipes.
  if (found == hud->children.end()) return;
  GameObject* newCam = *found;
  auto* transitions = newCam->AddComponent<RoomTransitions>();
  transitions->SetName("RoomTransitions");
  transitions->transitionVelocity = kWipeSpeed;
  transitions->offset = kWipeOffset;
  const ZEK::Vector2 view = newCam->GetComponent<ZEK::TransformComp>()->local.scale;
  // Distance of a wipe's centre from the middle at rest. With a 480 by 270 view, across is 240 +
  // 450 + 10 = 700 and down is 135 + 300 + 10 = 445, so the near edge waits 10 units outside the
  // view.
  const float across = view.x / 2 + kWipeAcross / 2 + 10, down = view.y / 2 + kWipeDown / 2 + 10;
  // x and y are the resting centre, on the side the wipe's name starts with. The 40 added to the
  // other dimension lets the wipe overlap the view by 20 units at both ends.
  const struct {
    const char* name;
    float x, y, w, h;
  } kWipes[] = {
      {"LeftToRight", -across, 0, kWipeAcross, view.y + 40},
      {"RightToLeft", across, 0, kWipeAcross, view.y + 40},
      {"TopToBottom", 0, down, view.x + 40, kWipeDown},
      {"BottomToTop", 0, -down, view.x + 40, kWipeDown},
  };
  for (const auto& wipe : kWipes) {
    GameObject* object = AddSprite(hud, wipe.name, ImageKey("Default.png"), wipe.x, wipe.y, 1, wipe.w, wipe.h);
    std::copy(kUmber, kUmber + 4, object->GetComponent<ZEK::Renderable>()->tint);
  }
}

// Two stages: "LightCam" draws the lights into a target of the screen's size, then the second
// space draws that target as one quad over the frame.
void AddLights(ZEK::Space* lights, ZEK::Space* screenQuad, const Palette& palette) {
  GameObject* lightCam = AddObject(lights, "LightCam", 0, 0, 20, 1, 1);
  ZEK::Camera* camera = AddCamera(lightCam, Tools::Level::kScreenWidth, Tools::Level::kScreenHeight, true);
  // The palette gives three ambient components, which become the colour of the light map wherever
  // no light sprite reaches; alpha is set apart.
  std::copy(palette.ambient, palette.ambient + 3, camera->ClearColor);
  camera->ClearColor[3] = 1.0f;
  camera->renderTargetWidth = static_cast<int>(Tools::Level::kScreenWidth);
  camera->renderTargetHeight = static_cast<int>(Tools::Level::kScreenHeight);
  camera->SetRenderTarget(camera->renderTargetWidth, camera->renderTargetHeight);
  GameObject* ambient = AddSprite(lights, "AmbientLight", ImageKey("PointLight.png"), 0, 0, 1, 4200, 4200);
  ambient->GetComponent<ZEK::Renderable>()->tint[3] = 0.35f;
  GameObject* player = AddSprite(lights, "PlayerLight", ImageKey("PointLight.png"), 0, 0, 2, 1100, 1100);
  const float warm[4] = {1.0f, 0.9f, 0.7f, 0.85f};
  std::copy(warm, warm + 4, player->GetComponent<ZEK::Renderable>()->tint);

  // This camera must not clear, or the frame under the light map would be lost.
  AddCamera(AddObject(screenQuad, "ScreenQuad Camera", 0, 0, 20, 1, 1), Tools::Level::kScreenWidth,
            Tools::Level::kScreenHeight, false);
  // The image here is not a file key but the name given to the light camera's object above, so the
  // two strings have to change together.
  AddSprite(screenQuad, "LightMap", "LightCam", 0, 0, 1, Tools::Level::kScreenWidth, Tools::Level::kScreenHeight);
}

// Collects plain file names first and turns them into keys at the end, so a picture added to the
// rooms needs only its file name here.
std::vector<std::string> RoomResources(int digit) {
  const Palette& palette = LevelPalette(digit);
  std::vector<std::string> images = {palette.floor,       palette.wall,       palette.wallTop, palette.pillar,
                                     palette.patch,       "SimpleShadow.png", "crate.png",     "FirePit.png",
                                     "ParticleSpark.png", "TileStone.png",    "TileWater.png", "MiniMapRoom.png",
                                     "MiniMapExit.png",   "MiniMapPlayer.png"};
  for (const char* side : {"Top", "Bottom", "Left", "Right"})
    for (const char* state : {"Closed", "Open"}) images.push_back(std::string("Door_") + side + "_" + state + ".png");
  if (digit == 0)
    images.insert(images.end(),
                  {"keyboard_controlls_tutorial.png", "controller_controlls_tutorial.png", "DropArrow.png"});
  // The set drops pictures the palette names twice and sorts the keys, which keeps the list the
  // same from run to run. The door sound is appended afterwards and so stays last.
  std::set<std::string> keys;
  for (const std::string& image : images) keys.insert(ImageKey(image));
  std::vector<std::string> resources(keys.begin(), keys.end());
  resources.push_back(Tools::Level::SoundKey("Doors.mp3"));
  return resources;
}

}  // namespace GameContent::Rooms
