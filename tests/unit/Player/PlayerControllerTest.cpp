// The controller's level start (the run's values, the HUD, the tutorial's
// safety), its health, bolt and currency operations with the bar they move,
// the damage flash and its keys.
#include <filesystem>

#include "Engine/Audio/AudioManager.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Game/Player/Progression.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// Checks the controller's bookkeeping: what a level start reads and sets up, and how health,
// bolts, currency and the HUD follow one another. Most tests write a progress file or set fields
// first, call StartPlayer, and then compare the player with the HUD's texts and bar. The order
// matters, since the start reads the file and fills a HUD that must already exist. Restart does
// this again in an emptied scene, which makes pointers into the old scene unusable.
class PlayerControl : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeHud();
  }

  // Nothing is checked for null, so the HUD must have been made and must hold a text object of
  // this name.
  static std::string Text(const char* name) {
    return AddSpace("HUD")->FindObject(name)->GetComponent<ZEK::TextRenderable>()->GetText();
  }
  // A new level: only the HUD, then the player's level start in it.
  void Restart() {
    ZEK::Scene::Get()->Reset();
    MakeHud();
    StartPlayer();
  }
  // Returns a reference to the live transform, so a call after a change sees the new size. It must
  // not be kept across a scene reset.
  static const ZEK::TransformRecord& Bar() {
    return AddSpace("HUD")->FindObject("Health")->GetComponent<ZEK::TransformComp>()->world;
  }
  // The bar's left end, which stays put however the bar is resized.
  static float BarLeft() { return Bar().position.x - Bar().scale.x / 2.0f; }
};

TEST_F(PlayerControl, TheLevelStartTakesTheRunFromTheProgressFile) {
  Progress run;
  run.gameLevel = 2;
  run.health = 35;
  run.maxHealth = 60;
  run.arrows = 7;
  run.maxArrows = 12;
  run.evrin = 123;
  run.flailDamage = 17.5f;
  run.swordUpgrades = 3;
  run.carriedWeapon = kShieldIndex;
  ASSERT_TRUE(SaveProgress(run));
  // Progress is saved first and one value is then edited in the JSON itself, so the other entries
  // stay as SaveProgress wrote them.
  ZEK::json file = LoadProgression();
  file["Arrow Damage"] = 6.5;  // the player keeps a fraction it finds
  ASSERT_TRUE(ZEK::SaveJsonFile(ProgressionPath(), file));

  StartPlayer();
  EXPECT_EQ(player->health, 35);
  EXPECT_EQ(player->maxHealth, 60);
  EXPECT_EQ(player->arrows, 7);
  EXPECT_EQ(player->maxArrows, 12);
  EXPECT_EQ(player->currency, 123);
  EXPECT_FLOAT_EQ(player->arrowDamage, 6.5f);
  EXPECT_FLOAT_EQ(player->flail->GetDamage(), 17.5f);
  EXPECT_EQ(player->sword->GetUpgrades(), 3);
  EXPECT_EQ(player->carriedWeapon, kShieldIndex);
  EXPECT_EQ(Text("healthText"), "35/60");
  EXPECT_EQ(Text("EvrinText"), "123");
  // The level start writes the bolt count alone; the maximum joins it once a frame has run, as the
  // last check shows.
  EXPECT_EQ(Text("ArrowText"), "7");
  // 35 of 60 makes the bar 58.3 wide. With the left end held at -50, its centre moves to about
  // -20.8.
  EXPECT_NEAR(Bar().scale.x, 100.0f * 35 / 60, 1e-3f) << "the bar shows the health read, not an empty one";
  EXPECT_NEAR(BarLeft(), -50.0f, 1e-3f);
  EXPECT_NEAR(Bar().position.y, 0.0f, 1e-6f);
  RunFrames();
  EXPECT_EQ(Text("ArrowText"), "7/12");
}

TEST_F(PlayerControl, WithoutAProgressFileTheLevelsOwnValuesStay) {
  // With no file to read, the values checked below are those the player was made with.
  std::filesystem::remove(ProgressionPath());
  StartPlayer();
  EXPECT_EQ(player->health, 50);
  EXPECT_EQ(player->arrows, 5);
  EXPECT_EQ(player->maxArrows, 6);
  EXPECT_NEAR(Bar().scale.x, 100.0f, 1e-3f);
}

TEST_F(PlayerControl, AWeaponNumberTheRunCannotCarryGivesTheSword) {
  Progress run;
  // No weapon has the number 7, so the level start must replace it with the sword's.
  run.carriedWeapon = 7;
  SaveProgress(run);
  StartPlayer();
  EXPECT_EQ(player->carriedWeapon, kSwordIndex);
  Press(kKeySpace);
  RunFrames();
  // RunUntil gives a negative number if the state is not reached within the 60 frames, so this
  // fails when the attack gets stuck.
  EXPECT_GE(RunUntil([&] { return State() == PlayerController::kIdle; }, 60), 0) << "its attack ends";
}

TEST_F(PlayerControl, TheLevelStartMakesTheShadowTheWeaponsAndWakesTheSpaces) {
  ZEK::Space* pause = AddSpace("Pause");
  ZEK::Space* lights = AddSpace("Lights");
  MakeObject("PlayerLight", {0, 0, 7}, {1, 1}, lights);
  // The lights are switched off and the game paused beforehand, so that the checks show the level
  // start undoing both.
  lights->SetActive(false);
  ZEK::GameEditor::Get()->paused = true;
  StartPlayer();
  EXPECT_FALSE(ZEK::GameEditor::Get()->paused);
  EXPECT_TRUE(lights->enabled);
  EXPECT_FALSE(pause->enabled);
  ASSERT_NE(player->sword, nullptr);
  EXPECT_EQ(player->shield->GetName(), "Shield");
  EXPECT_EQ(player->flail->GetName(), "Flail");
  ZEK::GameObject* shadow = player->shadow.Get();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->parent, Main());

  player->transform->SetPosition({120, 40, 1});
  RunFrames();
  const ZEK::TransformRecord& under = shadow->GetComponent<ZEK::TransformComp>()->world;
  EXPECT_EQ(under.position.x, 120.0f);
  // The shadow follows the player in x but lies 35 units lower: 40 - 35 = 5.
  EXPECT_EQ(under.position.y, 40.0f - 35.0f);
  EXPECT_EQ(under.translation.z, 1.0f);
  const ZEK::TransformRecord& light = lights->FindObject("PlayerLight")->GetComponent<ZEK::TransformComp>()->world;
  EXPECT_EQ(light.position.x, 120.0f);
  // The light takes the player's x but keeps the depth of 7 it was made with.
  EXPECT_EQ(light.translation.z, 7.0f);
}

TEST_F(PlayerControl, TheTutorialLevelsMakeThePlayerSafeAndF10AndLTakeItBack) {
  // Forge is the counterexample, with neither protection. The list ends on a tutorial level, so
  // the player still has both when the keys below take them away.
  for (const char* level : {"Forge", "FirstRoom", "FirstForge"}) {
    SetLevel(level);
    Restart();
    const bool tutorial = std::string(level) != "Forge";
    EXPECT_EQ(player->invulnerable, tutorial) << level;
    EXPECT_EQ(player->infiniteArrows, tutorial) << level;
  }
  Press(121);  // F10
  Press('L');
  RunFrames();
  EXPECT_FALSE(player->invulnerable);
  EXPECT_FALSE(player->infiniteArrows);
}

TEST_F(PlayerControl, TheFirstForgeShowsTheTextsOfTheRunsStage) {
  SetLevel("FirstForge");
  for (int level : {1, 2, 3}) {
    Progress run;
    run.gameLevel = level;
    SaveProgress(run);
    ZEK::Scene::Get()->Reset();
    MakeHud();
    // Made before the player starts, because the level start is what sets their visibility. On
    // level 3 neither may show.
    auto* selectText = Add<ZEK::Renderable>(MakeObject("Select TxT"));
    auto* upgradeText = Add<ZEK::Renderable>(MakeObject("Upgrade TxT"));
    StartPlayer();
    EXPECT_EQ(selectText->Visible, level == 1) << level;
    EXPECT_EQ(upgradeText->Visible, level == 2) << level;
  }
}

TEST_F(PlayerControl, HealthChangesTruncateStopAtTheEndsAndMoveTheBarFromItsLeftEnd) {
  struct Case {
    int health;
    float amount;
    int after;
    bool dead;
  };
  StartPlayer();
  // The cases in turn: 50 - 60 stops at 0 and kills, 45 + 10 stops at 50, 50 - 2.7 = 47.3 becomes
  // 47, and 20 + 0.5 stays 20.
  for (const Case& c :
       {Case{50, -60, 0, true}, Case{45, 10, 50, false}, Case{50, -2.7f, 47, false}, Case{20, 0.5f, 20, false}}) {
    player->health = c.health;
    // The first case kills the player, so the signs of death are taken back before the next one.
    player->levelEnding = false;
    player->active = true;
    auto* bar = AddSpace("HUD")->FindObject("Health")->GetComponent<ZEK::TransformComp>();
    // Sets the bar to match the case's health before the change. For 45 of 50 it is 90 wide with
    // its centre at -5, which keeps the left end at -50.
    bar->SetScale({100.0f * c.health / 50, 10});
    bar->SetPosition({-50.0f + bar->world.scale.x / 2, 0, 2});
    player->ChangeHealth(c.amount);
    EXPECT_EQ(player->health, c.after) << c.amount;
    EXPECT_EQ(player->levelEnding, c.dead) << c.amount;
    EXPECT_EQ(player->active, !c.dead) << c.amount;
    EXPECT_NEAR(Bar().scale.x, 100.0f * c.after / 50, 1e-3f) << c.amount << ": the change applied, not the asked";
    EXPECT_NEAR(BarLeft(), -50.0f, 1e-3f) << c.amount;
    EXPECT_EQ(Text("healthText"), std::to_string(c.after) + "/50");
  }
}

TEST_F(PlayerControl, WithoutAHudHealthDoesNotChange) {
  // Removes the HUD that SetUp made. The two calls below must then leave the health as it is.
  ZEK::Scene::Get()->Reset();
  StartPlayer();
  player->ChangeHealth(-20);
  player->UpdateHealthBar(-20);
  EXPECT_EQ(player->health, 50);
}

TEST_F(PlayerControl, AHeartUpgradeRaisesTheMaximumByTenAndKeepsTheHealth) {
  Progress run;
  run.health = 30;
  SaveProgress(run);
  StartPlayer();
  // The argument is kept as the upgrade number and does not multiply the gain: passing 2 still
  // raises the maximum from 50 to 60.
  player->UpgradeMaxHealth(2);
  EXPECT_EQ(player->health, 30);
  EXPECT_EQ(player->maxHealth, 60);
  EXPECT_EQ(player->healthUpgrade, 2);
  EXPECT_EQ(Text("healthText"), "30/60");
  // The health stays at 30 while the maximum grows to 60, so the bar shrinks to 50 wide.
  EXPECT_NEAR(Bar().scale.x, 50.0f, 1e-3f) << "half the width";
  EXPECT_NEAR(BarLeft(), -50.0f, 1e-3f);
}

TEST_F(PlayerControl, BoltsStopAtTheMaximumAndCurrencyAddsUpTruncated) {
  StartPlayer();
  // One short of the maximum, so the first bolt fills the quiver and the second must change
  // nothing.
  player->arrows = player->maxArrows - 1;
  player->AddArrow();
  EXPECT_EQ(Text("ArrowText"), "10/10");
  player->AddArrow();
  EXPECT_EQ(player->arrows, 10);
  // The fraction is dropped at each addition: 7.9 gives 7, then 7 + 2.5 = 9.5 gives 9. Adding
  // first and truncating once would give 10.
  player->AddEvrin(7.9f);
  player->AddEvrin(2.5f);
  EXPECT_EQ(player->currency, 9);
  EXPECT_EQ(Text("EvrinText"), "9");
  Press('I');
  RunFrames();
  EXPECT_EQ(player->currency, 510);
}

TEST_F(PlayerControl, AHitFlashesTheLowLifeOverlayAtHalfOpacityFadingOverHalfItsTime) {
  StartPlayer();
  const auto* overlay = AddSpace("HUD")->FindObject("LowLife")->GetComponent<ZEK::Renderable>();
  // Points into the overlay itself, so later reads see the current opacity without fetching it
  // again.
  const float* tint = overlay->tint;
  EXPECT_FALSE(overlay->Visible) << "clear at the start, so not drawn";
  // Clearing this flag is what sets the flash off.
  player->flashIdle = false;
  RunFrames();
  // The opacity is the share of the 1.5 s still left, less one half. After one frame that is 0.989
  // - 0.5 = 0.489.
  EXPECT_NEAR(tint[3], (1.5f - 1.0f / 60) / 1.5f - 0.5f, 1e-4f);
  EXPECT_TRUE(overlay->Visible);
  RunFrames(30);
  // 31 of the flash's 90 frames have passed, which leaves about 0.156.
  EXPECT_NEAR(tint[3], 0.5f - 31.0f / 90, 1e-3f);
  RunFrames(30);
  // After 61 frames the formula would be below zero, so the opacity is held at 0. It got there at
  // frame 45.
  EXPECT_EQ(tint[3], 0.0f) << "faded out by the flash's half time";
  EXPECT_FALSE(overlay->Visible) << "faded out, not drawn";
  // The flash goes on running unseen through its second half and must still come to an end.
  EXPECT_GE(RunUntil([&] { return !player->flashRunning; }), 0);
}

TEST_F(PlayerControl, VolumeKeysStepTheEffectsByAQuarter) {
  StartPlayer();
  ZEK::AudioManager* audio = ZEK::AudioManager::Get();
  audio->SetEffectsVolume(0.5f);
  Press(0xBB);
  RunFrames();
  EXPECT_FLOAT_EQ(audio->effectsVolume, 0.75f);
  // Five steps down from 0.75 would pass zero, so this also checks that the volume stops there.
  for (int i = 0; i < 5; ++i) {
    Press(0xBD);
    RunFrames(2);  // a key goes down again only after it was up
  }
  EXPECT_FLOAT_EQ(audio->effectsVolume, 0.0f);
  // The audio manager is shared beyond this test, so the volume is set back to the value the test
  // began with.
  audio->SetEffectsVolume(0.5f);
}

TEST_F(PlayerControl, EscapePausesTheGameAndTheDeadPlayersKeysAreOff) {
  AddSpace("Pause");
  StartPlayer();
  player->active = false;
  Press(kKeyEscape);
  // The second frame lets the key come up again, so that the next press of Escape counts as a new
  // one.
  RunFrames(2);
  EXPECT_FALSE(ZEK::GameEditor::Get()->paused) << "dead";
  player->active = true;
  Press(kKeyEscape);
  RunFrames();
  EXPECT_TRUE(ZEK::GameEditor::Get()->paused);
}

}  // namespace
}  // namespace GameTest
