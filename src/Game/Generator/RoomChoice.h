#pragma once
// The choice of a new room's doors when a neighbour spawner builds a room in a
// level other than "FirstRoom" and "Boss" (Generator::Spawners::ChooseRoom
// collects its checkers' findings and calls one builder). The new room always
// has the back door b = OppositeDoor(s), s being the spawner's direction; its
// other doors depend on the occupied directions and whether their rooms have a
// facing door, with draws of Random15 / 32767. Codes are built with the
// placeholder '0' for "no door", which SortRoomCode drops.
//
// Every builder makes one room through SpawnRoomByCode (in "Main" at (0, 0, 0))
// and answers it, or null when none is made. Draws that keep repeating a letter
// that cannot be used give up after a fixed number and take the first letter
// that can. Global functions.
namespace ZEK {
class GameObject;
}

// The builder for what the checkers found around the new room of a spawner of direction s
// (by direction B, L, R, T: a room there, and whether it has the door facing the spot).
// With three neighbours they are the three sides other than the back door, which is where
// the checkers look; with four, no room.
ZEK::GameObject* ChooseNeighbourRoom(char s, const bool occupied[4], const bool hasDoor[4]);
// No neighbour constrains the room; the room count decides how much it branches.
ZEK::GameObject* SpawnFreeRoom(char s);
// One occupied direction x, whose room has a facing door when h.
ZEK::GameObject* SpawnRoomNextToOne(char x, bool h, char s);
// Two occupied directions a and c with their has-door flags.
ZEK::GameObject* SpawnRoomNextToTwo(char a, char c, bool ha, bool hc, char s);
// The three occupied directions with their has-door flags; no draw.
ZEK::GameObject* SpawnRoomNextToThree(char a, char c, char e, bool ha, bool hc, bool he, char s);
// The back door and one more letter chosen by mode m and letter p (0 for none).
ZEK::GameObject* SpawnTwoDoorRoom(char x, int m, char s, char p);
// The back door and two more letters chosen by the modes m, d, f and the letters x, y.
ZEK::GameObject* SpawnThreeDoorRoom(char x, int m, char s, int d, char y, int f);
// A random door letter that is neither x nor the back door of s.
char PickOtherDoor(char x, char s);
// One of the two letters other than v and w (u when it is one of them), for the six pairs
// (v, w) that define one; '0' for any other pair.
char PickRemainingDoor(char u, char v, char w);
