// Which rooms each level has, how they look and how many enemies they hold.
#include <string>

#include "Game/Generator/RoomCodes.h"
#include "Rooms.h"

namespace GameContent::Rooms {

namespace {

// Every non-empty set of door letters but the full "BLRT", which the start rooms use. An entry's
// place drives its layout and enemy count in GeneratedRoomPlans, so inserting a code in the middle
// changes the rooms after it.
constexpr const char* kCodes[] = {"B", "BL", "BLR", "BLT", "BR", "BRT", "BT", "L", "LR", "LRT", "LT", "R", "RT", "T"};

// An FNV-1a hash that relies on unsigned wrap-around, folded into 1 to 32749: never zero, and the
// same on each run for the same name.
unsigned SeedOf(const std::string& name) {
  unsigned seed = 2166136261u;
  for (unsigned char c : name) seed = (seed ^ c) * 16777619u;
  return seed % 32749u + 1;
}

Layout LayoutAt(int index) { return static_cast<Layout>(index % static_cast<int>(Layout::kCount)); }

RoomPlan Plan(const std::string& name, const std::string& roomName, const std::string& doors, int digit) {
  RoomPlan plan;
  plan.name = name;
  plan.roomName = roomName;
  plan.doorSides = doors;
  plan.digit = digit;
  plan.seed = SeedOf(name);
  return plan;
}

}  // namespace

// The palettes are function statics, so the returned reference stays valid; an unknown digit gets
// the tutorial look.
const Palette& LevelPalette(int digit) {
  static const Palette kTutorial{"Floor_Forge.png",  "Wall_Forge.png", "WallTop_Forge.png",
                                 "Pillar_Forge.png", "TileDirt.png",   {0.78f, 0.70f, 0.60f}};
  static const Palette kSlate{"Floor_Gen2.png",  "Wall_Gen2.png", "WallTop_Gen2.png",
                              "Pillar_Gen2.png", "TileDirt.png",  {0.60f, 0.64f, 0.74f}};
  static const Palette kRuins{"Floor_Gen3.png",  "Wall_Gen3.png", "WallTop_Gen3.png",
                              "Pillar_Gen3.png", "TileGrass.png", {0.62f, 0.68f, 0.56f}};
  // A dim, reddish ambient under the player's lamp.
  static const Palette kBasalt{"Floor_Boss.png",  "Wall_Boss.png", "WallTop_Boss.png",
                               "Pillar_Boss.png", "TileDirt.png",  {0.40f, 0.30f, 0.28f}};
  switch (digit) {
    case kSlateLook:
      return kSlate;
    case kRuinsLook:
      return kRuins;
    case kBasaltLook:
      return kBasalt;
    default:
      return kTutorial;
  }
}

// Every code once (and "B" twice in "Gen2"); the two levels lay the same code out
// differently, and dead ends, where a fight cannot be walked past, hold the most enemies.
std::vector<RoomPlan> GeneratedRoomPlans(int digit) {
  std::vector<RoomPlan> plans;
  int index = 0;
  for (const char* code : kCodes) {
    const int variants = digit == 1 && std::string(code) == "B" ? 2 : 1;
    for (int variant = 1; variant <= variants; ++variant, ++index) {
      RoomPlan plan = Plan(RoomArchetypeName(code, digit, variant), code, code, digit);
      // index counts variants too, so after the second "B" digit 1 runs one ahead: "BL" has index
      // 2 there and asks for 7, but index 1 for digit 2 and asks for 9, before LayoutAt wraps
      // them.
      plan.layout = LayoutAt(digit == 1 ? index * 3 + 1 : index * 5 + 4);
      const bool deadEnd = plan.doorSides.size() == 1;
      // Dead ends get 5 or 6 by digit; the rest cycle through 3, 4, 5 or 4, 5, 6.
      plan.enemies = deadEnd ? 4 + digit : 2 + digit + index % 3;
      plans.push_back(plan);
    }
  }
  return plans;
}

std::vector<RoomPlan> ExitRoomPlans(int digit) {
  std::vector<RoomPlan> plans;
  for (char c : kDoorLetters) {
    RoomPlan plan = Plan(std::string(1, c) + "+Exit" + std::to_string(digit) + "_1", std::string(1, c) + "Ex",
                         std::string(1, c), digit);
    // The way out faces the way in: door 'L' gives "LEx" with its exit on 'R'. With spawners off,
    // BuildRoom adds no neighbour spawner here.
    plan.exitSide = OppositeDoor(c);
    plan.spawners = false;
    plan.layout = Layout::kFireCourt;
    plans.push_back(plan);
  }
  return plans;
}

RoomPlan StartRoomPlan(int digit) {
  RoomPlan plan = Plan("StartRoom", "BLRT", "BLRT", digit);
  // Both digits name the room "StartRoom", so the name alone would seed them alike.
  plan.seed = SeedOf("StartRoom" + std::to_string(digit));
  plan.layout = digit == 1 ? Layout::kOpenHall : Layout::kColonnade;
  return plan;
}

std::vector<RoomPlan> TutorialRoomPlans() {
  RoomPlan first = Plan("Tuto1", "R", "R", 0);
  first.layout = Layout::kOpenHall;
  RoomPlan second = Plan("Tuto2", "LR", "LR", 0);
  second.layout = Layout::kStoreroom;
  second.enemies = 2;
  RoomPlan third = Plan("Tuto3", "LEx", "L", 0);
  third.exitSide = 'R';
  third.layout = Layout::kFireCourt;
  third.enemies = 3;
  return {first, second, third};
}

// The tutorial names repeat the room names set in TutorialRoomPlans and must change with them.
// "BLRT" is added separately because kCodes leaves it out.
std::vector<std::string> RoomNamesOf(int digit) {
  if (digit == 0) return {"R", "LR", "LEx"};
  std::vector<std::string> names(std::begin(kCodes), std::end(kCodes));
  names.push_back("BLRT");
  for (char c : kDoorLetters) names.push_back(std::string(1, c) + "Ex");
  return names;
}

}  // namespace GameContent::Rooms
