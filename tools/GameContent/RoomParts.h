#pragma once
// The pieces rooms are made of, shared by the room builder and the layouts:
// parts placed by world offsets from their parent's centre (stored in the
// parent's scaled frame), pictures, tile strips, static boxes, and props
// (pillars, wall blocks, crates, fire pits, basins, carpets). Depths: the
// floor at 0, flat things up to 1, props that stand at 9 (behind characters,
// whose depth runs from 10 to 19), wall caps and side doors at 19.5.
#include <string>

#include "Rooms.h"

namespace ZEK {
class GameObject;
}

namespace GameContent::Rooms {

constexpr float kFloorZ = 0.0f, kFlatZ = 0.3f, kStandingZ = 9.0f, kFrontZ = 19.5f;

// A child of parent with a "Transform" at (x, y) from the parent's centre and of world size
// (w, h), at depth z above the parent.
ZEK::GameObject* AddPart(ZEK::GameObject* parent, const std::string& name, float x, float y, float z, float w, float h);
// A "Renderable" showing the image (a bare name under data/Images), tinted.
void AddPicture(ZEK::GameObject* part, const std::string& image, const float tint[4] = nullptr);
// A part covering (x0, y0)-(x1, y1) with a "TileMap" of image, cells close to cellW x cellH.
ZEK::GameObject* AddTileStrip(ZEK::GameObject* room, const std::string& name, const std::string& image, float x0,
                              float y0, float x1, float y1, float z, float cellW, float cellH, int orientation = 0);
// A static box collider of the part's size, moved and grown by the offsets (world units).
void AddBox(ZEK::GameObject* part, const std::string& collisionId, float dx = 0, float dy = 0, float dw = 0,
            float dh = 0, bool ghost = false);
// A picture-less static box (x0, y0)-(x1, y1).
void AddSolid(ZEK::GameObject* room, const std::string& name, const std::string& collisionId, float x0, float y0,
              float x1, float y1);

void AddPillar(ZEK::GameObject* room, const Palette& palette, float x, float y);
// A free-standing wall of w x h (footprint), its face at the bottom and its cap above.
void AddWallBlock(ZEK::GameObject* room, const Palette& palette, float x, float y, float w, float h);
void AddCrate(ZEK::GameObject* room, float x, float y, float size);
void AddFirePit(ZEK::GameObject* room, float x, float y);
void AddBasin(ZEK::GameObject* room, float x, float y, float w, float h);
void AddCarpet(ZEK::GameObject* room, float x, float y, float w, float h, const float colour[3]);
// Flat tiles of the palette's patch image, for wear and moss.
void AddPatch(ZEK::GameObject* room, const Palette& palette, float x, float y, int columns, int rows);

// The props of the plan's layout.
void FurnishRoom(ZEK::GameObject* room, const RoomPlan& plan);

}  // namespace GameContent::Rooms
