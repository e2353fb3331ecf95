#pragma once
// The player's three melee weapons. A Weapon is a small IBase (not a
// component) with a damage value and an upgrade count; the plain Weapon has
// neither (damage 0, upgrades 0, empty name, setters that change nothing).
// Sword, Flail and Shield read their weapon file "data/Weapons/<Name>.json"
// ({"Damage": number, "Upgrade_number": integer}) when they are made and write
// it back when they are deleted. The player owns its three weapons.
//
// A missing file, or one lacking a key, leaves the creation default of what it
// lacks, and the deletion writes the file whole. A file that is there but is not
// a JSON object keeps the defaults and is never overwritten, so nothing a
// designer wrote is lost; every write is atomic.
#include <string>

#include "Engine/IBase.h"

// The carried weapon: which of the player's weapons deals the damage.
enum CarriedWeaponIndex : int { kSwordIndex = 0, kFlailIndex = 1, kShieldIndex = 2 };

struct WeaponValues {
  float damage = 0.0f;
  int upgrades = 0;
};

enum class WeaponFile { Read, Missing, Malformed };
// Reads "Damage" and "Upgrade_number" over values (a key it lacks keeps its value); a file that is
// there but is not a JSON object is Malformed and changes nothing.
WeaponFile ReadWeaponFile(const std::string& path, WeaponValues& values);
// Writes {"Damage": damage as a floating number, "Upgrade_number": upgrades}; false when nothing was written.
bool WriteWeaponFile(const std::string& path, const WeaponValues& values);

// Keeps IBase's type query; each kind registers its own name under "Weapon".
class Weapon : public ZEK::IBase {
 public:
  virtual float GetDamage() const { return 0.0f; }
  virtual void SetDamage(float) {}
  virtual int GetUpgrades() const { return 0; }
  // The count takes the value truncated toward zero.
  virtual void SetUpgrades(float) {}
  // "Sword", "Flail" or "Shield"; hides IBase::GetName, which is the object's own name.
  virtual std::string GetName() const { return ""; }
};

// A weapon whose values live in its weapon file.
class StoredWeapon : public Weapon {
 public:
  ~StoredWeapon() override;
  StoredWeapon(const StoredWeapon&) = delete;
  StoredWeapon& operator=(const StoredWeapon&) = delete;

  float GetDamage() const override { return damage; }
  void SetDamage(float value) override { damage = value; }
  int GetUpgrades() const override { return upgrades; }
  void SetUpgrades(float value) override { upgrades = static_cast<int>(value); }
  std::string GetName() const override { return kind; }

  // "data/Weapons/" + the weapon's name + ".json".
  std::string FilePath() const;

  float damage;
  int upgrades;

 protected:
  // The creation defaults, then the weapon file.
  StoredWeapon(const char* kind, float defaultDamage);

 private:
  const char* kind;
  bool fileUnreadable = false;  // the file was there but malformed: it is left as it is
};

class Sword : public StoredWeapon {
  ZEK_TYPE(Sword, Weapon)

 public:
  Sword() : StoredWeapon("Sword", 5.0f) {}
};

class Flail : public StoredWeapon {
  ZEK_TYPE(Flail, Weapon)

 public:
  Flail() : StoredWeapon("Flail", 15.0f) {}
};

class Shield : public StoredWeapon {
  ZEK_TYPE(Shield, Weapon)

 public:
  Shield() : StoredWeapon("Shield", 5.0f) {}
};
