// The forge zone's shop (the three upgrades, their prices, the purchase lock),
// the weapon swappers, the set piece's start and the forge flags.
#include <map>
#include <memory>

#include "Engine/Editor/GameEditor.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "ForgeScene.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/Progression.h"
#include "Game/Player/Weapons.h"

namespace GameTest {
namespace {

using Forge = ForgeScene;
using Expected = std::map<std::string, double>;

// The progress file as the level end writes it now.
ZEK::json SavedProgress() {
  // Each call writes the file anew from the player as it is at that moment and reads it back, so
  // tests can check the saved form of a change they have just made.
  Generator::RoomFlow flow;
  flow.levelCounter = 1;
  EXPECT_TRUE(flow.SaveProgression());
  return LoadProgression();
}

TEST_F(Forge, EachUpgradeIsBoughtWithEnoughCurrencyAndOnlyThen) {
  struct Case {
    int kind;
    int currency;
    const char* card;
    int priceAfter;  // 50 when nothing was bought
    Expected progress;
  };
  // The fixture's player: sword 5, shield 5, flail 15 (one upgrade each), bolt damage 5, 6 bolts.
  const Case cases[] = {
      {InteractableBehavior::kWeaponUpgrader,
       60,
       "WeaponCard",
       100,
       {{"Evrin", 10},
        {"Sword Damage", 6},
        {"Sword Upgrades", 2},
        {"Shield Damage", 8},
        {"Shield Upgrades", 2},
        {"Flail Damage", 20},
        {"Flail Upgrades", 2}}},
      {InteractableBehavior::kWeaponUpgrader,
       49,
       "WeaponCard",
       50,
       {{"Evrin", 49}, {"Sword Damage", 5}, {"Sword Upgrades", 1}}},
      {InteractableBehavior::kHeartUpgrader, 50, "HeartCard", 100, {{"Evrin", 0}}},
      {InteractableBehavior::kHeartUpgrader, 49, "HeartCard", 50, {{"Evrin", 49}}},
      {InteractableBehavior::kArrowUpgrader,
       75,
       "ArrowCard",
       100,
       {{"Evrin", 25}, {"Max Arrows", 11}, {"Arrow Damage", 12}, {"Arrow Upgrade", 2}}},
      {InteractableBehavior::kArrowUpgrader,
       10,
       "ArrowCard",
       50,
       {{"Evrin", 10}, {"Max Arrows", 6}, {"Arrow Damage", 5}, {"Arrow Upgrade", 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " with " << c.currency);
    // Prices, weapons and the purchase lock would carry over from the case before, so each case
    // gets a new forge.
    TearDown();
    SetUp();
    InteractableBehavior* zone = MakeZone();
    // The offer is set directly instead of with the arrow keys, which have a test of their own.
    zone->kind = c.kind;
    StartStations();
    player->currency = c.currency;
    WalkIn();
    Buy();
    // A purchase raises the price from 50 to 100, so the price expected afterwards also tells
    // whether the case buys.
    const bool bought = c.priceAfter != 50;
    EXPECT_EQ(zone->purchaseRunning, bought);
    EXPECT_EQ(ForgePurchaseLock, bought);
    EXPECT_EQ(CardText(c.card), std::to_string(c.priceAfter));
    // The array is indexed by kind, which needs the weapon, heart and arrow upgraders to be
    // numbered 0, 1 and 2 in this order.
    const int prices[3] = {zone->weaponPrice, zone->heartPrice, zone->arrowPrice};
    EXPECT_EQ(prices[c.kind], c.priceAfter);
    const ZEK::json saved = SavedProgress();
    // Only the listed keys are compared, and whole numbers are read as doubles. The bolt damage of
    // 12 is the player's 12.5 as the file stores it.
    for (const auto& [key, value] : c.progress) EXPECT_DOUBLE_EQ(saved[key].get<double>(), value) << key;
  }
}

TEST_F(Forge, AWeaponUpgradeReachesTheWeaponFiles) {
  InteractableBehavior* zone = MakeZone();
  StartStations();
  player->currency = 50;
  WalkIn();
  Buy();
  ASSERT_TRUE(zone->purchaseRunning);
  player->sword.reset();  // a weapon writes its file when it is deleted
  player->flail.reset();
  WeaponValues sword, flail;
  ASSERT_EQ(ReadWeaponFile("data/Weapons/Sword.json", sword), WeaponFile::Read);
  ASSERT_EQ(ReadWeaponFile("data/Weapons/Flail.json", flail), WeaponFile::Read);
  // The steps differ by weapon: the sword goes from 5 to 6, the flail from 15 to 20.
  EXPECT_EQ(sword.damage, 6.0f);
  EXPECT_EQ(sword.upgrades, 2);
  EXPECT_EQ(flail.damage, 20.0f);
  EXPECT_EQ(flail.upgrades, 2);
}

TEST_F(Forge, BoltDamageGrowsByThePricePaid) {
  InteractableBehavior* zone = MakeZone();
  zone->kind = InteractableBehavior::kArrowUpgrader;
  StartStations();
  // Exactly enough for two purchases, at 50 and then at 100, which leaves 0.
  player->currency = 150;
  WalkIn();
  Buy();
  EXPECT_FLOAT_EQ(player->arrowDamage, 12.5f);
  // The lock must have ended before the second Buy, or the shop would ignore the key.
  RunFrames(250);  // the hammering ends after 4 s
  ASSERT_FALSE(zone->purchaseRunning);
  Buy();
  // The first purchase added 7.5 and the second 50, so the step is far from constant, while the
  // bolts grow by 5 each time: 6, 11, 16.
  EXPECT_FLOAT_EQ(player->arrowDamage, 62.5f);
  EXPECT_EQ(player->maxArrows, 16);
  EXPECT_EQ(player->currency, 0);
  EXPECT_EQ(player->arrowUpgrade, 3);
}

TEST_F(Forge, APurchaseHoldsThePlayerAndTheShopForFourSeconds) {
  InteractableBehavior* zone = MakeZone();
  StartStations();
  player->currency = 500;
  WalkIn();
  Buy();
  auto* body = player->owner->GetComponent<ZEK::RigidBody>();
  for (int frame = 0; frame < 200; ++frame) {  // about 3.3 s
    // The velocity is set anew before each frame, so finding 0 afterwards shows that the hold acts
    // in every frame and not just at the purchase.
    body->velocity = {300.0f, 0.0f};
    // Every 20th frame presses a key, by turns Left (frames 0, 40, 80) and Tab (20, 60, 100).
    if (frame % 20 == 0) Press(frame % 40 ? kKeyTab : kKeyLeft);
    RunFrames(1);
    ASSERT_TRUE(ForgePurchaseLock) << frame;
    ASSERT_EQ(body->velocity.x, 0.0f) << frame;
  }
  EXPECT_EQ(zone->kind, InteractableBehavior::kWeaponUpgrader) << "no selection during the hammering";
  EXPECT_EQ(player->currency, 450) << "no second purchase during the hammering";
  // With Buy's own frame this makes 246 frames, a little more than the 240 of four seconds.
  RunFrames(45);
  EXPECT_FALSE(ForgePurchaseLock);
  EXPECT_FALSE(zone->purchaseRunning);
  EXPECT_TRUE(Shown("WeaponCard")) << "the card comes back";
  EXPECT_TRUE(Shown("evrinIcon"));
}

TEST_F(Forge, LeftAndRightCycleTheOfferAndLeftWinsATie) {
  InteractableBehavior* zone = MakeZone();
  StartStations();
  WalkIn();
  struct Step {
    std::vector<int> keys;
    int kind;
    const char* shown;
  };
  // Each step goes on from the one before. Left runs weapon, heart, arrow and round again, Right
  // runs the other way. In the last step Left takes the heart to the arrow, where Right would have
  // reached the weapon.
  const Step steps[] = {
      {{kKeyLeft}, InteractableBehavior::kHeartUpgrader, "heartUpgrade"},
      {{kKeyLeft}, InteractableBehavior::kArrowUpgrader, "arrowUpgrade"},
      {{kKeyLeft}, InteractableBehavior::kWeaponUpgrader, "damageUpgrade"},
      {{kKeyRight}, InteractableBehavior::kArrowUpgrader, "arrowUpgrade"},
      {{kKeyRight}, InteractableBehavior::kHeartUpgrader, "heartUpgrade"},
      {{kKeyLeft, kKeyRight}, InteractableBehavior::kArrowUpgrader, "arrowUpgrade"},
  };
  for (const Step& step : steps) {
    for (int key : step.keys) Press(key);
    RunFrames(2);  // a press, then a frame with the keys up
    EXPECT_EQ(zone->kind, step.kind);
    // All three pictures are checked, so a step that shows the new one without hiding the old one
    // fails.
    for (const char* picture : {"damageUpgrade", "heartUpgrade", "arrowUpgrade"})
      EXPECT_EQ(Shown(picture), std::string(picture) == step.shown) << picture << " at kind " << step.kind;
  }
  EXPECT_TRUE(Shown("ArrowCard"));
  EXPECT_FALSE(Shown("WeaponCard"));
  WalkOut();
  for (const char* hidden : {"arrowUpgrade", "ArrowCard", "evrinIcon"}) EXPECT_FALSE(Shown(hidden)) << hidden;
}

TEST_F(Forge, SwappersChangeTheCarriedWeaponForFreeEvenDuringAPurchase) {
  struct Case {
    const char* swapper;
    int carried;
    const char* icon;
  };
  const Case cases[] = {{"ShieldSwapper", kShieldIndex, "ShieldIcon"},
                        {"FlailSwapper", kFlailIndex, "FlailIcon"},
                        {"SwordSwapper", kSwordIndex, "SwordIcon"}};
  MakeZone();
  // The swappers stand 1000 apart and 2000 above the zone. With colliders 300 wide, the player is
  // never in two stations at once.
  for (int i = 0; i < 3; ++i)
    MakeStation(cases[i].swapper, InteractableBehavior::kNone, {1000.0f * (i + 1), 2000.0f, 0.0f});
  StartStations();
  // Set after the stations' start, which would clear it again.
  ForgePurchaseLock = true;
  // Less than any upgrade costs, and it must still be 7 at the end, since a swap takes no payment.
  player->currency = 7;
  for (int i = 0; i < 3; ++i) {
    const Case& c = cases[i];
    WalkIn({1000.0f * (i + 1), 2000.0f, 1.0f});
    Buy();
    EXPECT_EQ(player->carriedWeapon, c.carried) << c.swapper;
    ZEK::Space* hud = ZEK::Scene::Get()->FindSpace("HUD");
    for (const char* icon : {"SwordIcon", "ShieldIcon", "FlailIcon"})
      EXPECT_EQ(Shown(icon, hud), std::string(icon) == c.icon) << c.swapper << " " << icon;
    // The saved file has to follow each swap, for the next level reads the carried weapon from it.
    EXPECT_EQ(SavedProgress()["Carrying weapon"], c.carried) << c.swapper;
  }
  EXPECT_EQ(player->currency, 7);
  EXPECT_EQ(player->sword->GetUpgrades(), 1);
  EXPECT_EQ(player->flail->GetUpgrades(), 1);
  EXPECT_EQ(player->shield->GetUpgrades(), 1);
}

TEST_F(Forge, ASwapperGrowsItsDisplayAndShowsTheHintOfTheInputInUse) {
  InteractableBehavior* swapper = MakeStation("FlailSwapper");
  ZEK::GameObject* rack = MakeChild(swapper->owner, "FlailRack");
  // The display's size here is the one it must return to when the player leaves.
  ZEK::GameObject* display = MakeChild(swapper->owner, "flail", {}, {85.0f, 35.0f});
  ZEK::GameObject* hint = MakeChild(swapper->owner, "FlailHint", {0, 120, 0}, {10, 10});
  (void)rack;
  auto* hintPicture = Add<ZEK::Renderable>(hint);
  StartStations();
  // The station was made with kNone, so its level start chose the kind from the object's name.
  EXPECT_EQ(swapper->kind, InteractableBehavior::kFlailSwapper);
  EXPECT_EQ(hintPicture->tint[3], 0.0f) << "the hint waits invisible";
  WalkIn();
  auto* transform = display->GetComponent<ZEK::TransformComp>();
  // The display grows by 30 in width and 15 in height: 85 to 115 and 35 to 50.
  EXPECT_EQ(transform->world.scale.x, 115.0f);
  EXPECT_EQ(transform->world.scale.y, 50.0f);
  EXPECT_EQ(hintPicture->GetTextureName(), ".\\data\\Images\\tabButton.png");
  EXPECT_EQ(hintPicture->tint[3], 1.0f);
  // Switching the input while the player stands in the station must change the picture in the next
  // frame, without leaving and coming back.
  ZEK::ButtonManager::Get()->mouseMode = false;
  RunFrames(1);
  EXPECT_EQ(hintPicture->GetTextureName(), ".\\data\\Images\\weaponSelectorButtons.png");
  WalkOut();
  EXPECT_EQ(transform->world.scale.x, 85.0f);
  EXPECT_EQ(hintPicture->tint[3], 0.0f);
}

TEST_F(Forge, ASwapperWithoutChildrenStillSwaps) {
  MakeStation("SwordSwapper");
  StartStations();
  // Starts with another weapon, so that ending with the sword proves a swap.
  player->carriedWeapon = kFlailIndex;
  WalkIn();
  Buy();
  // Leaving is part of the test too, because that is when a display and a hint would be put back.
  WalkOut();
  EXPECT_EQ(player->carriedWeapon, kSwordIndex);
}

// In "Forge" the prices are the upgrade levels times 50: the player's, or, before its level
// start has made its weapons, the progress file's (which the player copies at that start).
TEST_F(Forge, InForgeThePricesFollowTheUpgradesAlreadyBought) {
  for (bool playerReady : {true, false}) {
    SCOPED_TRACE(playerReady ? "from the player" : "from the progress file");
    TearDown();
    SetUp();
    // The level is named before the stations start, since that start works out the prices.
    SetLevel("Forge");
    MakeZone();
    if (playerReady) {
      player->sword->SetUpgrades(3);
      player->healthUpgrade = 2;
    } else {
      // A player without a sword stands for one whose level start has not run, which sends the
      // zone to the progress file.
      player->sword.reset();
      Progress progress;
      progress.swordUpgrades = 3;
      progress.healthUpgrade = 2;
      ASSERT_TRUE(SaveProgress(progress));
    }
    StartStations();
    InteractableBehavior* zone = Main()->FindObject("ForgeInteractionZone")->GetComponent<InteractableBehavior>();
    // Sword upgrades 3 give 3 * 50 = 150, health upgrade 2 gives 100, and the bolts' first level
    // gives 50.
    EXPECT_EQ(zone->weaponPrice, 150);
    EXPECT_EQ(zone->heartPrice, 100);
    EXPECT_EQ(zone->arrowPrice, 50);
    EXPECT_EQ(CardText("WeaponCard"), "150");
    EXPECT_EQ(CardText("HeartCard"), "100");
    EXPECT_EQ(CardText("ArrowCard"), "50");
  }
}

TEST_F(Forge, TheFirstStayStartsTheSetPieceOnce) {
  MakeZone();
  // The set piece's objects are known by these names. They lie thousands of units away, so the
  // player at the origin touches none of them.
  ZEK::ICollider* rail = AddCollider(MakeObject("Barandilleit left back collider", {0, 3000, 0}), "Wall");
  ZEK::ICollider* blocker = AddCollider(MakeObject("Blocker 2", {0, -3000, 0}), "Wall", true);
  ZEK::GameObject* bridge = MakeObject("Bottom Bridge", {0, -4000, 2});
  StartStations();
  RunFrames(3);
  EXPECT_FALSE(ForgeScrollStarted) << "nothing before the player stands in the zone";
  WalkIn();
  EXPECT_TRUE(ForgeScrollStarted);
  // The two colliders trade places: the solid rail lets things through and the ghost blocker turns
  // solid.
  EXPECT_TRUE(rail->isGhost);
  EXPECT_FALSE(blocker->isGhost);
  const float z = bridge->GetComponent<ZEK::TransformComp>()->local.translation.z;
  // The bridge starts at z 2 and is moved by 5, once.
  EXPECT_FLOAT_EQ(z, 7.0f);
  RunFrames(5);
  EXPECT_FLOAT_EQ(bridge->GetComponent<ZEK::TransformComp>()->local.translation.z, z) << "only the first stay";
}

TEST_F(Forge, NothingAffordableIsSetOnceTheCurrencyIsBelowEveryPriceAndStays) {
  InteractableBehavior* zone = MakeZone();
  // The heart becomes the cheapest offer at 30, although the zone is offering the weapon at 50, so
  // the check has to look at all three prices.
  zone->heartPrice = 30;
  StartStations();
  // Exactly the lowest price still buys something, so 30 leaves the flag clear and 29 sets it. The
  // player is outside the zone throughout.
  player->currency = 30;
  RunFrames(2);
  EXPECT_FALSE(ForgeNothingAffordable);
  player->currency = 29;
  RunFrames(1);
  EXPECT_TRUE(ForgeNothingAffordable);
  player->currency = 500;
  RunFrames(1);
  EXPECT_TRUE(ForgeNothingAffordable) << "the stations never clear it";
}

// Buying, pausing with Esc in the middle of the hammering and leaving for the main menu used
// to leave the lock set for the rest of the run: every level start clears the flags.
TEST_F(Forge, LeavingForTheMenuDuringTheHammeringFreesThePlayer) {
  SetLevel("FirstForge");
  AddSpace("Pause");
  MakeZone();
  StartStations();
  player->currency = 60;
  WalkIn();
  Buy();
  // Half a second into the four, so the lock is still held when the pause begins.
  RunFrames(30);
  ASSERT_TRUE(ForgePurchaseLock);
  ZEK::GameEditor::Get()->SetPaused(true);
  RunFrames(30);
  ASSERT_TRUE(ForgePurchaseLock) << "the hammering waits while paused";
  // The other two flags are set by hand, so the level change has all three to clear.
  ForgeScrollStarted = ForgeNothingAffordable = true;
  ZEK::GameEditor::Get()->RequestLevelChange("data/Levels/MainMenu.json");
  // The request is carried out in the following frame, not inside the call.
  RunFrames(1);
  ASSERT_EQ(ZEK::GameEditor::Get()->GetCurrentLevelName(), "MainMenu");
  EXPECT_FALSE(ForgePurchaseLock);
  EXPECT_FALSE(ForgeScrollStarted);
  EXPECT_FALSE(ForgeNothingAffordable);
}

TEST_F(Forge, AStationsLevelStartClearsTheLockWithinTheForge) {
  MakeZone();
  ForgePurchaseLock = true;
  // Only this one station's start is run, with no level change, to show that it clears the lock by
  // itself.
  Main()->FindObject("ForgeInteractionZone")->GetComponent<InteractableBehavior>()->OnLevelStart();
  EXPECT_FALSE(ForgePurchaseLock);
}

}  // namespace
}  // namespace GameTest
