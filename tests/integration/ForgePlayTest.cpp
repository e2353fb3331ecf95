// The first forge on the real window, played with the keyboard: the run's
// currency granted through the progress file, the player walks (D held) into
// the forge zone, the price card shows, Tab buys the weapon upgrade, the HUD
// counter redraws with what is left, and leaving through the exit door writes
// the purchase into the progress file.
#include <gtest/gtest.h>

#include "Engine/Graphics/Components/TextRenderable.h"
#include "Game/Generator/Doors.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/InteractableBehavior.h"
#include "Game/Player/PlayerController.h"
#include "PlayScreen.h"
#include "PlaySteps.h"

namespace ZEKTest {
namespace {

constexpr int kGranted = 60;  // one weapon upgrade (50), then nothing more is affordable
constexpr int kKeyTab = 9;

// The currency counter "EvrinText" of the HUD: 480 x 270 units over the window, its text
// starting at (-210, 84) and about ten units tall.
constexpr Box kCounter{100, 150, 180, 75};

bool IsGold(const Rgb& p) { return p.r > 150 && p.r > p.b + 80; }

std::string HudText(const GameDriver& game, const std::string& name) {
  ZEK::GameObject* text = game.Find("HUD", name);
  auto* label = text ? text->GetComponent<ZEK::TextRenderable>() : nullptr;
  return label ? label->GetText() : "<no " + name + ">";
}

TEST(ForgePlay, BuyingAnUpgradeRedrawsTheCounterAndLeavingSavesIt) {
  GameDriver game;
  ASSERT_TRUE(StartWithWindow(game)) << game.Failure();
  Progress granted = GameDriver::ReadProgress();
  granted.evrin = kGranted;
  ASSERT_TRUE(SaveProgress(granted));
  ASSERT_TRUE(GoToLevel(game, "FirstForge")) << game.Failure();
  PlayerController* player = game.Component<PlayerController>("Player");
  auto* shop = game.Component<InteractableBehavior>("ForgeInteractionZone");
  auto* camera = game.Component<CameraController>("camera1");
  ASSERT_TRUE(player && shop && camera) << "the forge lacks its player, its shop or its camera";
  EXPECT_EQ(player->currency, kGranted) << "the currency of the progress file";

  // From the fire pit to the zone in front of the anvil, walking right while the loading
  // screen fades.
  game.HoldKey('D');
  ASSERT_TRUE(game.WaitUntil(
      "the player to stand in the forge zone", [&] { return shop->playerInside; }, PlayFrames(3)))
      << game.Failure();
  game.ReleaseKey('D');
  ASSERT_TRUE(game.WaitUntil(
      "the loading screen to fade", [&] { return !camera->loading; }, PlayFrames(2.5)))
      << game.Failure();
  EXPECT_EQ(HudText(game, "EvrinText"), std::to_string(kGranted));
  WindowShot offered;
  ASSERT_TRUE(offered.Take(game, "forge-offered"));
  EXPECT_GT(offered.Count(kCounter, IsGold), 40) << "the currency counter is not drawn";
  const Box card = BoxAround(game, WorldOf(game, "WeaponCard"), 150, 90);

  game.PressKey(kKeyTab);
  game.RunFrames(2);
  EXPECT_TRUE(shop->purchaseRunning);
  EXPECT_EQ(player->currency, kGranted - 50);
  EXPECT_EQ(HudText(game, "EvrinText"), std::to_string(kGranted - 50));
  WindowShot bought;
  ASSERT_TRUE(bought.Take(game, "forge-bought"));
  EXPECT_GT(bought.Count(kCounter, IsGold), 40) << "the counter vanished";
  EXPECT_GT(bought.Changed(offered, kCounter), 40) << "the counter on the screen still shows the old amount";
  // The price card over the wall makes way for the hammering.
  EXPECT_GT(bought.Changed(offered, card), card.width * card.height / 3) << "no price card was shown, or it stayed";

  // The hammering holds the player for four seconds; then D walks again.
  const float x = WorldOf(game, "Player").x;
  game.HoldKey('D');
  game.RunFrames(PlayFrames(3.5));
  EXPECT_TRUE(ForgePurchaseLock);
  EXPECT_NEAR(WorldOf(game, "Player").x, x, 1.0f) << "the player moved while the hammer fell";
  ASSERT_TRUE(game.WaitUntil(
      "the hammering to end", [&] { return !shop->purchaseRunning; }, PlayFrames(1)))
      << game.Failure();
  game.RunFrames(PlayFrames(0.3));
  game.ReleaseKey('D');
  EXPECT_GT(WorldOf(game, "Player").x, x + 20.0f) << "the player stays locked after the purchase";

  // Out through the exit door, the player set down on it (the set piece's ride, which opens
  // the way there once nothing more is affordable, is not this test's): the level end saves.
  auto* exit = game.Component<Generator::Doors>("ExitDoor");
  ASSERT_NE(exit, nullptr) << "the forge has no exit door";
  ASSERT_TRUE(game.WaitUntil(
      "the exit door to open", [&] { return !exit->closed; }, PlayFrames(2)))
      << game.Failure();
  ASSERT_TRUE(PlacePlayerOn(game, "ExitDoor"));
  ASSERT_TRUE(game.WaitUntil(
      "the level end to save the run", [] { return GameDriver::ReadProgress().evrin != kGranted; }, PlayFrames(2)))
      << game.Failure();
  const Progress saved = GameDriver::ReadProgress();
  EXPECT_EQ(saved.evrin, kGranted - 50);
  EXPECT_EQ(saved.swordUpgrades, granted.swordUpgrades + 1);
  EXPECT_EQ(saved.swordDamage, granted.swordDamage + 1);
  EXPECT_EQ(saved.shieldDamage, granted.shieldDamage + 3);
  EXPECT_EQ(saved.flailDamage, granted.flailDamage + 5);
  EXPECT_TRUE(game.WaitForLevel("Gen2", 3)) << game.Failure();
}

}  // namespace
}  // namespace ZEKTest
