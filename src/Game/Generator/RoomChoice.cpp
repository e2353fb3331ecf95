#include "Game/Generator/RoomChoice.h"

ZEK::GameObject* SpawnFreeRoom(char) { return nullptr; }

ZEK::GameObject* SpawnRoomNextToOne(char, bool, char) { return nullptr; }

ZEK::GameObject* SpawnRoomNextToTwo(char, char, bool, bool, char) { return nullptr; }

ZEK::GameObject* SpawnRoomNextToThree(char, char, char, bool, bool, bool, char) { return nullptr; }

ZEK::GameObject* SpawnTwoDoorRoom(char, int, char, char) { return nullptr; }

ZEK::GameObject* SpawnThreeDoorRoom(char, int, char, int, char, int) { return nullptr; }

char PickOtherDoor(char, char) { return '0'; }

char PickRemainingDoor(char, char, char) { return '0'; }
