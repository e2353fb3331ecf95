/*
 * Assembles the player, its bolt and shadow, and the overlay spaces that show its state, all from
 * a few small helpers for naming, boxes, pictures and text. The Build functions return objects
 * outside any space, which the caller must attach or delete; AddPlayer attaches one, so the
 * level's player and the archetype come from the same code. The Add functions for the HUD, minimap
 * and loading screen each append a space to the current Scene, so the order of the calls is the
 * drawing order. The resource functions at the end list by hand what these objects load and must
 * be kept in step with them.
 */
#include "PlayerContent.h"

#include <algorithm>
#include <iterator>

#include "Common/Figures.h"
#include "Common/Level/LevelBuilder.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Physics/CollisionContact.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Player/ArrowBehavior.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/PlayerAnimController.h"
#include "Game/Player/PlayerController.h"
#include "RoomParts.h"

namespace PlayerContent {

namespace {

using Tools::Level::AddObject;
using Tools::Level::AddSprite;
using Tools::Level::ImageKey;
using Tools::Level::SoundKey;
using ZEK::GameObject;
using ZEK::Space;

constexpr float kGold[4] = {0.85f, 0.64f, 0.25f, 1.0f};      // the HUD's bronze-gold #D9A441
constexpr float kUmber[4] = {0.118f, 0.078f, 0.047f, 1.0f};  // its dark umber #1E140C
constexpr float kPanel[4] = {0.118f, 0.078f, 0.047f, 0.6f};  // the same, see-through
// 48 x 0.2 is 9.6 HUD units, and at four screen pixels to the unit 38.4 pixels.
constexpr float kHudTextScale = 0.2f;                        // of the 48 px game font: about 38 screen pixels
constexpr const char* kFontAtlas = ".\\data\\Fonts\\OpenSans-Regular.png";  // the baked game font

// Taking the array by reference fixes its length at four at compile time; the target is a bare
// pointer and must have room for four floats.
void CopyColour(const float (&colour)[4], float* to) { std::copy(std::begin(colour), std::end(colour), to); }

// A named object with a "Transform", standing alone.
GameObject* Detached(const char* name, float x, float y, float z, float sx, float sy) {
  // The object has no space yet, so nothing else deletes it: the caller either passes it to Attach
  // or deletes it, as the archetype writer does.
  GameObject* object = ZEK::Factory::Get()->Create<GameObject>();
  object->SetName(name);
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->SetPosition({x, y, z});
  transform->SetScale({sx, sy});
  return object;
}

template <class T>
T* Named(GameObject* object, const char* name) {
  T* component = object->AddComponent<T>();
  component->SetName(name);
  return component;
}

// Sets both directions of the link, the space's child list and the object's pointer back to its
// space.
void Attach(Space* space, GameObject* object) {
  space->AddChild(object);
  object->space = space;
}

ZEK::ICollider* AddBox(GameObject* object, const char* id) {
  auto* collider = Named<ZEK::ICollider>(object, "Collider");
  collider->SetCollisionId(id);
  collider->shape = ZEK::kShapeAABB;
  return collider;
}

void AddPicture(GameObject* object, const char* image) {
  Named<ZEK::Renderable>(object, "Renderable")->SetTextureName(ImageKey(image));
}

// A camera drawing over what the spaces before it drew.
GameObject* AddOverlayCamera(Space* space, const char* name, float width, float height) {
  GameObject* object = AddObject(space, name, 0, 0, 20, 1, 1);
  auto* camera = Named<ZEK::Camera>(object, "Camera");
  // The camera is given its own object's transform, so moving the object moves the view.
  camera->SetTransform(object->GetComponent<ZEK::TransformComp>());
  camera->SetViewport(0, 0, width, height);
  camera->ShouldClearBg = false;
  return object;
}

GameObject* AddText(Space* space, const char* name, const char* text, float x, float y, float scale) {
  GameObject* object = AddObject(space, name, x, y, 3, scale, scale);
  auto* label = Named<ZEK::TextRenderable>(object, "TextRenderable");
  label->SetTextureName(kFontAtlas);
  label->SetText(text);
  CopyColour(kGold, label->tint);
  return object;
}

GameObject* AddSpriteTinted(Space* space, const char* name, const char* image, float x, float y, float z, float width,
                            float height, const float (&tint)[4]) {
  GameObject* object = AddSprite(space, name, ImageKey(image), x, y, z, width, height);
  CopyColour(tint, object->GetComponent<ZEK::Renderable>()->tint);
  return object;
}

// A counter: its icon and, beside it, its text.
void AddCounter(Space* hud, const char* icon, const char* image, const char* text, float y) {
  // The icon's left edge, -219 - 6 = -225, lines up with that of the health frame, -170 - 55 =
  // -225.
  AddSprite(hud, icon, ImageKey(image), -219, y, 1, 12, 12);
  AddText(hud, text, "0", -210, y - 2, kHudTextScale);
}

}  // namespace

GameObject* BuildPlayer() {
  GameObject* player = Detached("Player", 0, 0, 10, kPlayerScale, kPlayerScale);
  // At 0.95 per frame about half the speed is left after 14 frames without input.
  Named<ZEK::RigidBody>(player, "RigidBody")->drag = kBodyDrag;
  // The body from the feet (35 below the origin) to the waist, narrower than the figure.
  ZEK::ICollider* body = AddBox(player, "Player");
  body->offsetPosY = 10.0f;
  // The offsets are added to the object's scale, so subtracting kPlayerScale leaves a box of 80 x
  // 90 whatever the figure's size. Raised by 10, it reaches from 10 - 45 = -35, the feet, up to
  // 55.
  body->offsetScaleX = 80.0f - kPlayerScale;
  body->offsetScaleY = 90.0f - kPlayerScale;
  Named<Emitter>(player, "Emitter");
  Named<ZEK::SkeletonAnimComp>(player, "SkeletonAnimComp")->SkelAnimName = "Main_char.anim";
  Named<ZEK::SkeletonRenderable>(player, "SkeletonRenderable");
  auto* controller = Named<PlayerController>(player, "PlayerController");
  // Both speeds start out equal; changing one alone would let the player begin at a speed other
  // than its base.
  controller->movementSpeed = controller->baseSpeed = kMovementSpeed;
  controller->dodgeSpeed = kDodgeSpeed;
  controller->crossbowCooldown = kCrossbowCooldown;
  Named<PlayerAnimController>(player, "PlayerAnimController");
  auto* orderer = Named<ZEK::ZOrderer>(player, "ZOrderer");
  orderer->isStatic = false;
  orderer->feet = static_cast<float>(Tools::kFeetBelowOrigin);
  return player;
}

// The bolt flies at a constant speed (no drag) and passes through what it touches (a ghost).
GameObject* BuildArrow() {
  GameObject* arrow = Detached("arrow", 0, 0, 12, 64, 24);
  AddPicture(arrow, "DropArrow.png");
  // A factor of 1 keeps the whole speed each frame, where the player's body keeps 0.95. The box
  // below has no offsets, so it is as large as the picture, 64 x 24.
  Named<ZEK::RigidBody>(arrow, "RigidBody")->drag = 1.0f;
  AddBox(arrow, "arrow")->isGhost = true;
  Named<ArrowBehavior>(arrow, "ArrowBehavior");
  return arrow;
}

GameObject* BuildShadow() {
  GameObject* shadow = Detached("Shadow", 0, 0, 1, 120, 45);
  AddPicture(shadow, "SimpleShadow.png");
  return shadow;
}

GameObject* AddPlayer(Space* space, float x, float y) {
  GameObject* player = BuildPlayer();
  Attach(space, player);
  // SetPosition replaces all three coordinates, so the depth 10 from BuildPlayer has to be given
  // again.
  player->GetComponent<ZEK::TransformComp>()->SetPosition({x, y, 10});
  return player;
}

GameObject* AddPlayerCamera(Space* space) {
  GameObject* camera = Tools::Level::AddGameCamera(space);
  Named<CameraController>(camera, "CameraController");
  return camera;
}

Space* AddHud() {
  Space* hud = ZEK::Scene::Get()->AddSpace("HUD");
  GameObject* camera = AddOverlayCamera(hud, "New Cam", kHudWidth, kHudHeight);
  camera->GetComponent<ZEK::TransformComp>()->SetScale({kHudWidth, kHudHeight});
  // A dark panel under the bar and the counters (and the forge's weapon icon at its right
  // end) keeps them readable on any floor; a thin gold rule frames it, as the menus' panels.
  constexpr float kLeft = -236, kRight = -80, kBottom = 78, kTop = 130, kRule = 0.75f;
  // Gives a centre of (-158, 104) and a size of 156 x 52. With the view's edges at -240 and 135,
  // the panel keeps 4 units from the left and 5 from the top.
  const float cx = (kLeft + kRight) / 2, cy = (kBottom + kTop) / 2, w = kRight - kLeft, h = kTop - kBottom;
  AddSpriteTinted(hud, "HudPanel", "Default.png", cx, cy, 0.5f, w, h, kPanel);
  const struct {
    const char* name;
    float x, y, w, h;
  } rules[] = {{"HudPanelTop", cx, kTop, w, kRule},
               {"HudPanelBottom", cx, kBottom, w, kRule},
               {"HudPanelLeft", kLeft, cy, kRule, h},
               {"HudPanelRight", kRight, cy, kRule, h}};
  // Each rule is centred on its edge of the panel and is 0.75 units thick, three screen pixels.
  // Depth 0.6 puts it just over the panel at 0.5 and under the bar and icons, which start at 1.
  for (const auto& rule : rules)
    AddSpriteTinted(hud, rule.name, "Default.png", rule.x, rule.y, 0.6f, rule.w, rule.h, kGold);
  AddSprite(hud, "HealthFrame", ImageKey("HealthBarFrame.png"), -170, 119, 1, 110, 14);
  // The fill lies over the frame and is 5 units shorter at each end: -220 to -120 inside -225 to
  // -115. Its width of 100 is the full bar.
  AddSprite(hud, "Health", ImageKey("HealthBarFill.png"), -170, 119, 2, 100, 7);
  AddText(hud, "healthText", "50/50", -110, 117, kHudTextScale);
  // The rows are 15 apart for icons 12 high, which leaves a gap of 3; the lower icon ends at 80, 2
  // above the panel's bottom edge, so a third row needs a taller panel.
  AddCounter(hud, "arrowHUD", "IconArrow.png", "ArrowText", 101);
  AddCounter(hud, "evrinHUD", "IconEvrin.png", "EvrinText", 86);
  return hud;
}

void AddLowLifeFlash(Space* hud) {
  GameObject* flash = AddSprite(hud, "LowLife", ImageKey("LowLifeVignette.png"), 0, 0, 4, kHudWidth, kHudHeight);
  // Only the alpha changes, so the picture keeps its colours for when the overlay is shown.
  flash->GetComponent<ZEK::Renderable>()->tint[3] = 0.0f;
}

Space* AddMiniMap() {
  Space* map = ZEK::Scene::Get()->AddSpace("MiniMap");
  // The room flow sizes the view and the backdrop "Fondou" (270 units, 960 zoomed) every
  // frame; the backdrop is the camera's child, so it follows the camera over the tiles.
  GameObject* camera = AddOverlayCamera(map, "camera1", 270, 270);
  // The colour comes from kUmber with its own alpha, so the game still shows through the map.
  const float backdrop[4] = {kUmber[0], kUmber[1], kUmber[2], 0.7f};
  // The depth is relative to the camera at 20, so -21 puts the backdrop at -1, behind the marker
  // at 11.
  GameContent::Rooms::AddPicture(GameContent::Rooms::AddPart(camera, "Fondou", 0, 0, -21, 270, 270), "Default.png",
                                 backdrop);
  AddSprite(map, "MiniPlayer", ImageKey("MiniMapPlayer.png"), 0, 0, 11, 24, 24);
  return map;
}

Space* AddLoadingScreen(bool generatedLevel, bool tutorial) {
  using Tools::Level::kScreenHeight;
  using Tools::Level::kScreenWidth;
  Space* loading = ZEK::Scene::Get()->AddSpace("Loading Screen");
  AddOverlayCamera(loading, "Loading Cam", kScreenWidth, kScreenHeight);
  GameObject* cover =
      AddSprite(loading, "Loading Screen", ImageKey("LoadingScreen.png"), 0, 0, 0, kScreenWidth, kScreenHeight);
  // Elsewhere the screen fades from black; a generated level shows the picture until it is built.
  if (!generatedLevel) {
    // A black tint turns the picture black while its alpha stays as it was. This branch returns
    // early, so tutorial has no effect unless generatedLevel is set too.
    float* tint = cover->GetComponent<ZEK::Renderable>()->tint;
    tint[0] = tint[1] = tint[2] = 0.0f;
    return loading;
  }
  // Centred at -460 and 160 high, the strip spans -540 to -380 and so rests on the screen's bottom
  // edge. The floor below takes exactly the same place.
  AddSprite(loading, "GroundF", ImageKey("LoadingGround.png"), 0, -460, 1, kScreenWidth, 160);
  // The tutorial comes before the first level: the camera would leave the later levels' floor
  // and card showing there, so it has none.
  if (!tutorial) {
    AddSprite(loading, "FloorF", ImageKey("LoadingFloor.png"), 0, -460, 1, kScreenWidth, 160);
    AddSprite(loading, "Level", ImageKey("LEV1.png"), 0, -190, 1, 900, 160);
  }
  AddText(loading, "Loading", "LOADING", -130, -330, 1.0f);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "Dot" + std::to_string(i + 1);
    // The dots stand at 110, 140 and 170, and being 24 wide they leave gaps of 6. Their names
    // count from 1.
    AddSprite(loading, name.c_str(), ImageKey("LoadingDot.png"), 110.0f + 30.0f * i, -318, 1, 24, 24);
  }
  return loading;
}

std::vector<std::string> PlayerResources() {
  // The bolt and the shadow are made during play and are not in the saved scene, so a scan of the
  // scene would miss their pictures; they have to be named here.
  std::vector<std::string> keys = {".\\data\\Spine\\Main_char.anim", ImageKey("Void.png"), ImageKey("SimpleShadow.png"),
                                   ImageKey("DropArrow.png")};
  for (const char* sound : {"Male_Grunt01.mp3", "coins.mp3", "Male_Jump_Grunt01.mp3", "AttackSound2.mp3",
                            "Hit_BigMetalPunch.mp3", "Crossbow_MagicShot2.mp3", "crossbowReload.mp3"})
    keys.push_back(SoundKey(sound));
  return keys;
}

std::vector<std::string> HudResources() {
  // Covers the pictures of AddHud and of AddLowLifeFlash, which the level adds in a separate call.
  std::vector<std::string> keys;
  for (const char* image :
       {"HealthBarFrame.png", "HealthBarFill.png", "LowLifeVignette.png", "IconArrow.png", "IconEvrin.png"})
    keys.push_back(ImageKey(image));
  return keys;
}

std::vector<std::string> MiniMapResources() { return {ImageKey("MiniMapPlayer.png")}; }

std::vector<std::string> LoadingScreenResources(bool generatedLevel) {
  std::vector<std::string> keys = {ImageKey("LoadingScreen.png")};
  // Follows the same split as AddLoadingScreen: without generatedLevel the cover is the one
  // picture needed. "LEV2.png" is listed as well, although the screen is built with "LEV1.png".
  if (generatedLevel)
    for (const char* image : {"LoadingGround.png", "LoadingFloor.png", "LEV1.png", "LEV2.png", "LoadingDot.png"})
      keys.push_back(ImageKey(image));
  return keys;
}

}  // namespace PlayerContent
