// Weapons: their files read at creation and written back at deletion, and a
// bad file kept as it is.
#include <filesystem>
#include <memory>

#include "Engine/Factory/Factory.h"
#include "Engine/Json.h"
#include "Game/Player/Weapons.h"
#include "GameFixture.h"
#include "Platform/Files.h"

namespace GameTest {
namespace {

std::string Text(const std::string& path) {
  std::string text;
  ZEK::ReadTextFile(path, text);
  return text;
}

using Weapons = GameFixture;

// Reads the files from the source folder, not from the working directory where the other weapon
// tests write theirs.
TEST_F(Weapons, TheCommittedFilesHoldTheCreationValues) {
  struct Case {
    const char* file;
    float damage;
  };
  for (const Case& c : {Case{"Sword", 5.0f}, Case{"Flail", 15.0f}, Case{"Shield", 5.0f}}) {
    WeaponValues values;
    EXPECT_EQ(ReadWeaponFile(std::string(ZEK_SOURCE_DIR) + "/data/Weapons/" + c.file + ".json", values),
              WeaponFile::Read)
        << c.file;
    EXPECT_EQ(values.damage, c.damage) << c.file;
    EXPECT_EQ(values.upgrades, 1) << c.file;
  }
}

TEST_F(Weapons, AWeaponReadsItsFileAndWritesItBackWhenDeleted) {
  ASSERT_TRUE(ZEK::WriteFileAtomic("data/Weapons/Sword.json", R"({"Damage": 7.5, "Upgrade_number": 3})"));
  // Creation runs the constructor, which reads the file, so the file must be in place before this
  // line.
  std::unique_ptr<Sword> sword(ZEK::Factory::Get()->Create<Sword>());
  EXPECT_EQ(sword->GetDamage(), 7.5f);
  EXPECT_EQ(sword->GetUpgrades(), 3);
  EXPECT_EQ(sword->GetName(), "Sword");
  EXPECT_EQ(sword->GetType()->parent->name, "Weapon");
  sword->SetDamage(6.0f);
  sword->SetUpgrades(2.9f);
  EXPECT_EQ(sword->GetUpgrades(), 2) << "truncated toward zero";
  // The destructor writes the file. Resetting the pointer here, instead of letting it go at the
  // end of the test, makes the result readable below.
  sword.reset();
  // The exact text pins the four-space indent, the damage kept floating as 6.0, the whole-number
  // upgrade count and no newline at the end.
  EXPECT_EQ(Text("data/Weapons/Sword.json"), "{\n    \"Damage\": 6.0,\n    \"Upgrade_number\": 2\n}");
}

TEST_F(Weapons, WhatAFileLacksKeepsTheCreationDefaultAndIsWrittenWhole) {
  std::filesystem::remove("data/Weapons/Flail.json");
  // The shield's file has a damage but no upgrade number, so one value comes from the file and the
  // other from the defaults.
  ASSERT_TRUE(ZEK::WriteFileAtomic("data/Weapons/Shield.json", R"({"Damage": 9})"));
  {
    Flail flail;  // no file
    EXPECT_EQ(flail.GetDamage(), 15.0f);
    EXPECT_EQ(flail.GetUpgrades(), 1);
    Shield shield;
    EXPECT_EQ(shield.GetDamage(), 9.0f);
    EXPECT_EQ(shield.GetUpgrades(), 1);
  }
  // Read only after the block above has ended, since both files are written by the destructors.
  // The flail's file did not exist until then.
  WeaponValues flail, shield;
  EXPECT_EQ(ReadWeaponFile("data/Weapons/Flail.json", flail), WeaponFile::Read);
  EXPECT_EQ(flail.damage, 15.0f);
  EXPECT_EQ(ReadWeaponFile("data/Weapons/Shield.json", shield), WeaponFile::Read);
  EXPECT_EQ(shield.upgrades, 1);
}

TEST_F(Weapons, AMalformedFileKeepsTheDefaultsAndIsNotOverwritten) {
  // An object cut short, an array and a bare string: the first does not parse, the other two parse
  // but are not objects.
  for (const char* text : {"{\"Damage\": 7.5,", "[7.5, 3]", "\"sharp\""}) {
    ASSERT_TRUE(ZEK::WriteFileAtomic("data/Weapons/Sword.json", text));
    {
      Sword sword;
      EXPECT_EQ(sword.GetDamage(), 5.0f) << text;
      EXPECT_EQ(sword.GetUpgrades(), 1) << text;
      // 99 differs from everything in the file, so a write by the destructor could not go
      // unnoticed.
      sword.SetDamage(99.0f);
    }
    EXPECT_EQ(Text("data/Weapons/Sword.json"), text);
  }
}

TEST_F(Weapons, APlainWeaponHasNothingAndIgnoresItsSetters) {
  // The base type can be created through the factory too; having no file or values of its own, it
  // reports zeros and an empty name whatever is set.
  std::unique_ptr<Weapon> weapon(ZEK::Factory::Get()->Create<Weapon>());
  ASSERT_NE(weapon, nullptr);
  weapon->SetDamage(4.0f);
  weapon->SetUpgrades(2.0f);
  EXPECT_EQ(weapon->GetDamage(), 0.0f);
  EXPECT_EQ(weapon->GetUpgrades(), 0);
  EXPECT_EQ(weapon->GetName(), "");
}

}  // namespace
}  // namespace GameTest
