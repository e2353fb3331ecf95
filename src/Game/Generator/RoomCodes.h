#pragma once
// The room generator's vocabulary. A door letter names the side of a room a
// door is on: 'B' bottom, 'L' left, 'R' right, 'T' top (stored in JSON as its
// character code). A room code is the set of a room's door letters in the
// order B, L, R, T, each at most once ("BLT", "RT"); fourteen codes are known,
// every one but the four-door code. Two variant tables give each known code's
// number of room archetypes: the first for level "Gen2" ("B" has 2), the
// second for every other level (all 1). A room archetype is named code, level
// digit (1 in "Gen2", else 2), "_", variant: "BL1_1", "LRT2_1".
//
// Unknown codes are safe: SortRoomCode keeps each letter once and drops every
// other character, a code that is not in the tables has no variants, and
// SpawnRoomByCode then makes nothing and answers null. Global functions.
#include <cstddef>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ZEK {
class GameObject;
}

constexpr char kDoorLetters[4] = {'B', 'L', 'R', 'T'};

// The number of letters a room name keeps (the "Room Name" of a room).
constexpr std::size_t kRoomNameLength = 4;

bool IsDoorLetter(char c);
// 'B' and 'T', 'L' and 'R' are opposite; any other character gives '0' (no door).
char OppositeDoor(char letter);
// The letters of code in room-code order, each once; other characters (such as the
// placeholder '0') are dropped: "TLB" gives "BLT", "R0" gives "R", "RBB" gives "BR".
std::string SortRoomCode(const std::string& code);
// A letter stored as its character code in JSON; a code outside 0..127 gives '\0'.
char LetterFromCode(int code);
// The JSON form of a door, spawner or checker: "Name" (always its type's) and one letter.
void WriteLetterKeys(nlohmann::json& out, const char* typeName, const char* key, char letter);
// Reads "Name" into name and the letter's character code (any number) into letter.
void ReadLetterKeys(const nlohmann::json& in, std::string& name, const char* key, char& letter);
// The character of name at index, or '\0' when name is shorter.
char NameLetter(const std::string& name, std::size_t index);

// The variant tables, filled by InitRoomVariantCounts (when the generated-room list is set
// up) and emptied by ClearRoomVariantCounts (when it is cleared).
extern std::map<std::string, int> FirstVariantCounts;
extern std::map<std::string, int> SecondVariantCounts;
void InitRoomVariantCounts();
void ClearRoomVariantCounts();

// 1 in level "Gen2", 2 in every other level.
int LevelDigit(const std::string& levelName);
// The number of archetype variants of code (sorted) in the level's table; 0 for an unknown code.
int RoomVariantCount(const std::string& code, const std::string& levelName);
// code + level digit + "_" + variant.
std::string RoomArchetypeName(const std::string& code, int levelDigit, int variant);
// Every room archetype the level's codes can make, in table order (the tables made ready).
std::vector<std::string> RoomArchetypeNames(const std::string& levelName);
// The archetype a new room of code is made from in the level, its variant drawn with
// Random15; empty (nothing drawn) when the code has no variants.
std::string DrawRoomArchetype(const std::string& code, const std::string& levelName);

// A room of code, made from its drawn archetype at (0, 0, 0) in the first space ("Main");
// the caller places and starts it. Null when the code is unknown or its archetype is not
// in the archetype index.
ZEK::GameObject* SpawnRoomByCode(const std::string& code);
