#pragma once
// The run's progress lives in "Progression.json" in the user's Documents
// folder. It is reset to new-game values when the program starts and exits,
// and by the menu buttons that start a new game, so progress lasts one run.
#include <nlohmann/json.hpp>
#include <string>

std::string ProgressionPath();

// The new-game values.
nlohmann::json NewGameProgression();

// Writes the new-game values, replacing the file.
void ResetProgression();

// The stored values; null when the file is missing or does not hold an object.
nlohmann::json LoadProgression();
