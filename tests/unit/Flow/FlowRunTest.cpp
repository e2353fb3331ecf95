// The level flow played through without a window: the tutorial, a run that
// survives to the win screen and a run that dies in the first generated level.
// The menus are clicked, rooms are beaten through the weapons' contacts, the
// player walks through the doors and out of the forges with the keys. Each
// step checks the level loaded, the progress file's "Game Level", the currency
// and weapons it holds against the player's, and the weapon files.
#include <gtest/gtest.h>

#include <array>

#include "FlowSteps.h"
#include "Game/Player/PlayerController.h"

namespace ZEKTest {
namespace {

// Beating a room and walking on: enemies take a strike each 40 frames.
constexpr int kRoomBudget = Seconds(60);

constexpr const char* kWeapons[3] = {"Sword", "Flail", "Shield"};

class FlowRun : public testing::Test {
 protected:
  // Until a level with a player ends, the weapon files hold what they held before the run.
  void SetUp() override {
    for (int i = 0; i < 3; ++i) files[i] = GameDriver::ReadWeapon(kWeapons[i]);
  }

  // From the start to the main menu.
  void StartAtMenu() {
    ASSERT_TRUE(game.Start()) << game.Failure();
    ASSERT_TRUE(steps.ToMainMenu()) << game.Failure();
  }

  // In level: the file's "Game Level"; its currency and weapons are the player's; the weapon
  // files hold what the last level's player held when it was deleted.
  void ExpectProgress(const std::string& level, int gameLevel) {
    SCOPED_TRACE("in " + level);
    const Progress progress = GameDriver::ReadProgress();
    EXPECT_EQ(progress.gameLevel, gameLevel);
    if (PlayerController* player = steps.Player()) {
      EXPECT_EQ(progress.evrin, player->currency);
      EXPECT_EQ(progress.maxHealth, player->maxHealth);
      EXPECT_EQ(progress.maxArrows, player->maxArrows);
      EXPECT_EQ(progress.carriedWeapon, player->carriedWeapon);
      const std::array<WeaponFile, 3> held = steps.HeldWeapons();
      const WeaponFile stored[3] = {{progress.swordDamage, progress.swordUpgrades},
                                    {progress.flailDamage, progress.flailUpgrades},
                                    {progress.shieldDamage, progress.shieldUpgrades}};
      for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(held[i].damage, stored[i].damage) << kWeapons[i] << " as the player took it from the file";
        EXPECT_EQ(held[i].upgrades, stored[i].upgrades) << kWeapons[i];
      }
    }
    for (int i = 0; i < 3; ++i) {
      const WeaponFile now = GameDriver::ReadWeapon(kWeapons[i]);
      EXPECT_EQ(now.damage, files[i].damage) << kWeapons[i] << " file";
      EXPECT_EQ(now.upgrades, files[i].upgrades) << kWeapons[i] << " file";
    }
  }

  // Leaves the level through its exit and checks the next one.
  void Leave(const std::string& next, int gameLevel, const std::string& swapper = "") {
    ASSERT_TRUE(steps.LeaveLevel(next, kRoomBudget, swapper)) << game.Failure();
    // The player wrote its weapon files as it went.
    files = steps.heldAtLevelEnd;
    game.RunFrames(2);
    ExpectProgress(next, gameLevel);
  }

  // The levels the game loaded, in order, "Intro" first.
  std::vector<std::string> Visited() const {
    std::vector<std::string> names;
    for (const LevelVisit& visit : game.Levels()) names.push_back(visit.level);
    return names;
  }

  GameDriver game;
  FlowSteps steps{game};
  std::array<WeaponFile, 3> files;  // what the weapon files must hold
};

TEST_F(FlowRun, TheTutorialLeadsToTheFirstForge) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  ASSERT_TRUE(steps.ClickButton("TutorialButton")) << game.Failure();
  // Five seconds of fade, then the progress file is reset and the tutorial loads.
  ASSERT_TRUE(game.WaitForLevel("FirstRoom", Seconds(7))) << game.Failure();
  ExpectProgress("FirstRoom", 1);
  ASSERT_NO_FATAL_FAILURE(Leave("FirstForge", 1));
  EXPECT_EQ(Visited(), (std::vector<std::string>{"Intro", "MainMenu", "FirstRoom", "FirstForge"}));
}

TEST_F(FlowRun, ARunThatSurvivesGoesThroughTheForgesAndTheBossToTheWinMenu) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  ExpectProgress("FirstForge", 1);
  ASSERT_NO_FATAL_FAILURE(Leave("Gen2", 1));
  ASSERT_NO_FATAL_FAILURE(Leave("Forge", 2));  // leaving a generated level raises the counter and saves it
  ASSERT_NO_FATAL_FAILURE(Leave("Gen3", 2));
  ASSERT_NO_FATAL_FAILURE(Leave("Forge", 3));
  // What the enemies of two levels dropped buys upgrades at this forge; the boss is fought with
  // the shield, the heaviest weapon of a new game, taken on the way out.
  const int gathered = steps.Player()->currency;
  EXPECT_GE(gathered, 50) << "the run gathered too little currency to buy anything";
  ASSERT_NO_FATAL_FAILURE(Leave("Boss", 3, "ShieldSwapper"));
  EXPECT_LT(steps.Player()->currency, gathered) << "nothing was bought at the forge";
  EXPECT_EQ(steps.Player()->carriedWeapon, kShieldIndex);
  ASSERT_NO_FATAL_FAILURE(Leave("WinMenu", 3));
  EXPECT_EQ(Visited(), (std::vector<std::string>{"Intro", "MainMenu", "FirstForge", "Gen2", "Forge", "Gen3", "Forge",
                                                 "Boss", "WinMenu"}));
}

TEST_F(FlowRun, ARunThatDiesInGen2GoesThroughTheDeathMenuBackToTheMainMenu) {
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  ASSERT_NO_FATAL_FAILURE(Leave("Gen2", 1));
  ASSERT_TRUE(game.WaitUntil(
      "the rooms of Gen2", [&] { return steps.CurrentRoom() != nullptr; }, Seconds(20)))
      << game.Failure();
  const int currency = steps.Player()->currency;
  steps.Die();
  // Dying in a generated level raises and saves the counter, then the death menu opens.
  ASSERT_TRUE(game.WaitForLevel("DeathMenu", Seconds(3))) << game.Failure();
  files = steps.heldAtLevelEnd;
  ExpectProgress("DeathMenu", 2);
  EXPECT_EQ(GameDriver::ReadProgress().evrin, currency);
  ASSERT_TRUE(steps.ClickButton("ExitButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("MainMenu", Seconds(2))) << game.Failure();
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  ExpectProgress("FirstForge", 1);  // "PLAY" starts a new game
  EXPECT_EQ(Visited(), (std::vector<std::string>{"Intro", "MainMenu", "FirstForge", "Gen2", "DeathMenu", "MainMenu",
                                                 "FirstForge"}));
}

}  // namespace
}  // namespace ZEKTest
