/*
 * Keeps the run's numbers in one JSON file in the documents folder and converts them to and from a
 * Progress. Two tables tie each JSON key to a member, and reset, read and write all loop over
 * them, so the three cannot disagree about a key. Nothing is cached here: every load goes back to
 * the file.
 */
#include "Game/Player/Progression.h"

#include "Engine/Json.h"
#include "Platform/KnownFolders.h"

namespace {

// The pointer to member lets one row serve both reading and writing. The key is the name inside
// saved files, so renaming it makes existing saves fall back to the default for that value.
struct IntKey {
  const char* key;
  int Progress::*field;
};

struct FloatKey {
  const char* key;
  float Progress::*field;
};

constexpr IntKey kIntKeys[] = {
    {"Game Level", &Progress::gameLevel},
    {"Health", &Progress::health},
    {"Max Health", &Progress::maxHealth},
    {"Health Upgrade", &Progress::healthUpgrade},
    {"Arrows", &Progress::arrows},
    {"Max Arrows", &Progress::maxArrows},
    {"Arrow Upgrade", &Progress::arrowUpgrade},
    {"Arrow Damage", &Progress::arrowDamage},
    {"Evrin", &Progress::evrin},
    {"Sword Upgrades", &Progress::swordUpgrades},
    {"Flail Upgrades", &Progress::flailUpgrades},
    {"Shield Upgrades", &Progress::shieldUpgrades},
    {"Carrying weapon", &Progress::carriedWeapon},
    {"Exit Door", &Progress::exitDoor},
};

// A separate table, since a pointer to member is bound to its type and an int row cannot name a
// float.
constexpr FloatKey kFloatKeys[] = {
    {"Sword Damage", &Progress::swordDamage},
    {"Flail Damage", &Progress::flailDamage},
    {"Shield Damage", &Progress::shieldDamage},
};

}  // namespace

std::string ProgressionPath() { return ZEK::JoinPath(ZEK::DocumentsFolder(), "Progression.json"); }

nlohmann::json NewGameProgression() {
  const Progress newGame;
  nlohmann::json values = nlohmann::json::object();
  for (const IntKey& k : kIntKeys) values[k.key] = newGame.*k.field;
  // A reset writes the damages as integers; a save writes them as floating numbers.
  for (const FloatKey& k : kFloatKeys) values[k.key] = static_cast<int>(newGame.*k.field);
  return values;
}

void ResetProgression() { ZEK::SaveJsonFile(ProgressionPath(), NewGameProgression()); }

// A file that fails to load and one whose top level is not an object both come back as JSON null,
// so callers need only test is_object().
nlohmann::json LoadProgression() {
  nlohmann::json values;
  if (!ZEK::LoadJsonFile(ProgressionPath(), values) || !values.is_object()) return nullptr;
  return values;
}

// The fallback passed for each key is the member's own default, so a file holding only "Evrin"
// changes that one value.
Progress ReadProgress(const nlohmann::json& values) {
  Progress progress;
  for (const IntKey& k : kIntKeys) progress.*k.field = ZEK::ReadInt(values, k.key, progress.*k.field);
  for (const FloatKey& k : kFloatKeys) progress.*k.field = ZEK::ReadFloat(values, k.key, progress.*k.field);
  return progress;
}

// The output is overwritten in either case; false means that it holds plain defaults.
bool LoadProgress(Progress& out) {
  const nlohmann::json values = LoadProgression();
  out = ReadProgress(values);
  return values.is_object();
}

int LoadGameLevel() {
  Progress progress;
  LoadProgress(progress);
  return progress.gameLevel;
}

// Built from an empty object, so a save drops any key in the file that the tables do not list.
nlohmann::json ProgressToJson(const Progress& progress) {
  nlohmann::json values = nlohmann::json::object();
  for (const IntKey& k : kIntKeys) values[k.key] = progress.*k.field;
  for (const FloatKey& k : kFloatKeys) values[k.key] = static_cast<double>(progress.*k.field);
  return values;
}

bool SaveProgress(const Progress& progress) { return ZEK::SaveJsonFile(ProgressionPath(), ProgressToJson(progress)); }
