// The level flow played through without a window: the tutorial, a run that
// survives to the win screen and a run that dies in the first generated level.
// Each step checks the level loaded, the progress file's "Game Level", the
// currency it holds and the weapon files. A run skips, naming what is missing,
// until the levels and buttons it needs are in data/.
#include <gtest/gtest.h>

#include "FlowSteps.h"
#include "Game/Player/PlayerController.h"

namespace ZEKTest {
namespace {

// Beating a room and walking on: enemies take a strike each 40 frames.
constexpr int kRoomBudget = Seconds(60);

// Skips the test, saying why, while why is not empty.
#define SKIP_WHILE(why)                                    \
  if (const std::string reason = (why); !reason.empty()) { \
    GTEST_SKIP() << reason;                                \
  }

class FlowRun : public testing::Test {
 protected:
  static std::string Waiting(const std::vector<std::string>& levels) {
    const std::string missing = MissingLevels(levels);
    return missing.empty() ? missing : "waiting for levels " + missing;
  }
  std::string NoButton(const std::string& name) const {
    return game.Find(name) ? std::string() : "level \"" + game.Level() + "\" has no \"" + name + "\" yet";
  }

  void SetUp() override {
    sword = GameDriver::ReadWeapon("Sword");
    flail = GameDriver::ReadWeapon("Flail");
    shield = GameDriver::ReadWeapon("Shield");
  }

  // From the start to the main menu.
  void StartAtMenu() {
    ASSERT_TRUE(game.Start()) << game.Failure();
    ASSERT_TRUE(steps.ToMainMenu()) << game.Failure();
  }

  // In level: the file's "Game Level", its currency equal to the player's, the weapons as they were.
  void ExpectProgress(const std::string& level, int gameLevel) {
    SCOPED_TRACE("in " + level);
    const Progress progress = GameDriver::ReadProgress();
    EXPECT_EQ(progress.gameLevel, gameLevel);
    if (PlayerController* player = steps.Player()) {
      EXPECT_EQ(progress.evrin, player->currency);
    }
    for (const auto& [name, committed] : {std::pair{"Sword", sword}, {"Flail", flail}, {"Shield", shield}}) {
      const WeaponFile now = GameDriver::ReadWeapon(name);
      EXPECT_EQ(now.damage, committed.damage) << name;
      EXPECT_EQ(now.upgrades, committed.upgrades) << name;
    }
  }

  // Leaves the level through its exit and checks the next one.
  void Leave(const std::string& next, int gameLevel) {
    ASSERT_TRUE(steps.LeaveLevel(next, kRoomBudget)) << game.Failure();
    game.RunFrames(2);
    ExpectProgress(next, gameLevel);
  }

  GameDriver game;
  FlowSteps steps{game};
  WeaponFile sword, flail, shield;
};

TEST_F(FlowRun, TheTutorialLeadsToTheFirstForge) {
  SKIP_WHILE(Waiting({"MainMenu", "FirstRoom", "FirstForge"}));
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  SKIP_WHILE(NoButton("TutorialButton"));
  ASSERT_TRUE(steps.ClickButton("TutorialButton")) << game.Failure();
  // Five seconds of fade, then the progress file is reset and the tutorial loads.
  ASSERT_TRUE(game.WaitForLevel("FirstRoom", Seconds(7))) << game.Failure();
  ExpectProgress("FirstRoom", 1);
  Leave("FirstForge", 1);
}

TEST_F(FlowRun, ARunThatSurvivesGoesThroughTheForgesAndTheBossToTheWinMenu) {
  SKIP_WHILE(Waiting({"MainMenu", "FirstForge", "Gen2", "Forge", "Gen3", "Boss", "WinMenu"}));
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  SKIP_WHILE(NoButton("PlayButton"));
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  ExpectProgress("FirstForge", 1);
  Leave("Gen2", 1);
  Leave("Forge", 2);  // leaving a generated level raises the counter and saves it
  Leave("Gen3", 2);
  Leave("Forge", 3);
  Leave("Boss", 3);
  Leave("WinMenu", 3);
  EXPECT_EQ(game.Levels().size(), 9u) << "Intro, MainMenu and the seven levels of the run";
}

TEST_F(FlowRun, ARunThatDiesInGen2GoesThroughTheDeathMenuBackToTheMainMenu) {
  SKIP_WHILE(Waiting({"MainMenu", "FirstForge", "Gen2", "DeathMenu"}));
  ASSERT_NO_FATAL_FAILURE(StartAtMenu());
  SKIP_WHILE(NoButton("PlayButton"));
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  Leave("Gen2", 1);
  ASSERT_TRUE(game.WaitUntil(
      "the rooms of Gen2", [&] { return steps.CurrentRoom() != nullptr; }, Seconds(20)))
      << game.Failure();
  steps.Die();
  // Dying in a generated level raises and saves the counter, then the death menu opens.
  ASSERT_TRUE(game.WaitForLevel("DeathMenu", Seconds(3))) << game.Failure();
  EXPECT_EQ(GameDriver::ReadProgress().gameLevel, 2);
  SKIP_WHILE(NoButton("ExitButton"));
  ASSERT_TRUE(steps.ClickButton("ExitButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("MainMenu", Seconds(2))) << game.Failure();
  ASSERT_TRUE(steps.ClickButton("PlayButton")) << game.Failure();
  ASSERT_TRUE(game.WaitForLevel("FirstForge", Seconds(7))) << game.Failure();
  ExpectProgress("FirstForge", 1);  // "PLAY" starts a new game
}

}  // namespace
}  // namespace ZEKTest
