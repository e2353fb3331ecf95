/*
 * Turns what surrounds a free spot into a door code and spawns a room for it. ChooseNeighbourRoom
 * counts the occupied sides and picks a builder; the builders weigh random draws against the
 * facing doors and pass letters and modes to the two- and three-door helpers, which assemble the
 * code for SpawnRoomByCode. Each code starts with the back door, so the new room can connect to
 * the one it grew from.
 */
#include "Game/Generator/RoomChoice.h"

#include <string>

#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomCodes.h"
#include "Platform/Random.h"

namespace {

// Far more draws than any run of a real random source needs; a source stuck on one value
// ends the search instead of spinning.
constexpr int kMaxDraws = 64;

// The result runs from 0 to 1 with both ends included, so scaling by 3 can yield index 3, but only
// for a draw of 32767. The letter tables therefore need their fourth entry.
float Draw() { return static_cast<float>(ZEK::Random15()) / 32767.0f; }

bool IsNoLetter(char letter) { return letter == 0 || letter == '0'; }

bool Holds(const std::string& code, char letter) { return code.find(letter) != std::string::npos; }

ZEK::GameObject* SpawnBackDoorOnly(char s) { return SpawnRoomByCode(std::string(1, OppositeDoor(s))); }

// Draws 'T', 'B', 'L' (and 'R' only for a draw of 32767) until a letter the code lacks.
char DrawNewLetter(const std::string& code) {
  static constexpr char kByDraw[] = {'T', 'B', 'L', 'R'};
  for (int i = 0; i < kMaxDraws; ++i) {
    const char letter = kByDraw[static_cast<int>(Draw() * 3.0f + 1.0f) - 1];
    if (!Holds(code, letter)) return letter;
  }
  for (char letter : kByDraw)
    if (!Holds(code, letter)) return letter;
  return '0';
}

}  // namespace

ZEK::GameObject* ChooseNeighbourRoom(char s, const bool occupied[4], const bool hasDoor[4]) {
  const int index[4] = {0, 1, 2, 3};  // B, L, R, T
  int count = 0;
  for (int i : index) count += occupied[i] ? 1 : 0;
  switch (count) {
    case 0:
      return SpawnFreeRoom(s);
    case 1:
      for (int i : index)
        if (occupied[i]) return SpawnRoomNextToOne(kDoorLetters[i], hasDoor[i], s);
      return nullptr;
    case 2: {
      // The six pairs cover every choice of two sides. Their order fixes which side becomes a and
      // which c, and the builder does not treat the two alike.
      static constexpr int kPairs[6][2] = {{3, 1}, {3, 2}, {3, 0}, {0, 2}, {0, 1}, {2, 1}};  // TL TR TB BR BL RL
      for (const auto& pair : kPairs)
        if (occupied[pair[0]] && occupied[pair[1]])
          return SpawnRoomNextToTwo(kDoorLetters[pair[0]], kDoorLetters[pair[1]], hasDoor[pair[0]], hasDoor[pair[1]],
                                    s);
      return nullptr;
    }
    case 3: {
      // The three sides around the new room but its back door: the checkers look there.
      const char b = OppositeDoor(s);
      char sides[3] = {};
      bool doors[3] = {};
      int n = 0;
      // For s 'R' the back door is 'L', leaving T, B, R. The n < 3 test guards the arrays when s
      // is no door letter, as then no side is left out.
      for (int i : {3, 0, 2, 1})  // T, B, R, L
        if (kDoorLetters[i] != b && n < 3) {
          sides[n] = kDoorLetters[i];
          doors[n++] = hasDoor[i];
        }
      return SpawnRoomNextToThree(sides[0], sides[1], sides[2], doors[0], doors[1], doors[2], s);
    }
    default:
      return nullptr;
  }
}

ZEK::GameObject* SpawnFreeRoom(char s) {
  MakeGeneratedRoomsReady();
  const auto k = GeneratedRooms.size();
  // The level branches early and closes off later. The first five rooms get x 90, so three doors.
  // With 5 to 7 listed, x is 45 to 100: two doors below 75, otherwise three. From 8 on, x is 0 to
  // 60, and below 45, three quarters of the range, only the back door remains.
  const float x = k < 5 ? 90.0f : k < 8 ? Draw() * 55.0f + 45.0f : Draw() * 60.0f;
  std::string code(1, OppositeDoor(s));
  if (x >= 45.0f) {
    const std::size_t target = x < 75.0f ? 2 : 3;
    // Early rooms take 'R' as second door, or 'T' when the back door is already 'R'; only the
    // third letter is drawn.
    if (k < 5) code += Holds(code, 'R') ? 'T' : 'R';
    while (code.size() < target) code += DrawNewLetter(code);
  }
  return SpawnRoomByCode(code);
}

ZEK::GameObject* SpawnRoomNextToOne(char x, bool h, char s) {
  // About seven draws in nine take the smaller room. With h the code includes x, so the facing
  // door gets its match; without h, PickOtherDoor keeps x out of the code.
  const bool likely = Draw() * 9.0f <= 7.0f;
  if (h) return likely ? SpawnTwoDoorRoom(x, 1, s, 0) : SpawnThreeDoorRoom(x, 1, s, 0, 0, 0);
  return likely ? SpawnBackDoorOnly(s) : SpawnTwoDoorRoom(x, 0, s, 0);
}

ZEK::GameObject* SpawnRoomNextToTwo(char a, char c, bool ha, bool hc, char s) {
  const bool likely = Draw() * 9.0f <= 6.0f;
  // When both neighbours have a facing door the draw has no effect, since both sides must be met.
  if (ha && hc) return SpawnThreeDoorRoom(a, 1, s, 1, c, 1);
  if (ha) return likely ? SpawnTwoDoorRoom(a, 1, s, 0) : SpawnThreeDoorRoom(a, 1, s, 1, c, 0);
  if (hc) return likely ? SpawnTwoDoorRoom(c, 1, s, 0) : SpawnThreeDoorRoom(a, 0, s, 1, c, 1);
  return likely ? SpawnBackDoorOnly(s) : SpawnTwoDoorRoom(a, 0, s, c);
}

ZEK::GameObject* SpawnRoomNextToThree(char a, char c, char e, bool ha, bool hc, bool he, char s) {
  if (ha && hc && he) return nullptr;  // there is no four-door room
  // Every side with a facing door gets a door. With s 'L' the sides are T, B, L; if only T and L
  // have doors, the code becomes "LRT".
  if (ha && hc) return SpawnThreeDoorRoom(c, 1, s, 1, a, 1);
  if (ha && he) return SpawnThreeDoorRoom(a, 1, s, 1, e, 1);
  if (hc && he) return SpawnThreeDoorRoom(c, 1, s, 1, e, 1);
  if (ha) return SpawnTwoDoorRoom(a, 1, s, 0);
  if (hc) return SpawnTwoDoorRoom(c, 1, s, 0);
  if (he) return SpawnTwoDoorRoom(e, 1, s, 0);
  return SpawnBackDoorOnly(s);
}

ZEK::GameObject* SpawnTwoDoorRoom(char x, int m, char s, char p) {
  std::string code(1, OppositeDoor(s));
  // Mode 1 takes x itself, mode 0 a letter in its place; any other mode leaves just the back door.
  if (m == 1)
    code += x;
  else if (m == 0)
    code += IsNoLetter(p) ? PickOtherDoor(x, s) : PickRemainingDoor(p, x, s);
  return SpawnRoomByCode(SortRoomCode(code));
}

// A mode of 1 takes the given letter and 0 a substitute. With x 'T', m 0, s 'L', d 1, y 'L', f 1
// the code grows from "R" to "RB" to "RBL" and sorts to "BLR". A '0' or repeated letter vanishes
// in the sort, so the room can end up with fewer doors.
ZEK::GameObject* SpawnThreeDoorRoom(char x, int m, char s, int d, char y, int f) {
  std::string code(1, OppositeDoor(s));
  const auto byMode = [&](char first, char second, int mode) {
    return mode == 1 ? second : mode == 0 ? PickRemainingDoor(first, second, s) : '0';
  };
  char third = '0';
  if (m != 0) {
    const char second = m == 1 ? x : '0';
    code += second;
    if (d != 0)
      third = byMode(x, y, f);
    else
      third = m == 1 ? PickOtherDoor(x, s) : PickRemainingDoor(second, x, s);
  } else if (d == 0) {
    const char second = PickOtherDoor(x, s);
    code += second;
    third = PickRemainingDoor(second, x, s);
  } else {
    code += PickRemainingDoor(y, x, s);
    third = byMode(x, y, f);
  }
  code += third;
  return SpawnRoomByCode(SortRoomCode(code));
}

char PickOtherDoor(char x, char s) {
  static constexpr char kByDraw[] = {'B', 'L', 'R', 'T'};
  const char back = OppositeDoor(s);
  // Starting from x, which is never acceptable, forces at least one draw.
  char candidate = x;
  for (int i = 0; i < kMaxDraws && (candidate == x || candidate == back); ++i)
    candidate = kByDraw[static_cast<int>(Draw() * 3.0f)];
  if (candidate != x && candidate != back) return candidate;
  for (char letter : kByDraw)
    if (letter != x && letter != back) return letter;
  return '0';
}

char PickRemainingDoor(char u, char v, char w) {
  struct Rule {
    char v, w, preferred, otherwise;
  };
  static constexpr Rule kRules[] = {
      {'B', 'L', 'R', 'T'}, {'B', 'R', 'L', 'T'}, {'B', 'T', 'R', 'L'},
      {'T', 'L', 'R', 'B'}, {'T', 'R', 'L', 'B'}, {'R', 'L', 'B', 'T'},
  };
  // The order of v and w matters: ('B', 'T') has a rule, ('T', 'B') has none and gives '0'. A u
  // that is not the preferred letter gets the other one, even when u is neither.
  for (const Rule& rule : kRules)
    if (rule.v == v && rule.w == w) return u == rule.preferred ? rule.preferred : rule.otherwise;
  return '0';
}
