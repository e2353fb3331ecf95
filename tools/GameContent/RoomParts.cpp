/*
 * Builds room pieces as child objects from small helpers: AddPart creates and places the child,
 * AddPicture or a tile map gives it a look, and AddBox gives it a collider. Callers work in world
 * units from the parent's centre, and AddPart converts these into the parent's scaled frame. The
 * parent therefore needs a transform with an up-to-date, non-zero world scale before anything is
 * added to it. The props combine these helpers and keep no state between calls.
 */
#include "RoomParts.h"

#include <algorithm>
#include <cmath>

#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Physics/CollisionContact.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"

namespace GameContent::Rooms {

using ZEK::GameObject;

GameObject* AddPart(GameObject* parent, const std::string& name, float x, float y, float z, float w, float h) {
  auto* child = ZEK::Factory::Get()->Create<GameObject>();
  child->SetName(name.c_str());
  child->space = parent->space;
  parent->AddChild(child);
  auto* transform = child->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  // The child must already be attached, because the next line reads the parent transform this call
  // finds.
  transform->FindParent();
  const ZEK::TransformRecord& frame = transform->parent->world;
  // Offsets and sizes are divided by the parent's world scale, while z is kept as given. Flames
  // set 10 above the centre of a pit 180 high are stored as 10 / 180, about 0.056.
  transform->local.position = {x / frame.scale.x, y / frame.scale.y};
  transform->local.translation = {transform->local.position.x, transform->local.position.y, z};
  transform->local.scale = {w / frame.scale.x, h / frame.scale.y};
  transform->UpdateWorld();
  return child;
}

void AddPicture(GameObject* part, const std::string& image, const float tint[4]) {
  auto* picture = part->AddComponent<ZEK::Renderable>();
  picture->SetName("Renderable");
  picture->SetTextureName(Tools::Level::ImageKey(image));
  if (tint) std::copy(tint, tint + 4, picture->tint);
}

GameObject* AddTileStrip(GameObject* room, const std::string& name, const std::string& image, float x0, float y0,
                         float x1, float y1, float z, float cellW, float cellH, int orientation) {
  const float w = x1 - x0, h = y1 - y0;
  GameObject* part = AddPart(room, name, (x0 + x1) / 2, (y0 + y1) / 2, z, w, h);
  auto* map = part->AddComponent<ZEK::TileMap>();
  map->SetName("TileMap");
  // Rounding to whole cells, with at least one, stretches or shrinks them to fill the strip: water
  // of 760 x 220 with cells of 100 gets 8 columns and 2 rows, so each cell is 95 x 110.
  const int columns = std::max(1, static_cast<int>(std::lround(w / cellW)));
  const int rows = std::max(1, static_cast<int>(std::lround(h / cellH)));
  map->SetGrid(rows, columns, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      ZEK::Tile* tile = map->At(row, column);
      tile->ID = 1;
      tile->TextureName = image;
      tile->Orientation = orientation;
    }
  return part;
}

void AddBox(GameObject* part, const std::string& collisionId, float dx, float dy, float dw, float dh, bool ghost) {
  auto* box = part->AddComponent<ZEK::ICollider>();
  box->SetName("Collider");
  box->SetCollisionId(collisionId);
  box->shape = ZEK::kShapeAABB;
  box->isStatic = true;
  box->isGhost = ghost;
  box->offsetPosX = dx;
  box->offsetPosY = dy;
  box->offsetScaleX = dw;
  box->offsetScaleY = dh;
}

void AddSolid(GameObject* room, const std::string& name, const std::string& collisionId, float x0, float y0, float x1,
              float y1) {
  AddBox(AddPart(room, name, (x0 + x1) / 2, (y0 + y1) / 2, 0, x1 - x0, y1 - y0), collisionId);
}

namespace {

const float kShadowTint[4] = {1, 1, 1, 0.7f};

void AddShadow(GameObject* room, float x, float y, float w) {
  AddPicture(AddPart(room, "Shadow", x, y, 0.2f, w, w * 0.375f), "SimpleShadow.png", kShadowTint);
}

}  // namespace

// Standing props show above their footprint; the collider is the footprint near the base.
void AddPillar(GameObject* room, const Palette& palette, float x, float y) {
  AddShadow(room, x, y - 100, 150);
  GameObject* pillar = AddPart(room, "Pillar", x, y, kStandingZ, 96, 224);
  AddPicture(pillar, palette.pillar);
  // The height is 224 - 164 = 60, centred 82 below the middle, so the box runs from y - 112 to y -
  // 52: flush with the base, leaving the shaft free to pass behind.
  AddBox(pillar, "prop", 0, -82, 0, -164);
}

void AddWallBlock(GameObject* room, const Palette& palette, float x, float y, float w, float h) {
  // The face takes half the footprint, up to 160: a block 300 high gets 150 of face and 150 of
  // cap, one 360 high gets 160 and 200.
  const float face = std::min(160.0f, h * 0.5f);
  const float x0 = x - w / 2, x1 = x + w / 2, y0 = y - h / 2, y1 = y + h / 2;
  AddTileStrip(room, "BlockFace", palette.wall, x0, y0, x1, y0 + face, kStandingZ, 256, 192);
  AddTileStrip(room, "BlockCap", palette.wallTop, x0, y0 + face, x1, y1, kStandingZ, 256, 70);
  AddSolid(room, "Block", "Wall", x0, y0, x1, y1);
}

void AddCrate(GameObject* room, float x, float y, float size) {
  AddShadow(room, x, y - size * 0.45f, size * 1.2f);
  GameObject* crate = AddPart(room, "Crate", x, y, kStandingZ, size, size);
  AddPicture(crate, "crate.png");
  AddBox(crate, "prop", 0, -size * 0.1f, 0, -size * 0.2f);
}

void AddFirePit(GameObject* room, float x, float y) {
  GameObject* pit = AddPart(room, "FirePit", x, y, kFlatZ, 260, 180);
  AddPicture(pit, "FirePit.png");
  AddBox(pit, "prop", 0, 0, -40, -60);
  // Depth adds to the pit's own, so kFlatZ is subtracted to bring the flames to 9.5: over the
  // standing props at 9, under the characters from 10.
  GameObject* flames = AddPart(pit, "Flames", 0, 10, kStandingZ + 0.5f - kFlatZ, 1, 1);
  auto* fire = flames->AddComponent<ZEK::ParticleSystem>();
  fire->SetName("ParticleSystem");
  fire->UsesTextures = true;
  fire->TextureName = Tools::Level::ImageKey("ParticleSpark.png");
  fire->UseBlending = true;
  fire->Looping = true;
  fire->ParticleNumb = 70;
  fire->PositionVarX = 70;
  fire->PositionVarY = 20;
  fire->VelocityY = 120;
  fire->VelocityVarX = 25;
  fire->VelocityVarY = 40;
  fire->SizeBegin = 34;
  fire->SizeEnd = 6;
  fire->LifeTime = 0.9f;
  fire->LifeTimeVar = 0.4f;
  const float begin[4] = {1.0f, 0.75f, 0.3f, 0.9f}, end[4] = {0.9f, 0.2f, 0.05f, 0.0f};
  std::copy(begin, begin + 4, fire->BeginColors);
  std::copy(end, end + 4, fire->EndColors);
}

void AddBasin(GameObject* room, float x, float y, float w, float h) {
  AddTileStrip(room, "BasinRim", "TileStone.png", x - w / 2 - 40, y - h / 2 - 40, x + w / 2 + 40, y + h / 2 + 40, 0.1f,
               80, 80);
  GameObject* water =
      AddTileStrip(room, "Basin", "TileWater.png", x - w / 2, y - h / 2, x + w / 2, y + h / 2, 0.2f, 100, 100);
  // Growing by 40 in all puts the collider's edge 20 outside the water on each side, halfway
  // across the rim.
  AddBox(water, "prop", 0, 0, 40, 40);
}

// A carpet: a gold border, the colour inside and a gold lozenge with a coloured heart.
void AddCarpet(GameObject* room, float x, float y, float w, float h, const float colour[3]) {
  const float border[4] = {0.85f, 0.64f, 0.25f, 1.0f};
  const float inner[4] = {colour[0], colour[1], colour[2], 1.0f};
  AddPicture(AddPart(room, "CarpetBorder", x, y, 0.1f, w, h), "Default.png", border);
  AddPicture(AddPart(room, "Carpet", x, y, 0.12f, w - 24, h - 24), "Default.png", inner);
  // A carpet 440 high gives a side of 198, which spans about 280 from tip to tip once turned by 45
  // degrees, inside the inner field's 416. The shorter edge must exceed about 89, or the second
  // lozenge, 40 smaller, has no size left.
  const float side = std::min(w, h) * 0.45f;
  for (int i = 0; i < 2; ++i) {
    GameObject* lozenge = AddPart(room, "CarpetLozenge", x, y, 0.14f + 0.01f * i, side - 40 * i, side - 40 * i);
    lozenge->GetComponent<ZEK::TransformComp>()->local.rotation = 0.7853982f;
    // AddPart worked out the world transform before the rotation was set, so it has to be
    // refreshed.
    lozenge->GetComponent<ZEK::TransformComp>()->UpdateWorld();
    AddPicture(lozenge, "Default.png", i == 0 ? border : inner);
  }
}

// Has no collider and lies at 0.05, over the floor but under the carpets, which start at 0.1.
void AddPatch(GameObject* room, const Palette& palette, float x, float y, int columns, int rows) {
  const float cell = 90;
  AddTileStrip(room, "Patch", palette.patch, x - columns * cell / 2, y - rows * cell / 2, x + columns * cell / 2,
               y + rows * cell / 2, 0.05f, cell, cell);
}

}  // namespace GameContent::Rooms
