// The three weapon files, at the weapons' creation values, written as the game writes them.
#include "Game/Player/Weapons.h"

#include <filesystem>

#include "GameContent.h"

namespace {

bool WriteWeapons(const std::string& data) {
  const std::string folder = data + "/Weapons";
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  bool ok = WriteWeaponFile(folder + "/Sword.json", {5.0f, 1});
  ok = WriteWeaponFile(folder + "/Flail.json", {15.0f, 1}) && ok;
  ok = WriteWeaponFile(folder + "/Shield.json", {5.0f, 1}) && ok;
  return ok;
}

}  // namespace

GAME_CONTENT_STEP("Weapons", WriteWeapons);
