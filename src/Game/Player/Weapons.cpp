/*
 * Loads a weapon's damage and upgrade count on construction and stores them back on destruction.
 * The outcome of the read is remembered because it decides whether the destructor may write.
 */
#include "Game/Player/Weapons.h"

#include "Engine/Core/Log.h"
#include "Engine/Json.h"
#include "Platform/Files.h"

WeaponFile ReadWeaponFile(const std::string& path, WeaponValues& values) {
  if (!ZEK::FileExists(path)) return WeaponFile::Missing;
  ZEK::json file;
  if (!ZEK::LoadJsonFile(path, file)) return WeaponFile::Malformed;  // one line already said why
  if (!file.is_object()) {
    ZEK::LogLine("%s does not hold a weapon object; it is left as it is", path.c_str());
    return WeaponFile::Malformed;
  }
  // The current value is the fallback: a Sword file holding only "Upgrade_number" keeps damage 5.
  values.damage = ZEK::ReadFloat(file, "Damage", values.damage);
  values.upgrades = ZEK::ReadInt(file, "Upgrade_number", values.upgrades);
  return WeaponFile::Read;
}

bool WriteWeaponFile(const std::string& path, const WeaponValues& values) {
  const ZEK::json file = {{"Damage", static_cast<double>(values.damage)}, {"Upgrade_number", values.upgrades}};
  return ZEK::SaveJsonFile(path, file);
}

// Stores the kindName pointer itself, so the text must outlive the weapon. It is set before the
// body runs because FilePath needs it.
StoredWeapon::StoredWeapon(const char* kindName, float defaultDamage)
    : damage(defaultDamage), upgrades(1), kind(kindName) {
  WeaponValues values{damage, upgrades};
  fileUnreadable = ReadWeaponFile(FilePath(), values) == WeaponFile::Malformed;
  damage = values.damage;
  upgrades = values.upgrades;
}

StoredWeapon::~StoredWeapon() {
  if (!fileUnreadable) WriteWeaponFile(FilePath(), {damage, upgrades});
}

std::string StoredWeapon::FilePath() const { return std::string("data/Weapons/") + kind + ".json"; }
