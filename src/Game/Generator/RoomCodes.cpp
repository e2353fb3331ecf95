/*
 * Defines the door-code alphabet and turns a code into a room archetype. SpawnRoomByCode sorts the
 * letters, looks up how many variants the level has for that code, draws one and instantiates it.
 * The two count tables must be filled first, which the spawning and listing functions ensure
 * through MakeGeneratedRoomsReady; with empty tables every code counts zero variants.
 */
#include "Game/Generator/RoomCodes.h"

#include <algorithm>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Json.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Scene/Scene.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Platform/Random.h"

std::map<std::string, int> FirstVariantCounts;
std::map<std::string, int> SecondVariantCounts;

namespace {

// These are all the one-, two- and three-letter codes in B, L, R, T order. A code with four doors
// is absent, so it has no variants and spawns nothing.
constexpr const char* kKnownCodes[] = {"B", "BL", "BLR", "BLT", "BR", "BRT", "BT",
                                       "L", "LR", "LRT", "LT",  "R",  "RT",  "T"};

const std::map<std::string, int>& TableFor(const std::string& levelName) {
  return levelName == "Gen2" ? FirstVariantCounts : SecondVariantCounts;
}

}  // namespace

bool IsDoorLetter(char c) {
  return std::find(std::begin(kDoorLetters), std::end(kDoorLetters), c) != std::end(kDoorLetters);
}

char OppositeDoor(char letter) {
  switch (letter) {
    case 'B':
      return 'T';
    case 'T':
      return 'B';
    case 'L':
      return 'R';
    case 'R':
      return 'L';
    default:
      // '0' stands for no door and is dropped by SortRoomCode, so it can be appended to a code
      // without harm.
      return '0';
  }
}

// Walking the alphabet instead of the input sorts, removes repeats and drops foreign characters at
// once: "R0BR" becomes "BR".
std::string SortRoomCode(const std::string& code) {
  std::string sorted;
  for (char letter : kDoorLetters)
    if (code.find(letter) != std::string::npos) sorted.push_back(letter);
  return sorted;
}

// Numbers outside 0 to 127 become the null letter instead of being cut down to some other
// character.
char LetterFromCode(int code) { return code >= 0 && code < 128 ? static_cast<char>(code) : '\0'; }

void WriteLetterKeys(nlohmann::json& out, const char* typeName, const char* key, char letter) {
  out["Name"] = typeName;
  out[key] = static_cast<int>(letter);
}

void ReadLetterKeys(const nlohmann::json& in, std::string& name, const char* key, char& letter) {
  name = ZEK::ReadString(in, "Name", name);
  letter = LetterFromCode(ZEK::ReadInt(in, key, letter));
}

char NameLetter(const std::string& name, std::size_t index) { return index < name.size() ? name[index] : '\0'; }

void InitRoomVariantCounts() {
  for (const char* code : kKnownCodes) {
    FirstVariantCounts[code] = 1;
    SecondVariantCounts[code] = 1;
  }
  // "B" has two variants in the first table, so "Gen2" draws between "B1_1" and "B1_2".
  FirstVariantCounts["B"] = 2;
}

void ClearRoomVariantCounts() {
  FirstVariantCounts.clear();
  SecondVariantCounts.clear();
}

// Must split the levels the same way as TableFor, or a count from one table would be paired with
// names of the other set.
int LevelDigit(const std::string& levelName) { return levelName == "Gen2" ? 1 : 2; }

int RoomVariantCount(const std::string& code, const std::string& levelName) {
  const std::map<std::string, int>& table = TableFor(levelName);
  auto found = table.find(SortRoomCode(code));
  return found == table.end() ? 0 : std::max(found->second, 0);
}

std::string RoomArchetypeName(const std::string& code, int levelDigit, int variant) {
  return code + std::to_string(levelDigit) + "_" + std::to_string(variant);
}

std::vector<std::string> RoomArchetypeNames(const std::string& levelName) {
  MakeGeneratedRoomsReady();
  std::vector<std::string> names;
  for (const auto& [code, count] : TableFor(levelName))
    for (int variant = 1; variant <= count; ++variant)
      names.push_back(RoomArchetypeName(code, LevelDigit(levelName), variant));
  return names;
}

std::string DrawRoomArchetype(const std::string& code, const std::string& levelName) {
  const int count = RoomVariantCount(code, levelName);
  if (count <= 0) return {};
  // The remainder runs from 0 to count - 1, hence the + 1 for variants numbered from 1. The early
  // return above also prevents a division by zero.
  const int variant = ZEK::Random15() % count + 1;
  return RoomArchetypeName(SortRoomCode(code), LevelDigit(levelName), variant);
}

ZEK::GameObject* SpawnRoomByCode(const std::string& code) {
  MakeGeneratedRoomsReady();
  const std::string archetype = DrawRoomArchetype(code, ZEK::GameEditor::Get()->GetCurrentLevelName());
  ZEK::Scene* scene = ZEK::Scene::Get();
  // An unknown code or a scene without spaces gives null, so callers have to expect no room. The
  // new room stands at the origin and is not placed here.
  if (archetype.empty() || scene->spaces.empty()) return nullptr;
  return ZEK::ArchetypeManager::Get()->InstantiateAt(scene->spaces.front(), ZEK::Vector3{0, 0, 0}, archetype);
}
