#include "Game/Player/Progression.h"

#include "Engine/Json.h"
#include "Platform/KnownFolders.h"

std::string ProgressionPath() { return ZEK::JoinPath(ZEK::DocumentsFolder(), "Progression.json"); }

nlohmann::json NewGameProgression() {
  return {
      {"Arrow Damage", 5},   {"Arrow Upgrade", 1},  {"Arrows", 10},         {"Flail Damage", 10},
      {"Flail Upgrades", 1}, {"Game Level", 1},     {"Health", 50},         {"Health Upgrade", 1},
      {"Max Health", 50},    {"Shield Damage", 15}, {"Shield Upgrades", 1}, {"Evrin", 0},
      {"Sword Damage", 4},   {"Sword Upgrades", 1}, {"Carrying weapon", 0}, {"Max Arrows", 10},
      {"Exit Door", 76},
  };
}

void ResetProgression() { ZEK::SaveJsonFile(ProgressionPath(), NewGameProgression()); }

nlohmann::json LoadProgression() {
  nlohmann::json values;
  if (!ZEK::LoadJsonFile(ProgressionPath(), values) || !values.is_object()) return nullptr;
  return values;
}
