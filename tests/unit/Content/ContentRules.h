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
      // Pickups, forge stations and breakables (world objects).
      {"Pickup", "Player"},
      {"Interactable", "Player"},
      {"Attack", "Breakable"},
      {"arrow", "Breakable"},
      {"Player", "Breakable"},
  };
  return kPairs;
}

// Level name -> archetypes its code can create.
inline const std::map<std::string, std::vector<std::string>>& ArchetypesMadeByCode() {
  // Pickups and dust from breakables, the forge's sparkles.
  static const std::vector<std::string> kWorld = {"AnimatedEvrin", "DropHeart",  "DropArrow",
                                                  "Dust",          "StatueDust", "sparkles"};
  static const std::map<std::string, std::vector<std::string>> kMade = {{"FirstForge", kWorld}, {"Forge", kWorld}};
  return kMade;
}

// The content budget: all of data/ and the largest texture side.
constexpr unsigned long long kDataBudgetBytes = 40ull * 1024 * 1024;
constexpr int kMaxTextureSide = 2048;

}  // namespace ContentCheck
