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

// Level name -> archetypes its code can create.
inline const std::map<std::string, std::vector<std::string>>& ArchetypesMadeByCode() {
  // The spawners place the enemies, the fury throws feathers, every death drops currency.
  static const std::vector<std::string> kFighting = {"Skeleton", "RangedCyclops", "Satyr",
                                                     "Fury",     "featherAttack", "AnimatedEvrin"};
  static const std::map<std::string, std::vector<std::string>> kMade = {
      {"Gen2", kFighting},
      {"Gen3", kFighting},
      {"FirstRoom", {"Skeleton", "RangedCyclops"}},
      // The gate's spawner builds the arena; each room makes its minimap tile.
      {"Boss", {"BossRoom", "MiniBoss", "MiniGate"}},
  };
  return kMade;
}

// The content budget: all of data/ and the largest texture side.
constexpr unsigned long long kDataBudgetBytes = 40ull * 1024 * 1024;
constexpr int kMaxTextureSide = 2048;

}  // namespace ContentCheck
