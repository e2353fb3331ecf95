// The props of each layout. Everything stands in the four quarters of the
// floor, clear of the door lanes through the centre and of the walls, and is
// mirrored left and right with a small seeded jitter, so rooms of one layout
// still differ.
#include <cmath>

#include "Platform/Random.h"
#include "RoomParts.h"

namespace GameContent::Rooms {

using ZEK::GameObject;

namespace {

// Quarter rows: the upper one below the top wall's face, the lower one above the bottom wall.
constexpr float kUpperY = 470, kLowerY = -590;

// Maps one draw linearly onto -range to +range: 0 gives -range and 32767 gives +range. Each call
// uses up a draw, so adding or moving one shifts the props placed after it.
float Jitter(float range) { return (static_cast<float>(ZEK::Random15()) / 32767.0f * 2.0f - 1.0f) * range; }
bool Chance(int percent) { return ZEK::Random15() % 100 < percent; }

void PatchesAround(GameObject* room, const Palette& palette, int count) {
  for (int i = 0; i < count; ++i) {
    // The low bit of i picks the side and the next bit the row: 0 is lower left, 1 lower right, 2
    // upper left, 3 upper right. A count of 2 therefore fills just the lower row.
    const float x = (i % 2 ? 1 : -1) * (700 + Jitter(500)), y = (i / 2 % 2 ? kUpperY : kLowerY) + Jitter(80);
    AddPatch(room, palette, x, y, 2 + ZEK::Random15() % 2, 1 + ZEK::Random15() % 2);
  }
}

void OpenHall(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    AddPillar(room, palette, sx * (1450 + Jitter(60)), 560);
    AddPillar(room, palette, sx * (1450 + Jitter(60)), -640);
  }
  const float red[3] = {0.42f, 0.09f, 0.11f};
  // Centred on y -50, the middle of the side doors' gap, and without a collider, so the lane stays
  // open.
  AddCarpet(room, 0, -50, 900 + Jitter(150), 440, red);
  for (float sx : {-1.0f, 1.0f}) AddFirePit(room, sx * 1000, kUpperY - 100);
}

void Colonnade(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f})
    for (float x : {520.0f, 920.0f, 1320.0f, 1700.0f}) {
      AddPillar(room, palette, sx * x, 540);
      // The three inner columns keep their lower pillar; the one at 1700 loses it about half the
      // time, rolled separately for each side.
      if (x < 1650 || Chance(50)) AddPillar(room, palette, sx * x, -620);
    }
  const float blue[3] = {0.12f, 0.2f, 0.4f};
  AddCarpet(room, 0, -50, 3300, 320, blue);
}

void Crossing(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    AddWallBlock(room, palette, sx * (1050 + Jitter(80)), kUpperY + 40, 780 + Jitter(100), 300);
    AddWallBlock(room, palette, sx * (1050 + Jitter(80)), kLowerY - 20, 780 + Jitter(100), 300);
    // A block reaches at most 1130 + 440 = 1570 from the centre, so a crate at 1680, whose near
    // edge is at 1630, stays clear of it.
    if (Chance(60)) AddCrate(room, sx * 1680, kUpperY - 120, 100);
    if (Chance(60)) AddCrate(room, sx * 1680, kLowerY + 120, 90);
  }
  PatchesAround(room, palette, 2);
}

void Alcoves(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f})
    for (float x : {700.0f, 1400.0f}) {
      // The blocks meet the walls and divide them into bays: 580 + 180 = 760 is the top wall's
      // inner edge, and -690 - 170 = -860 the bottom one's.
      AddWallBlock(room, palette, sx * x, 580, 160, 360);
      AddWallBlock(room, palette, sx * x, -690, 160, 340);
      const float bay = sx * (x + 330);
      if (bay * sx < 1800 && Chance(70)) AddCrate(room, bay + Jitter(60), 640, 100 + Jitter(15));
      if (bay * sx < 1800 && Chance(50)) AddCrate(room, bay + Jitter(60), -760, 100 + Jitter(15));
    }
}

void FireCourt(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    AddFirePit(room, sx * (1100 + Jitter(80)), kUpperY);
    AddPillar(room, palette, sx * 1500, kUpperY + 90);
    AddPillar(room, palette, sx * 700, kUpperY + 90);
    if (Chance(60)) AddFirePit(room, sx * (1100 + Jitter(80)), kLowerY);
  }
  const float red[3] = {0.35f, 0.07f, 0.09f};
  AddCarpet(room, 0, -50, 520, 1400, red);
}

void Storeroom(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    for (float x = 450; x < 1750; x += 150 + Jitter(30)) {
      if (Chance(75)) AddCrate(room, sx * x, 660 + Jitter(20), 110 + Jitter(20));
      // The lowest crate is centred at -790 and at most 120 high, so its bottom is at -850, just
      // above the bottom wall's edge at -860. More jitter or size here would push crates into the
      // wall.
      if (Chance(55)) AddCrate(room, sx * x, -770 + Jitter(20), 100 + Jitter(20));
    }
    AddCrate(room, sx * 1000, kUpperY - 60, 120);
  }
  PatchesAround(room, palette, 2);
}

void PoolHall(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    // Both pools and the two pillars share this one jittered x, so they shift together and the
    // pillars' centres stay 140 beyond the rim, whose edge is 420 from x.
    const float x = sx * (1100 + Jitter(60));
    AddBasin(room, x, kUpperY, 760, 220);
    AddBasin(room, x, kLowerY + 20, 760, 200);
    AddPillar(room, palette, x + sx * 560, kUpperY + 60);
    AddPillar(room, palette, x - sx * 560, kUpperY + 60);
  }
  const float green[3] = {0.1f, 0.28f, 0.22f};
  AddCarpet(room, 0, -50, 1100, 360, green);
}

void BrokenHall(GameObject* room, const Palette& palette) {
  for (float sx : {-1.0f, 1.0f}) {
    AddWallBlock(room, palette, sx * (800 + Jitter(150)), kUpperY + Jitter(60), 300 + Jitter(120), 260);
    AddWallBlock(room, palette, sx * (1450 + Jitter(100)), kLowerY + Jitter(40), 260 + Jitter(80), 240);
    AddCrate(room, sx * (1350 + Jitter(100)), kUpperY + 150, 90);
    if (Chance(60)) AddPillar(room, palette, sx * (500 + Jitter(60)), kLowerY + 40);
  }
  PatchesAround(room, palette, 3);
}

}  // namespace

void FurnishRoom(GameObject* room, const RoomPlan& plan) {
  // Seeding on each call makes the props depend on the plan alone, not on the rooms built before
  // it. It has to come before the first Jitter or Chance.
  ZEK::SeedRandom15(plan.seed);
  const Palette& palette = LevelPalette(plan.digit);
  switch (plan.layout) {
    case Layout::kOpenHall:
      OpenHall(room, palette);
      break;
    case Layout::kColonnade:
      Colonnade(room, palette);
      break;
    case Layout::kCrossing:
      Crossing(room, palette);
      break;
    case Layout::kAlcoves:
      Alcoves(room, palette);
      break;
    case Layout::kFireCourt:
      FireCourt(room, palette);
      break;
    case Layout::kStoreroom:
      Storeroom(room, palette);
      break;
    case Layout::kPoolHall:
      PoolHall(room, palette);
      break;
    case Layout::kBrokenHall:
    case Layout::kCount:
      BrokenHall(room, palette);
      break;
    case Layout::kBare:
      break;
  }
}

}  // namespace GameContent::Rooms
