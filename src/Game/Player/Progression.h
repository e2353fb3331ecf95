#pragma once
// The run's progress lives in "Progression.json" in the user's Documents
// folder (created when missing; the working directory when there is none).
// It is reset to new-game values when the program starts and exits, and by
// the menu buttons that start a new game, so progress lasts one run.
//
// Reading never fails: a missing, unreadable or malformed file gives one
// console line, and every key that is missing or of the wrong kind reads as
// its new-game value. Writing replaces the file atomically; a file that
// cannot be written keeps its previous contents (one console line).
#include <nlohmann/json.hpp>
#include <string>

// The seventeen values of the file, at their new-game values.
struct Progress {
  int gameLevel = 1;  // "Game Level": 1 up to the first generated level, 2 after it, 3 after the second
  int health = 50;
  int maxHealth = 50;
  int healthUpgrade = 1;
  int arrows = 10;
  int maxArrows = 10;
  int arrowUpgrade = 1;
  int arrowDamage = 5;
  int evrin = 0;  // currency carried
  float swordDamage = 4.0f;
  int swordUpgrades = 1;
  float flailDamage = 10.0f;
  int flailUpgrades = 1;
  float shieldDamage = 15.0f;
  int shieldUpgrades = 1;
  int carriedWeapon = 0;  // 0 sword, 1 flail, 2 shield
  int exitDoor = 'L';     // character code of the last exit room's door letter; read by nobody
};

std::string ProgressionPath();

// The new-game file: every value an integer.
nlohmann::json NewGameProgression();

// Writes the new-game values, replacing the file.
void ResetProgression();

// The stored values; null when the file is missing or does not hold an object.
nlohmann::json LoadProgression();

// The values of a parsed file, each key that is missing or not a number at its new-game value.
Progress ReadProgress(const nlohmann::json& values);
// The file's values; false (out at new-game values) when it is missing or malformed.
bool LoadProgress(Progress& out);
// "Game Level" of the file; 1 when the file cannot be read.
int LoadGameLevel();

// The saved form: the three weapon damages as floating numbers, the rest integers.
nlohmann::json ProgressToJson(const Progress& progress);
// Writes progress, replacing the file; false when nothing was written.
bool SaveProgress(const Progress& progress);
