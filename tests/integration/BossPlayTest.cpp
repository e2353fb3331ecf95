// The boss level on the real window: "Boss" loads behind its loading screen,
// which fades; the player walks (keys held) from the gate into the arena and
// up to the minotaur, which leaves its intro and attacks; the HUD shows its
// health bar. A scripted kill (the contact a sword's strike box makes, blow
// after blow) empties the bar, the death opens the exit door, and walking
// through it leads to "WinMenu".
#include <gtest/gtest.h>

#include <cmath>

#include "Game/Enemies/BossBehavior.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/PlayerController.h"
#include "PlayScreen.h"
#include "PlaySteps.h"

namespace ZEKTest {
namespace {

// The boss's bar "BossHealth" at the bottom of the HUD (480 x 270 units, 4 pixels each):
// 230 x 7 units at (0, -117.5).
constexpr Box kBossBar{960 - 460, 1010 - 14, 920, 28};
// The whole window but the HUD's corners.
constexpr Box kView{560, 240, 800, 500};

bool Attacking(int state) {
  using B = BossBehavior;
  return state == B::kStrike || state == B::kLeap || state == B::kMelee || state == B::kWindUp || state == B::kCharge;
}

// The fight is on while the level is "Boss": a fallen player goes to "DeathMenu", and the
// level's objects with it, so every wait below first asks this.
bool InArena(const GameDriver& game) { return game.Level() == "Boss"; }

// What the bar's fill shows: light, red pixels.
bool IsBarFill(const Rgb& p) { return p.r > 120 && p.r > p.g + 50; }

TEST(BossPlay, TheBossFightsThePlayerAndItsDeathOpensTheWayToTheWinMenu) {
  GameDriver game;
  ASSERT_TRUE(StartWithWindow(game)) << game.Failure();
  ASSERT_TRUE(GoToLevel(game, "Boss")) << game.Failure();
  auto* camera = game.Component<CameraController>("camera1");
  PlayerController* player = game.Component<PlayerController>("Player");
  ASSERT_TRUE(camera && player) << "the boss level lacks its camera or its player";
  game.RunFrames(2);
  WindowShot loading;
  ASSERT_TRUE(loading.Take(game, "boss-loading"));
  ASSERT_TRUE(game.WaitUntil(
      "the loading screen to fade", [&] { return !camera->loading && !generationPending; }, PlayFrames(6)))
      << game.Failure();
  WindowShot gate;
  ASSERT_TRUE(gate.Take(game, "boss-gate"));
  EXPECT_GT(gate.MeanSum(kView), loading.MeanSum(kView) + 60) << "the loading screen did not fade from the gate";

  // Through the gate's door into the arena (in this level a door moves the player at once).
  ZEK::GameObject* bossObject = game.Find("Boss");
  auto* boss = bossObject ? bossObject->GetComponent<BossBehavior>() : nullptr;
  ZEK::GameObject* gateDoor = game.Find("RDoor");
  ASSERT_TRUE(boss && gateDoor) << "no boss, or no door from the gate";
  ZEK::GameObject* arena = RoomBeyond(gateDoor);
  ASSERT_NE(arena, nullptr) << "the gate's door leads nowhere";
  auto* gateDoors = gateDoor->GetComponent<Generator::Doors>();
  ASSERT_TRUE(game.WaitUntil(
      "the gate's door to open", [&] { return !gateDoors->closed; }, PlayFrames(3)))
      << game.Failure();
  ASSERT_TRUE(WalkToward(
      game, WorldOf(gateDoor), "the player to walk into the arena", [&] { return player->CurrentRoom() == arena; },
      PlayFrames(6)))
      << game.Failure();

  // Up to the boss; it leaves its intro, closes in and attacks.
  const int healthBefore = player->health;
  {
    KeySteering keys(game);
    auto near = [&] {
      if (!InArena(game)) return true;
      const ZEK::Vector3 me = WorldOf(player->owner), it = WorldOf(bossObject);
      return std::hypot(it.x - me.x, it.y - me.y) < 450.0f;
    };
    ASSERT_TRUE(game.WaitUntil("the player to walk up to the boss", near, PlayFrames(12), [&] {
      keys.Toward(WorldOf(player->owner), WorldOf(bossObject) - ZEK::Vector3{350.0f, 0.0f, 0.0f});
    })) << game.Failure();
  }
  ASSERT_TRUE(InArena(game)) << "the player fell before the fight";
  EXPECT_TRUE(boss->introDone) << "the boss never went through its intro";
  // It walks up to the player (its body's touch hurts), decides, and swings, leaps or charges.
  ASSERT_TRUE(game.WaitUntil(
      "the boss to attack", [&] { return !InArena(game) || Attacking(boss->machine.CurrentId()); }, PlayFrames(12)))
      << game.Failure();
  ASSERT_TRUE(InArena(game)) << "the player fell before the boss attacked";
  const int healthAtAttack = player->health;
  ASSERT_TRUE(game.WaitUntil(
      "the boss's blow to land", [&] { return !InArena(game) || player->health < healthAtAttack; }, PlayFrames(10)))
      << game.Failure();
  ASSERT_TRUE(InArena(game)) << "the boss's blow felled the player";
  EXPECT_LT(player->health, healthBefore);
  WindowShot fight;
  ASSERT_TRUE(fight.Take(game, "boss-fight"));
  const int barPixels = fight.Count(kBossBar, IsBarFill);
  EXPECT_GT(barPixels, kBossBar.width * kBossBar.height / 3) << "the boss's health bar is not on the screen";

  // The scripted kill: a sword strike box's contact every frame.
  ASSERT_TRUE(game.WaitUntil(
      "the boss to die of sword blows", [&] { return !InArena(game) || boss->dead; }, PlayFrames(20),
      [&] { game.HitWith(bossObject, "Attack"); }))
      << game.Failure();
  ASSERT_TRUE(InArena(game)) << "the player fell while the boss was being killed";
  game.RunFrames(2);
  WindowShot dying;
  ASSERT_TRUE(dying.Take(game, "boss-dying"));
  EXPECT_LT(dying.Count(kBossBar, IsBarFill), barPixels / 10) << "the health bar did not empty";

  ZEK::GameObject* exit = game.Find("ExitDoor");
  auto* exitDoor = exit ? exit->GetComponent<Generator::Doors>() : nullptr;
  ASSERT_NE(exitDoor, nullptr) << "the arena has no exit door";
  EXPECT_TRUE(exitDoor->closed) << "the exit opened while the boss lay dying";
  ASSERT_TRUE(game.WaitUntil(
      "the exit door to open after the death", [&] { return !InArena(game) || !exitDoor->closed; }, PlayFrames(7)))
      << game.Failure();
  ASSERT_TRUE(InArena(game)) << "the player fell after the boss";
  EXPECT_FALSE(arena->GetComponent<Generator::DefaultRooms>()->HasEnemies());
  // The exit is in the back wall, at the far end of the arena.
  ASSERT_TRUE(WalkToward(
      game, WorldOf(exit), "the player to walk through the exit door", [&] { return player->levelEnding; },
      PlayFrames(15)))
      << game.Failure();
  EXPECT_TRUE(game.WaitForLevel("WinMenu", PlayFrames(3))) << game.Failure();
}

}  // namespace
}  // namespace ZEKTest
