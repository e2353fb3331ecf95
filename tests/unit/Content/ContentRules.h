#pragma once
// What the game's code asks of the data, in one place, for the content check.
// Game engineers extend these tables as they write handlers and spawners:
// - every pair of "Collision ID"s that a handler reacts to (either order) must
//   have a row in data/CollisionTable/CollisionTable.json;
// - every archetype that code instantiates while a level runs (not named in the
//   level file itself) is listed under that level, so its pictures and sounds
//   are checked against the level's resource list too.
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ContentCheck {

inline const std::vector<std::pair<std::string, std::string>>& HandledCollisionPairs() {
  static const std::vector<std::pair<std::string, std::string>> kPairs = {
      {"Attack", "Player"},
      {"Shield", "Player"},
      {"arrow", "Player"},
      // The room enemies' hit intake and the satyr's bounces.
      {"Attack", "SkeletonCol"},
      {"arrow", "SkeletonCol"},
      {"Shield", "SkeletonCol"},
      {"Player", "SkeletonCol"},
      {"Wall", "SkeletonCol"},
      {"Attack", "SatyrCol"},
      {"arrow", "SatyrCol"},
      {"Player", "SatyrCol"},
      {"Wall", "SatyrCol"},
      {"prop", "SatyrCol"},
      {"Door", "SatyrCol"},
      {"Breakable", "SatyrCol"},
      {"Attack", "RangedCyclops"},
      {"arrow", "RangedCyclops"},
      {"Player", "RangedCyclops"},
      {"Attack", "Fury"},
      {"arrow", "Fury"},
      {"Shield", "Fury"},
      {"Player", "Fury"},
      {"Wall", "Fury"},
      {"featherAttack", "Player"},
      {"featherAttack", "Wall"},
      {"featherAttack", "Shield"},
      // The boss's body (BossBehavior).
      {"Boss", "Attack"},
      {"Boss", "arrow"},
      {"Boss", "Player"},
      {"Boss", "Wall"},
      // What hurts, stops or refills the player (PlayerController's hits).
      {"Player", "ArrowSpawner"},
      {"Player", "SkBone"},
      {"Player", "featherAttack"},
      {"Player", "Beam"},
      {"Player", "Axe"},
      {"Player", "Boss"},
      {"Player", "RangedCyclops"},
      {"Player", "SatyrCol"},
      {"Player", "SkeletonCol"},
      {"Player", "Fury"},
      // The bolt ends on whatever it touches (ArrowBehavior).
      {"arrow", "Wall"},
      // Pickups, forge stations and breakables (world objects).
      {"Pickup", "Player"},
      {"Interactable", "Player"},
      {"Attack", "Breakable"},
      {"arrow", "Breakable"},
      {"Player", "Breakable"},
      {"Door", "Player"},
  };
  return kPairs;
}

// Component type -> archetypes its code creates while it runs, wherever it is placed.
inline const std::map<std::string, std::vector<std::string>>& ArchetypesMadeByComponent() {
  static const std::map<std::string, std::vector<std::string>> kMade = {
      {"PlayerController", {"arrow", "Shadow"}},
      // Breakables drop pickups and raise dust; the forge's purchase raises sparkles.
      {"Breakables", {"AnimatedEvrin", "DropHeart", "DropArrow", "Dust", "StatueDust"}},
      {"InteractableBehavior", {"sparkles"}},
      // The room enemies drop currency; the fury throws feathers; the mini-boss summons.
      {"SkeletonBehavior", {"AnimatedEvrin", "Skeleton"}},
      {"SatyrBehavior", {"AnimatedEvrin"}},
      {"RangedCyclopsBehavior", {"AnimatedEvrin"}},
      {"FuriesBehavior", {"AnimatedEvrin", "featherAttack"}},
      {"EnemySpawner", {"Skeleton", "RangedCyclops", "Satyr", "Fury"}},
  };
  return kMade;
}

// Component type -> pictures and sounds its code loads by name while it runs, wherever it is
// placed (a level or archetype holding the component lists them).
inline const std::map<std::string, std::vector<std::string>>& KeysLoadedByComponent() {
  static const std::map<std::string, std::vector<std::string>> kKeys = {
      {"SkeletonBehavior",
       {".\\data\\Images\\exclamation.png", ".\\data\\Images\\Void.png", ".\\data\\Images\\SimpleShadow.png",
        ".\\data\\Sounds\\Skeleton_Hit_Bone1.mp3", ".\\data\\Sounds\\Skeleton_Bodyfall2.mp3"}},
      {"SatyrBehavior",
       {".\\data\\Images\\exclamation.png", ".\\data\\Sounds\\Troll01_Laugh1.mp3", ".\\data\\Sounds\\satyr_rolling.mp3",
        ".\\data\\Sounds\\Troll01_Death3.mp3"}},
      {"RangedCyclopsBehavior",
       {".\\data\\Images\\exclamation.png", ".\\data\\Images\\laser.png", ".\\data\\Images\\laserEnd.png",
        ".\\data\\Sounds\\SmallCreature3_Roar1.mp3", ".\\data\\Sounds\\SmallCreature1_Death1.mp3"}},
      {"FuriesBehavior", {".\\data\\Images\\exclamation.png"}},
      {"BossBehavior",
       {".\\data\\Sounds\\Rhinosaur_Howl2.mp3", ".\\data\\Sounds\\Rhinosaur_Growl2.mp3",
        ".\\data\\Sounds\\Rhinosaur_DeathGrowl2.mp3", ".\\data\\Images\\Default.png"}},
  };
  return kKeys;
}

// The minimap tiles every room-based level's rooms make, and the visited mark.
inline std::vector<std::string> MiniMapArchetypes() {
  return {"MiniB",  "MiniBL", "MiniBLR", "MiniBLT", "MiniBR",   "MiniBRT", "MiniBT",  "MiniL",   "MiniLR",  "MiniLRT",
          "MiniLT", "MiniR",  "MiniRT",  "MiniT",   "MiniBLRT", "MiniBEx", "MiniLEx", "MiniREx", "MiniTEx", "X"};
}

// The rooms the generator makes in a generated level (digit 1 "Gen2", 2 "Gen3"), with its
// exit rooms and minimap tiles.
inline std::vector<std::string> GeneratedLevelArchetypes(const std::string& digit) {
  std::vector<std::string> names = MiniMapArchetypes();
  for (const char* code : {"B", "BL", "BLR", "BLT", "BR", "BRT", "BT", "L", "LR", "LRT", "LT", "R", "RT", "T"})
    names.push_back(std::string(code) + digit + "_1");
  if (digit == "1") names.push_back("B1_2");
  for (const char* letter : {"B", "L", "R", "T"}) names.push_back(std::string(letter) + "+Exit" + digit + "_1");
  return names;
}

// Level name -> archetypes its code can create.
inline const std::map<std::string, std::vector<std::string>>& ArchetypesMadeByCode() {
  // The neighbour spawners build each level's rooms; each room makes its minimap tile.
  static const std::map<std::string, std::vector<std::string>> kMade = [] {
    std::map<std::string, std::vector<std::string>> made;
    made["Gen2"] = GeneratedLevelArchetypes("1");
    made["Gen3"] = GeneratedLevelArchetypes("2");
    made["FirstRoom"] = MiniMapArchetypes();
    made["FirstRoom"].insert(made["FirstRoom"].end(), {"Tuto2", "Tuto3"});
    // The gate's spawner builds the arena.
    made["Boss"] = {"BossRoom", "MiniBoss", "MiniGate"};
    return made;
  }();
  return kMade;
}

// The picture code shows in place of one a tree names: an opening door swaps its
// "..._Closed.png" for "..._Open.png". Empty when code swaps nothing in.
inline std::string PictureSwappedInFor(const std::string& key) {
  const std::string closed = "_Closed.png";
  if (key.size() <= closed.size() || key.compare(key.size() - closed.size(), closed.size(), closed) != 0) return {};
  return key.substr(0, key.size() - closed.size()) + "_Open.png";
}

// The content budget: all of data/ and the largest texture side.
constexpr unsigned long long kDataBudgetBytes = 40ull * 1024 * 1024;
constexpr int kMaxTextureSide = 2048;

}  // namespace ContentCheck
