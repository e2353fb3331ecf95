// [SECTION] pieces  [SECTION] the shaft and the platform  [SECTION] the fire, the anvil
// and the shop  [SECTION] the swappers  [SECTION] the set piece's colliders  [SECTION]
// breakables, exit, lights, HUD
//
// Depths: everything of the set piece lies below z 10, where the depth orderer starts,
// so the player, the enemies and the breakables (z 10 to 19) always stand in front of it.
// Within the set piece the file order is the drawing order, back to front.
#include "ForgeContent.h"

#include <array>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/Font.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/Clouds.h"
#include "Game/Player/InteractableBehavior.h"
#include "Game/Player/Scroller.h"
#include "Particles.h"
#include "Platform/Files.h"

namespace GameContent::Forge {

namespace {

using Tools::Level::AddChildObject;
using Tools::Level::AddObject;
using Tools::Level::ImageKey;
using ZEK::GameObject;
using ZEK::Space;

// [SECTION] pieces

constexpr float kTile = 256.0f;
constexpr float kWallHeight = 192.0f, kWallTopHeight = 48.0f;
// The shaft behind the platform: the painted 1920 by 1080 pictures at twice their size (they
// are painted for it), so they fill the view wherever the camera follows the player on the
// platform.
constexpr float kShaftWidth = 3840.0f, kShaftHeight = 2160.0f, kShaftY = -300.0f;
// Bronze-gold hint text and umber panels, as the menus.
constexpr float kGold[4] = {0.85f, 0.64f, 0.25f, 1.0f};
constexpr float kUmber[4] = {0.118f, 0.078f, 0.047f, 1.0f};
constexpr float kPriceTextScale = 0.8f;

void Tint(ZEK::Renderable* drawable, const float colour[4]) { std::copy(colour, colour + 4, drawable->tint); }

void Tint(ZEK::Renderable* drawable, float r, float g, float b, float a) {
  const float colour[4] = {r, g, b, a};
  Tint(drawable, colour);
}

GameObject* Sprite(Space* space, const char* name, const char* file, float x, float y, float z, float width,
                   float height) {
  return Tools::Level::AddSprite(space, name, ImageKey(file), x, y, z, width, height);
}

ZEK::Renderable* AddPicture(GameObject* object, const char* file) {
  return Tools::Level::AddRenderable(object, ImageKey(file));
}

GameObject* ChildSprite(GameObject* parent, const char* name, const char* file, float x, float y, float z, float width,
                        float height) {
  GameObject* child = AddChildObject(parent, name, x, y, z, width, height);
  AddPicture(child, file);
  return child;
}

// A static box of the owner's scale grown by (growX, growY); a ghost only reports contacts.
ZEK::ICollider* AddBox(GameObject* object, const char* id, bool ghost, float growX = 0.0f, float growY = 0.0f) {
  return Tools::Level::AddBox(object, id, {.ghost = ghost, .growX = growX, .growY = growY});
}

// An invisible wall of that size, centred at (x, y).
GameObject* Barrier(Space* space, const char* name, float x, float y, float width, float height, bool ghost) {
  GameObject* object = AddObject(space, name, x, y, 1.0f, width, height);
  AddBox(object, "Wall", ghost);
  return object;
}

// The game font's width of text at scale, so texts can be centred; an estimate without the font.
float TextWidth(const std::string& text, float scale) {
  static ZEK::ZKGfxFont font;
  static const bool loaded =
      ZEK::FileExists(ZEK::kGameFontPath) && ZEK::LoadFont(ZEK::kGameFontPixelSize, &font, nullptr);
  float width = 0.0f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto code = static_cast<unsigned char>(text[i]);
    if (!loaded || !font.HasGlyph(code)) {
      width += 0.62f * ZEK::kGameFontPixelSize;
      continue;
    }
    width += font.Glyph(code).advance;
    if (i + 1 < text.size()) width += font.Kerning(code, static_cast<unsigned char>(text[i + 1]));
  }
  return width * scale;
}

// A text in the game font, a child of parent, whose line starts at x (centred on x when
// centred) with its middle at y; its transform's scale is the text's size.
GameObject* AddText(GameObject* parent, const char* name, const std::string& text, float x, float y, float z,
                    float scale, const float colour[4], bool centred) {
  const float baseline = y - 0.35f * ZEK::kGameFontPixelSize * scale;
  const float left = centred ? x - TextWidth(text, scale) / 2.0f : x;
  GameObject* object = AddChildObject(parent, name, left, baseline, z, scale, scale);
  auto* drawn = object->AddComponent<ZEK::TextRenderable>();
  drawn->SetName("TextRenderable");
  drawn->SetTextureName(".\\data\\Fonts\\OpenSans-Regular.png");
  drawn->SetText(text);
  Tint(drawn, colour);
  return object;
}

// [SECTION] the shaft and the platform

// The starting picture rises out of view, the central one loops with its copy, the ending
// one waits a picture lower and rises into place once nothing is affordable. It waits 10
// units higher than a whole picture, so it overlaps the copy it follows wherever, within
// its last 5-unit step, the central picture's cycle ended.
void AddShaft(Space* main) {
  struct Picture {
    const char* name;
    const char* file;
    float y;
    bool starting, central, ending;
  };
  const Picture pictures[] = {{"ScrollCentral", "ScrollCentral.png", kShaftY, false, true, false},
                              {"ScrollEnd", "ScrollEnd.png", kShaftY - kShaftHeight + 10.0f, false, false, true},
                              {"ScrollStart", "ScrollStart.png", kShaftY, true, false, false}};
  for (const Picture& p : pictures) {
    GameObject* object = Sprite(main, p.name, p.file, 0.0f, p.y, 0.0f, kShaftWidth, kShaftHeight);
    auto* scroller = object->AddComponent<Scroller>();
    scroller->startingPicture = p.starting;
    scroller->centralPicture = p.central;
    scroller->endingPicture = p.ending;
  }
}

void AddFloor(Space* main) {
  GameObject* object = AddObject(main, "Forge Floor", kFloorLeft + 0.5f, kFloorBottom + 0.5f, 1.0f, 1.0f, 1.0f);
  auto* map = object->AddComponent<ZEK::TileMap>();
  map->SetName("TileMap");
  const int columns = static_cast<int>((kFloorRight - kFloorLeft) / kTile);
  const int rows = static_cast<int>((kFloorTop - kFloorBottom) / kTile);
  map->SetGrid(rows, columns, static_cast<int>(kFloorRight - kFloorLeft), static_cast<int>(kFloorTop - kFloorBottom));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = 1;
      tile->TextureName = "Floor_Forge.png";
      tile->Orientation = 90 * ((row * 3 + column) % 4);  // turned, so the stones do not repeat at a glance
    }
}

// The back wall with its top, the front face under the floor's edge, the side edges and the
// back pillars.
void AddWalls(Space* main) {
  const int pieces = static_cast<int>((kFloorRight - kFloorLeft) / kTile);
  for (int i = 0; i < pieces; ++i) {
    const float x = kFloorLeft + kTile * (static_cast<float>(i) + 0.5f);
    const std::string n = std::to_string(i + 1);
    Sprite(main, ("Back Wall " + n).c_str(), "Wall_Forge.png", x, kFloorTop + kWallHeight / 2.0f, 1.1f, kTile,
           kWallHeight);
    Sprite(main, ("Back Wall Top " + n).c_str(), "WallTop_Forge.png", x,
           kFloorTop + kWallHeight + kWallTopHeight / 2.0f, 1.1f, kTile, kWallTopHeight);
    GameObject* face = Sprite(main, ("Front Face " + n).c_str(), "Wall_Forge.png", x,
                              kFloorBottom - kWallTopHeight / 2.0f - kWallHeight / 2.0f, 1.1f, kTile, kWallHeight);
    Tint(face->GetComponent<ZEK::Renderable>(), 0.62f, 0.55f, 0.5f, 1.0f);  // the side away from the fire
    Sprite(main, ("Front Edge " + n).c_str(), "WallTop_Forge.png", x, kFloorBottom, 1.2f, kTile, kWallTopHeight);
  }
  const float half = 1.5707964f;
  for (int side = 0; side < 2; ++side) {
    const float x = side == 0 ? kFloorLeft : kFloorRight;
    for (int i = 0; i < 2; ++i) {
      const std::string n = std::string(side == 0 ? "Left" : "Right") + " Edge " + std::to_string(i + 1);
      GameObject* edge = Sprite(main, n.c_str(), "WallTop_Forge.png", x, kFloorBottom + kTile * (i + 0.5f), 1.2f, kTile,
                                kWallTopHeight);
      edge->GetComponent<ZEK::TransformComp>()->SetRotation(half);
    }
    Sprite(main, side == 0 ? "Left Pillar" : "Right Pillar", "Pillar_Forge.png", x, kFloorTop + 70.0f, 1.3f, 96.0f,
           224.0f);
  }
  GameObject* bridge =
      Sprite(main, "Bottom Bridge", "WallTop_Forge.png", -420.0f, kFloorBottom - 2.0f, 1.25f, 300.0f, kWallTopHeight);
  Tint(bridge->GetComponent<ZEK::Renderable>(), 0.85f, 0.72f, 0.58f, 1.0f);
}

// Smoke from the fire drifting up the shaft.
void AddSmoke(Space* main) {
  struct Puff {
    const char* name;
    const char* file;
    float x, y, alpha;
  };
  for (const Puff& p : {Puff{"Forge Smoke 1", "Cloud2.png", -470.0f, -20.0f, 0.22f},
                        Puff{"Forge Smoke 2", "Cloud3.png", -400.0f, 110.0f, 0.14f}}) {
    GameObject* smoke = Sprite(main, p.name, p.file, p.x, p.y, 1.15f, 420.0f, 180.0f);
    Tint(smoke->GetComponent<ZEK::Renderable>(), 0.3f, 0.25f, 0.22f, p.alpha);
    smoke->AddComponent<Clouds>()->SetName("Clouds");
  }
}

// [SECTION] the fire, the anvil and the shop

// A flame of the fire pit: its name, how many, their life, width, rise and size, its colour.
Puff Flame(int count, float life, float lifeVariation, float spread, float rise, float riseVariation,
           float sideVariation, float size, float endSize, std::array<float, 4> colour, bool additive) {
  return {.texture = "ParticleSpark.png",
          .additive = additive,
          .count = count,
          .lifeTime = life,
          .lifeVariation = lifeVariation,
          .spreadX = spread,
          .spreadY = 20.0f,
          .shiftX = 0.0f,
          .liftY = 10.0f,
          .velocityY = rise,
          .velocityVarX = sideVariation,
          .velocityVarY = riseVariation,
          .accelerationY = 0.0f,
          .sizeBegin = size,
          .sizeEnd = endSize,
          .sizeVariation = size * 0.3f,
          .begin = colour,
          .end = colour};
}

// The fire pit's four systems. The shop tints every one towards its offer's colour (their
// end colours too), so these are their resting colours. The embers' bed blends normally; the
// flames and the rising sparks above it are added as light.
void AddFire(Space* main, float x, float y) {
  const std::pair<const char*, Puff> flames[] = {
      {"Fire", Flame(14, 0.8f, 0.3f, 150.0f, 30.0f, 20.0f, 30.0f, 80.0f, 36.0f, {0.8f, 0.26f, 0.05f, 1.0f}, false)},
      {"ParticleSystem1",
       Flame(60, 0.65f, 0.3f, 130.0f, 150.0f, 50.0f, 50.0f, 48.0f, 6.0f, {1.0f, 0.48f, 0.1f, 0.8f}, true)},
      {"ParticleSystem2",
       Flame(36, 0.5f, 0.25f, 70.0f, 190.0f, 60.0f, 30.0f, 34.0f, 4.0f, {1.0f, 0.78f, 0.3f, 0.8f}, true)},
      {"ParticleSystem3",
       Flame(24, 1.3f, 0.8f, 160.0f, 240.0f, 120.0f, 140.0f, 8.0f, 2.0f, {1.0f, 0.62f, 0.22f, 1.0f}, true)},
  };
  for (const auto& [name, flame] : flames) AddParticles(AddObject(main, name, x, y, 6.0f, 1.0f, 1.0f), flame);
}

// The hammer hangs from a rig stretched 2000 times upwards: the purchase bobs the hammer's
// local height by a thousandth per frame, which the rig turns into a visible stroke.
void AddAnvil(Space* main) {
  Sprite(main, "Bellows", "Bellows.png", -660.0f, -205.0f, 3.0f, 180.0f, 120.0f);
  Sprite(main, "Fire Pit", "FirePit.png", -460.0f, -250.0f, 3.0f, 260.0f, 180.0f);
  AddFire(main, -460.0f, -255.0f);
  Sprite(main, "Anvil", "Anvil.png", -100.0f, -255.0f, 3.0f, 220.0f, 140.0f);
  GameObject* rig = AddObject(main, "Hammer Rig", 40.0f, -200.0f, 3.5f, 1.0f, 2000.0f);
  GameObject* hammer = ChildSprite(rig, "pilon martillus", "Hammer.png", 40.0f, -200.0f, 3.5f, 120.0f, 60.0f);
  hammer->GetComponent<ZEK::TransformComp>()->SetRotation(0.6f);
  for (const auto& [name, x, y, w, h] : {std::tuple{"Fire Pit Block", -520.0f, -280.0f, 420.0f, 110.0f},
                                         std::tuple{"Anvil Block", -90.0f, -290.0f, 250.0f, 70.0f}})
    Barrier(main, name, x, y, w, h, false);
}

// The shop's offer on the wall above the anvil: the upgrade's picture, its price card with
// the currency icon, shown while the player stands in the zone; the hints on the floor.
void AddShop(Space* main, int price) {
  const char* pictures[3][2] = {{"damageUpgrade", "UpgradeWeapon.png"},
                                {"heartUpgrade", "UpgradeHeart.png"},
                                {"arrowUpgrade", "UpgradeArrow.png"}};
  for (const auto& [name, file] : pictures) Sprite(main, name, file, -200.0f, -40.0f, 5.0f, 120.0f, 120.0f);
  // A card is its picture; the price is its child, nearer, so it is drawn over the card.
  const char* cards[3][2] = {{"WeaponCard", "PriceCard_Weapon.png"},
                             {"HeartCard", "PriceCard_Heart.png"},
                             {"ArrowCard", "PriceCard_Arrow.png"}};
  for (const auto& [name, file] : cards) {
    GameObject* card = Sprite(main, name, file, 0.0f, -40.0f, 5.0f, 160.0f, 100.0f);
    AddText(card, (std::string(name) + " Price").c_str(), std::to_string(price), -52.0f, -62.0f, 5.2f, kPriceTextScale,
            kUmber, false);
  }
  Sprite(main, "evrinIcon", "IconEvrin.png", 50.0f, -62.0f, 5.3f, 38.0f, 38.0f);

  GameObject* zone = AddObject(main, "ForgeInteractionZone", -100.0f, -390.0f, 1.0f, 1.0f, 1.0f);
  AddBox(zone, "Interactable", true, 329.0f, 169.0f);
  auto* hammerSound = zone->AddComponent<Emitter>();
  hammerSound->SetName("Emitter");
  auto* shop = zone->AddComponent<InteractableBehavior>();
  shop->kind = InteractableBehavior::kWeaponUpgrader;
  shop->weaponPrice = shop->heartPrice = shop->arrowPrice = price;

  const char* hints[2][2] = {{"keyboard controls", "LEFT / RIGHT  CHOOSE      TAB  BUY"},
                             {"controller controls", "LB / RB  CHOOSE      Y  BUY"}};
  for (const auto& [name, line] : hints) {
    const float scale = 0.6f;
    GameObject* panel =
        Sprite(main, name, "Default.png", -100.0f, -560.0f, 2.0f, TextWidth(line, scale) + 56.0f, 52.0f);
    Tint(panel->GetComponent<ZEK::Renderable>(), kUmber[0], kUmber[1], kUmber[2], 0.82f);
    AddText(panel, (std::string(name) + " text").c_str(), line, -100.0f, -560.0f, 2.1f, scale, kGold, true);
  }
}

// [SECTION] the swappers

// Each swapper: the rack (first child), the weapon on it (second), the input hint (third,
// shown above the weapon while the player stands in front).
void AddSwappers(Space* main) {
  struct Swapper {
    const char* name;
    const char* display;
    const char* file;
    float x, width, height;
  };
  const Swapper swappers[] = {{"SwordSwapper", "sword", "WeaponSword.png", 250.0f, 30.0f, 90.0f},
                              {"ShieldSwapper", "shield", "WeaponShield.png", 440.0f, 65.0f, 65.0f},
                              {"FlailSwapper", "flail", "WeaponFlail.png", 630.0f, 85.0f, 35.0f}};
  for (const Swapper& s : swappers) {
    GameObject* station = AddObject(main, s.name, s.x, -320.0f, 1.0f, 1.0f, 1.0f);
    AddBox(station, "Interactable", true, 169.0f, 169.0f);
    station->AddComponent<InteractableBehavior>();
    const std::string base = s.display;
    ChildSprite(station, (base + " rack").c_str(), "WeaponRack.png", s.x, -185.0f, 3.0f, 180.0f, 152.0f);
    ChildSprite(station, s.display, s.file, s.x, -170.0f, 3.2f, s.width, s.height);
    GameObject* hint = ChildSprite(station, (base + " hint").c_str(), "tabButton.png", s.x, -40.0f, 5.5f, 50.0f, 50.0f);
    hint->GetComponent<ZEK::Renderable>()->tint[3] = 0.0f;
  }
  Barrier(main, "Rack Block", 440.0f, -245.0f, 600.0f, 50.0f, false);
}

// [SECTION] the set piece's colliders

// Railings close the platform until the player first stands in the shop; then they let the
// player through and the blockers, on the same lines, close it for the ride. "Blocker 3"
// and "Right Boundary" open the right side once the ride has arrived.
void AddEnclosure(Space* main) {
  const float left = kFloorLeft + 20.0f, right = kFloorRight - 20.0f, bottom = kFloorBottom - 10.0f;
  const float top = kFloorTop - 30.0f, midY = (kFloorBottom + kFloorTop) / 2.0f;
  const float sideHeight = (kFloorTop - kFloorBottom) / 2.0f, width = kFloorRight - kFloorLeft;
  struct Line {
    const char* name;
    float x, y, w, h;
    bool ghost;
  };
  const Line lines[] = {
      {"Barandilleit left back collider", left, midY + sideHeight / 2.0f, 30.0f, sideHeight, false},
      {"Barandilleit left front collider", left, midY - sideHeight / 2.0f, 30.0f, sideHeight, false},
      {"Barandilleit right back collider", right, midY + sideHeight / 2.0f, 30.0f, sideHeight, false},
      {"Barandilleit right front collider", right, midY - sideHeight / 2.0f, 30.0f, sideHeight, false},
      {"Barandilleit bottom right collider", width / 4.0f, bottom, width / 2.0f, 30.0f, false},
      {"Barandilleit bottom left collider", -width * 3.0f / 8.0f - 60.0f, bottom, width / 4.0f - 120.0f, 30.0f, false},
      {"Bot Door left Child", -width / 8.0f - 60.0f, bottom, width / 4.0f + 120.0f, 30.0f, false},
      {"Barandilleit top right collider", width / 4.0f, top, width / 2.0f, 30.0f, false},
      {"Barandilleit top left collider", -width / 4.0f, top, width / 2.0f, 30.0f, false},
      {"Blocker 1", left, midY, 30.0f, 2.0f * sideHeight, true},
      {"Blocker 2", 0.0f, bottom, width, 30.0f, true},
      {"Blocker 3", right, midY, 30.0f, 2.0f * sideHeight, true},
      {"Blocker 4", 0.0f, top, width, 30.0f, true},
      {"Right Boundary", right - 12.0f, midY, 20.0f, 2.0f * sideHeight, false},
  };
  for (const Line& l : lines) Barrier(main, l.name, l.x, l.y, l.w, l.h, l.ghost);
}

void AddMusic(Space* main) {
  GameObject* object = AddObject(main, "Forge Music", 0.0f, 0.0f, 0.0f, 1.0f, 1.0f);
  auto* music = object->AddComponent<Emitter>();
  music->SetName("Emitter");
  music->Filename = Tools::Level::SoundKey("Music_Forge.mp3");
  music->IsMusic = music->Looped = music->PlayOnInit = true;
}

}  // namespace

void AddSetPiece(Space* main, int price) {
  AddShaft(main);
  AddFloor(main);
  AddWalls(main);
  AddSmoke(main);
  AddAnvil(main);
  AddSwappers(main);
  AddShop(main, price);
  AddEnclosure(main);
  AddMusic(main);
}

// [SECTION] breakables, exit, lights, HUD

void AddBreakables(Space* main) {
  PlaceArchetype(main, "StatueSpartan", -650.0f, -500.0f);
  PlaceArchetype(main, "StatueZeus", 650.0f, -500.0f);
  struct Spot {
    float x, y;
  };
  for (const Spot& s : {Spot{-265.0f, -250.0f}, Spot{130.0f, -250.0f}, Spot{-470.0f, -610.0f}, Spot{-360.0f, -625.0f},
                        Spot{470.0f, -615.0f}})
    PlaceArchetype(main, "Vessel", s.x, s.y);
}

void AddExit(Space* main) {
  const float midY = (kFloorBottom + kFloorTop) / 2.0f;
  GameObject* room = AddObject(main, "ForgeRoom", 0.0f, midY, 0.0f, kFloorRight - kFloorLeft, kFloorTop - kFloorBottom);
  AddBox(room, "Room", true);
  auto* rooms = room->AddComponent<Generator::DefaultRooms>();
  rooms->roomName = "R";  // its door code: one door, on the right
  GameObject* door =
      ChildSprite(room, "ExitDoor", "Door_Right_Closed.png", kFloorRight + 20.0f, midY, 1.4f, 80.0f, 240.0f);
  AddBox(door, "Door", false);
  door->AddComponent<Generator::Doors>()->doorLetter = 'R';
  AddObject(main, "RoomFlow", 0.0f, 0.0f, 0.0f, 1.0f, 1.0f)->AddComponent<Generator::RoomFlow>();
}

// The light map: cleared to the shaft's dim ambient, the warm lights of the forge over it.
void AddLights() {
  ZEK::Scene* scene = ZEK::Scene::Get();
  Space* lights = scene->AddSpace("Lights");
  GameObject* camera = AddObject(lights, "LightCam", kOverview.x, kOverview.y, kOverview.z, 1.0f, 1.0f);
  auto* lens = camera->AddComponent<ZEK::Camera>();
  lens->SetName("Camera");
  lens->SetTransform(camera->GetComponent<ZEK::TransformComp>());
  lens->SetViewport(0, 0, Tools::Level::kScreenWidth, Tools::Level::kScreenHeight);
  const float ambient[4] = {0.46f, 0.4f, 0.38f, 1.0f};
  std::copy(ambient, ambient + 4, lens->ClearColor);
  lens->renderTargetWidth = static_cast<int>(Tools::Level::kScreenWidth);
  lens->renderTargetHeight = static_cast<int>(Tools::Level::kScreenHeight);
  lens->SetRenderTarget(lens->renderTargetWidth, lens->renderTargetHeight);
  struct Lamp {
    const char* name;
    float x, y, size;
    float colour[4];
  };
  const Lamp lamps[] = {
      {"AmbientFireLight", -460.0f, -230.0f, 1250.0f, {253.0f / 255.0f, 219.0f / 255.0f, 93.0f / 255.0f, 1.0f}},
      {"Shop Light", -100.0f, -330.0f, 1200.0f, {1.0f, 0.86f, 0.66f, 0.85f}},
      {"Rack Light", 440.0f, -280.0f, 1100.0f, {1.0f, 0.8f, 0.6f, 0.8f}},
  };
  for (const Lamp& lamp : lamps) {
    GameObject* light = Sprite(lights, lamp.name, "PointLight.png", lamp.x, lamp.y, 1.0f, lamp.size, lamp.size);
    Tint(light->GetComponent<ZEK::Renderable>(), lamp.colour);
    light->AddComponent<ZEK::Light>()->SetName("Light");
  }
  Space* quad = scene->AddSpace("ScreenQuad");
  Tools::Level::AddSprite(quad, "Light Map", "LightCam", 0.0f, 0.0f, 0.0f, Tools::Level::kScreenWidth,
                          Tools::Level::kScreenHeight);
  GameObject* screen = AddObject(quad, "ScreenQuad Camera", 0.0f, 0.0f, 20.0f, 1.0f, 1.0f);
  auto* screenLens = screen->AddComponent<ZEK::Camera>();
  screenLens->SetName("Camera");
  screenLens->SetTransform(screen->GetComponent<ZEK::TransformComp>());
  screenLens->SetViewport(0, 0, Tools::Level::kScreenWidth, Tools::Level::kScreenHeight);
  screenLens->ShouldClearBg = false;
}

void AddHudIcons(Space* hud) {
  struct Icon {
    const char* name;
    const char* file;
    float width, height;
  };
  const Icon icons[] = {{"SwordIcon", "WeaponSword.png", 25.0f, 58.0f},
                        {"ShieldIcon", "WeaponShield.png", 52.0f, 52.0f},
                        {"FlailIcon", "WeaponFlail.png", 66.0f, 29.0f}};
  // In HUD units (a quarter of the screen's), at the right end of the player's panel.
  for (const Icon& icon : icons)
    Sprite(hud, icon.name, icon.file, -92.0f, 93.0f, 1.0f, icon.width / 4, icon.height / 4);
}

const std::vector<std::string>& CodeResources() {
  static const std::vector<std::string> kKeys = {
      ImageKey("tabButton.png"),
      ImageKey("weaponSelectorButtons.png"),
      ImageKey("Door_Right_Open.png"),  // the exit door opens
      ImageKey("brokenVessel.png"),
      ImageKey("Statue_Archer broken.png"),
      ImageKey("Statue_Zeus broken.png"),
      ImageKey("Statue_Mino broken 1.png"),
      ImageKey("Statue_Mino broken 2.png"),
      ImageKey("Statue_Spartan broken 1.png"),
      ImageKey("Statue_Spartan broken 2.png"),
      Tools::Level::SoundKey("Hit_HammerSmashRock1.mp3"),
      Tools::Level::SoundKey("statueBreak.mp3"),
      Tools::Level::SoundKey("Smash_DistantBottle.mp3"),
      Tools::Level::SoundKey("coins.mp3"),
  };
  return kKeys;
}

}  // namespace GameContent::Forge
