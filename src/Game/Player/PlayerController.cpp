// The controller's level start, its frame, its HUD operations and its keys.
// The states live in PlayerStates.cpp and PlayerCombat.cpp, the hits in
// PlayerHits.cpp, the rooms and the level end in PlayerRooms.cpp.
#include "Game/Player/PlayerController.h"

#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/AudioManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Json.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Game/Inspectors.h"
#include "Game/Player/PlayerInput.h"
#include "Game/Player/Progression.h"
#include "Game/Player/SceneLookup.h"

using PlayerInput::KeyPressed;
using PlayerScene::FindInFirstSpace;
using PlayerScene::FindInSpace;
using PlayerScene::FirstSpace;

namespace {

constexpr const char* kGruntSound = ".\\data\\Sounds\\Male_Grunt01.mp3";
constexpr const char* kCoinSound = ".\\data\\Sounds\\coins.mp3";
constexpr float kShadowDrop = 35.0f;  // the feet lie this far below the player's origin
constexpr float kShadowDepth = 1.0f;
constexpr int kKeyPlus = 0xBB, kKeyMinus = 0xBD, kKeyF10 = 121, kKeyEscape = 27;
constexpr int kPadStart = 7;
constexpr float kVolumeStep = 0.25f;

float FrameTime() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

ZEK::TextRenderable* TextOf(const ZEK::ObjectHandle& handle) { return handle.Component<ZEK::TextRenderable>(); }

// A missing object or text component is skipped, so callers need not check that the HUD has it.
void SetText(const ZEK::ObjectHandle& handle, const std::string& text) {
  if (ZEK::TextRenderable* t = TextOf(handle)) t->SetText(text);
}

std::string Fraction(int value, int maximum) { return std::to_string(value) + "/" + std::to_string(maximum); }

void SetVisibleIfPresent(ZEK::GameObject* object, bool visible) {
  if (object) object->SetVisible(visible);
}

}  // namespace

// Set here so that the machine has its owner before BuildStates or Update uses it.
PlayerController::PlayerController() { stateMachine.SetOwner(this); }

PlayerController::~PlayerController() = default;

void PlayerController::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["MovementSpeed"] = movementSpeed;
  out["DodgeSpeed"] = dodgeSpeed;
  out["Crossbow Cooldown"] = crossbowCooldown;
  out["Ammo"] = arrows;
  out["Health upgrade"] = healthUpgrade;
  out["Arrow upgrade"] = arrowUpgrade;
}

void PlayerController::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  // baseSpeed keeps the loaded value because RaiseShield cuts movementSpeed to a quarter of it and
  // LowerShield restores movementSpeed from it.
  movementSpeed = baseSpeed = ZEK::ReadFloat(in, "MovementSpeed", movementSpeed);
  dodgeSpeed = ZEK::ReadFloat(in, "DodgeSpeed", dodgeSpeed);
  crossbowCooldown = ZEK::ReadFloat(in, "Crossbow Cooldown", crossbowCooldown);
  arrows = ZEK::ReadInt(in, "Ammo", arrows);
  healthUpgrade = ZEK::ReadInt(in, "Health upgrade", healthUpgrade);
  arrowUpgrade = ZEK::ReadInt(in, "Arrow upgrade", arrowUpgrade);
}

// Each weapon writes its file as it goes.
void PlayerController::Shutdown() {
  // From here on the three pointers are null, so CarriedWeapon returns null for each index.
  shield.reset();
  sword.reset();
  flail.reset();
}

void PlayerController::Inspect() {
  InspectFloat("MovementSpeed", &movementSpeed);
  InspectFloat("DodgeSpeed", &dodgeSpeed);
  ImGui::InputInt("Ammo", &arrows, 1, 100);
  ImGui::NewLine();
  ImGui::InputInt("Max Ammo", &maxArrows, 1, 100);
  ImGui::NewLine();
  InspectFloat("Crossbow Cooldown", &crossbowCooldown);
  InspectFloat("SwordAttackImpulse1", &swordImpulse[0]);
  InspectFloat("SwordAttackImpulse2", &swordImpulse[1]);
  InspectFloat("SwordAttackImpulse3", &swordImpulse[2]);
  InspectFloat("FlailAttackImpulse1X", &flailImpulse[0]);
  InspectFloat("FlailAttackImpulse1Y", &flailImpulse[1]);
  InspectFloat("FlailAttackImpulse2X", &flailImpulse[2]);
  InspectFloat("FlailAttackImpulse2Y", &flailImpulse[3]);
  RemoveComponentButton(this);
}

// --- Level start -------------------------------------------------------------

void PlayerController::OnLevelStart() {
  // The timer's initial value becomes the full strike time, against which AdvanceStrike measures
  // its shares.
  attackTime = attackTimer;
  BuildStates();
  // Must come before MakeShadow and the listener line below: both need the transform found here,
  // and without it the shadow would not be placed.
  FindLinkedObjects();
  MakeShadow();
  // The weapons must exist before LoadRun, which skips a null weapon and so would drop its saved
  // upgrades and damage.
  MakeWeapons();
  if (emitter && transform) emitter->listenerTransform = transform;
  flashOverlay = ZEK::ObjectHandle(FindInSpace("HUD", "LowLife"));
  // An overlay that starts out clear is not drawn; RunFlash makes it visible again when a flash
  // begins.
  if (auto* overlay = PlayerScene::DrawableOf(flashOverlay.Get())) overlay->Visible = overlay->tint[3] > 0.0f;
  UpdateCurrentRoom();
  ambientLight = ZEK::ObjectHandle(FindInSpace("Lights", "AmbientLight"));
  playerLight = ZEK::ObjectHandle(FindInSpace("Lights", "PlayerLight"));
  // Comes before SetUpHud, which writes the currency, health and bolt count loaded here into the
  // HUD.
  LoadRun();
  skeleton = owner->GetComponent<ZEK::SkeletonAnimComp>();
  SetUpHud();
  ActivateSpaces();
  const std::string level = PlayerScene::LevelName();
  // In these two levels the player starts with both switches on; F10 and L can still turn them
  // off. If invulnerable is already set, infiniteArrows is left as it was.
  if ((level == "FirstRoom" || level == "FirstForge") && !invulnerable) infiniteArrows = invulnerable = true;
}

void PlayerController::FindLinkedObjects() {
  body = owner->GetComponent<ZEK::RigidBody>();
  transform = owner->GetComponent<ZEK::TransformComp>();
  emitter = owner->GetComponent<Emitter>();
  camera = ZEK::ObjectHandle(FindInFirstSpace("camera1"));
  minimapMarker = ZEK::ObjectHandle(FindInSpace("MiniMap", "MiniPlayer"));
  playerRecord = owner->GetComponent<PlayerController>();
  roomSeen = playerRecord ? playerRecord->currentRoom : ZEK::ObjectHandle();
}

// The shadow is a disabled object of the first space whose sprite draws once started.
void PlayerController::MakeShadow() {
  ZEK::GameObject* made = ZEK::ArchetypeManager::Get()->Instantiate(FirstSpace(), "Shadow");
  shadow = ZEK::ObjectHandle(made);
  if (!made) {
    // The flag keeps a repeated level start from logging the same line again.
    if (!reportedNoShadow) ZEK::LogLine("PlayerController: no archetype \"Shadow\"; the player casts no shadow");
    reportedNoShadow = true;
    return;
  }
  if (auto* sprite = made->GetComponent<ZEK::Renderable>()) sprite->Start();
  if (auto* shadowTransform = made->GetComponent<ZEK::TransformComp>()) shadowTransform->Start();
  // Placed now rather than at the first Update, so the shadow does not begin at the archetype's
  // own position.
  PlaceShadow();
}

void PlayerController::MakeWeapons() {
  ZEK::Factory* factory = ZEK::Factory::Get();
  sword.reset(factory->Create<Sword>());
  shield.reset(factory->Create<Shield>());
  flail.reset(factory->Create<Flail>());
}

// The run's values from the progress file; a file that cannot be read leaves the level's own.
void PlayerController::LoadRun() {
  const ZEK::json values = LoadProgression();
  const int gameLevel = ZEK::ReadInt(values, "Game Level", 0);
  // A missing level number reads as 0 and counts as no saved run, so nothing below overwrites the
  // current values.
  if (gameLevel < 1) return;
  const Progress run = ReadProgress(values);
  healthUpgrade = run.healthUpgrade;
  maxHealth = run.maxHealth;
  health = run.health;
  arrowUpgrade = run.arrowUpgrade;
  // Read straight from the file's values; the figure in run serves only as the fallback when the
  // key is missing.
  arrowDamage = ZEK::ReadFloat(values, "Arrow Damage", static_cast<float>(run.arrowDamage));
  arrows = run.arrows;
  currency = run.evrin;
  const struct {
    Weapon* weapon;
    int upgrades;
    float damage;
  } weapons[] = {{flail.get(), run.flailUpgrades, run.flailDamage},
                 {shield.get(), run.shieldUpgrades, run.shieldDamage},
                 {sword.get(), run.swordUpgrades, run.swordDamage}};
  // The weapons carry their own upgrade count and damage, so the run's figures are handed over to
  // them instead of being kept here.
  for (const auto& w : weapons) {
    if (!w.weapon) continue;
    w.weapon->SetUpgrades(static_cast<float>(w.upgrades));
    w.weapon->SetDamage(w.damage);
  }
  // A weapon number the player does not carry would leave its attacks without an end.
  carriedWeapon =
      run.carriedWeapon >= kSwordIndex && run.carriedWeapon <= kShieldIndex ? run.carriedWeapon : kSwordIndex;
  maxArrows = run.maxArrows;
  if (PlayerScene::LevelName() == "FirstForge") ShowForgeTexts(gameLevel);
}

// Level 1 leaves the select text as it is and hides the upgrade text; level 2 hides the select
// text and shows the upgrade text; from level 3 on both are hidden.
void PlayerController::ShowForgeTexts(int gameLevel) {
  if (gameLevel > 1) SetVisibleIfPresent(FindInFirstSpace("Select TxT"), false);
  SetVisibleIfPresent(FindInFirstSpace("Upgrade TxT"), gameLevel == 2);
}

void PlayerController::SetUpHud() {
  std::vector<ZEK::GameObject*> hearts;
  for (int i = 6; i <= 10; ++i)
    if (ZEK::GameObject* heart = FindInSpace("HUD", ("Heart " + std::to_string(i)).c_str())) hearts.push_back(heart);
  // The extra hearts are hidden only as a complete set of five; if one is missing, the others stay
  // as they are.
  if (hearts.size() == 5)
    for (ZEK::GameObject* heart : hearts) heart->SetVisible(false);

  currencyText = ZEK::ObjectHandle(FindInSpace("HUD", "EvrinText"));
  SetText(currencyText, std::to_string(currency));
  healthText = ZEK::ObjectHandle(FindInSpace("HUD", "healthText"));
  if (TextOf(healthText)) {
    // The bar is laid out full: emptied by the maximum, refilled by the health just read.
    RedrawHealth(static_cast<float>(-maxHealth));
    // With health 40 of 100 the two calls change the bar by -1.0 and +0.4 of healthBarWidth, which
    // leaves a full bar at 40 percent.
    RedrawHealth(static_cast<float>(health));
  }
  arrowText = ZEK::ObjectHandle(FindInSpace("HUD", "ArrowText"));
  SetText(arrowText, std::to_string(arrows));
}

void PlayerController::ActivateSpaces() {
  // Update returns early while this is set, so a pause carried into the level would keep the
  // player from moving.
  ZEK::GameEditor::Get()->paused = false;
  for (ZEK::Space* space : ZEK::Scene::Get()->GetSpaces()) {
    space->SetActive(true);
    ZEK::GameObject* player = FindInFirstSpace("Player");
    if (auto* controller = player ? player->GetComponent<PlayerController>() : nullptr) controller->UpdateCurrentRoom();
  }
  // Must follow the loop, which has just activated this space along with the others; the pause
  // menu has to start inactive and hidden.
  if (ZEK::Space* pause = ZEK::Scene::Get()->FindSpace("Pause")) {
    pause->SetActive(false);
    pause->SetVisible(false);
  }
}

// --- Every frame -------------------------------------------------------------

void PlayerController::Update() {
  // The shadow and the boss HUD are handled before the pause check, so they are kept up to date
  // while the game is paused.
  PlaceShadow();
  CheckBossHud();
  if (ZEK::GameEditor::Get()->paused) return;
  if (KeyPressed('H')) carriedWeapon = kFlailIndex;
  // The states run before the HUD texts are written, so bolts or currency they change show in the
  // same frame.
  stateMachine.Update();
  FollowLights();
  ShowArrowCount();
  SetText(currencyText, std::to_string(currency));
  // Must stay above the active check: at zero health ChangeHealth sets levelEnding and clears
  // active together, and the ending still has to advance.
  if (levelEnding) StepLevelEnd();
  if (!active) return;
  RunFlash();
  HandleKeys();
  // Follows the states, so a turn made this frame already moves the raised shield to the player's
  // other side.
  FollowShield();
}

void PlayerController::PlaceShadow() {
  auto* shadowTransform = shadow.Component<ZEK::TransformComp>();
  if (!shadowTransform || !transform) return;
  const ZEK::TransformRecord& w = transform->world;
  shadowTransform->SetPosition({w.position.x, w.position.y - kShadowDrop, kShadowDepth});
}

void PlayerController::CheckBossHud() {
  // Once the boss pieces have been shown, this returns at once and no longer touches them. Until
  // then the room is checked on each call.
  if (bossHudShown || !ZEK::Scene::Get()->FindSpace("HUD") || !playerRecord) return;
  roomSeen = playerRecord->currentRoom;
  ZEK::GameObject* room = roomSeen.Get();
  if (!room) return;
  const bool boss = room->name == "BossRoom";
  for (const char* name : {"BossHealth", "BossFrame", "BossHead"}) SetVisibleIfPresent(FindInSpace("HUD", name), boss);
  // Stays false in other rooms, so the pieces are hidden again on the next call until the player's
  // room is named "BossRoom".
  bossHudShown = boss;
}

void PlayerController::FollowLights() {
  if (!transform) return;
  for (const ZEK::ObjectHandle* light : {&playerLight, &ambientLight}) {
    auto* lightTransform = light->Component<ZEK::TransformComp>();
    if (!lightTransform) continue;
    const ZEK::TransformRecord& w = transform->world;
    // Only x and y follow the player; each light keeps its own depth.
    lightTransform->SetPosition({w.position.x, w.position.y, lightTransform->world.translation.z});
  }
}

// Replaces the plain number SetUpHud wrote: 3 bolts of 10 read "3/10" from the first unpaused
// update on.
void PlayerController::ShowArrowCount() { SetText(arrowText, Fraction(arrows, maxArrows)); }

// A hit asks for a flash; it shows at half opacity and fades over the first half of its time.
void PlayerController::RunFlash() {
  // A false flashIdle is the request, and setting it true takes it. A request during a running
  // flash restarts the timer at its full time.
  if (!flashIdle) {
    flashTimer = flashTime;
    flashIdle = true;
    flashRunning = true;
  }
  if (!flashRunning) return;
  if (flashTimer > 0.0f) {
    flashTimer -= FrameTime();
    if (auto* overlay = PlayerScene::DrawableOf(flashOverlay.Get())) {
      // With a flashTime of 1 second, 0.8 left gives an alpha of 0.3 and 0.5 left gives 0; the
      // clamp keeps it at 0 for the remaining half.
      const float alpha = std::max(flashTimer / flashTime - 0.5f, 0.0f);
      overlay->tint[0] = overlay->tint[1] = overlay->tint[2] = 1.0f;
      overlay->tint[3] = alpha;
      // A clear vignette covers the whole screen for nothing: it is drawn only while it shows.
      overlay->Visible = alpha > 0.0f;
    }
  } else {
    // Reached the frame after the timer runs out. The overlay is already hidden by then, since its
    // alpha reached 0 earlier.
    flashTimer = flashTime;
    flashRunning = false;
  }
}

void PlayerController::HandleKeys() {
  // The pause takes hold at the next Update; the rest of this frame still runs.
  if (KeyPressed(kKeyEscape) || PlayerInput::PadPressed(kPadStart)) ZEK::GameEditor::Get()->SetPaused(true);
  ZEK::AudioManager* audio = ZEK::AudioManager::Get();
  if (KeyPressed(kKeyPlus)) audio->SetEffectsVolume(audio->effectsVolume + kVolumeStep);
  if (KeyPressed(kKeyMinus)) audio->SetEffectsVolume(audio->effectsVolume - kVolumeStep);
  if (KeyPressed(kKeyF10)) invulnerable = !invulnerable;
  if (KeyPressed('L')) infiniteArrows = !infiniteArrows;
  if (KeyPressed('I')) AddEvrin(501.0f);
}

void PlayerController::FollowShield() {
  auto* shieldTransform = shieldObject.Component<ZEK::TransformComp>();
  if (!shieldTransform || !transform) return;
  const ZEK::TransformRecord& player = transform->local;
  const float x = player.position.x + (FacingRight() ? 60.0f : -60.0f);
  // The record holds the place both as a 2D position and as a 3D translation, so both are written
  // to keep them in agreement. With the player at x 200 facing left, the shield lies at 140.
  shieldTransform->local.position = {x, player.position.y};
  shieldTransform->local.translation = {x, player.position.y, player.translation.z};
}

// Facing is the sign of the horizontal scale; a missing transform or a zero scale counts as left.
bool PlayerController::FacingRight() const { return transform && transform->local.scale.x > 0.0f; }

// --- Health, bolts and currency ------------------------------------------------

void PlayerController::ChangeHealth(float amount) {
  // Without a HUD space nothing happens at all: health stays unchanged and no sound plays.
  if (!ZEK::Scene::Get()->FindSpace("HUD")) return;
  PlayerScene::PlaySound(emitter, amount < 0.0f ? kGruntSound : kCoinSound);
  const int before = health;
  // The sum is cut toward zero: health 10 with an amount of -2.5 gives 7.5 and is stored as 7.
  health = static_cast<int>(static_cast<float>(health) + amount);
  if (health <= 0) {
    health = 0;
    // levelEnding makes Update step the level's end, while the cleared active stops the flash, the
    // keys and the shield.
    levelEnding = true;
    active = false;
  }
  health = std::min(health, maxHealth);
  // The bar moves by what health really changed after the limits: 95 of 100 plus 10 ends at 100
  // and redraws by 5, not 10.
  RedrawHealth(static_cast<float>(health - before));
}

// Unlike ChangeHealth, this plays no sound and does not start the level's end when health reaches
// zero.
void PlayerController::UpdateHealthBar(float amount) {
  if (!ZEK::Scene::Get()->FindSpace("HUD")) return;
  health = static_cast<int>(static_cast<float>(health) + amount);
  if (health < 0) {
    health = 0;
    return;
  }
  if (health > maxHealth) {
    health = maxHealth;
    return;
  }
  RedrawHealth(amount);
}

// The text shows the current health, but the bar is moved by the difference passed in, so a caller
// must set health first and pass exactly the change the bar has not shown yet.
void PlayerController::RedrawHealth(float change) {
  SetText(healthText, Fraction(health, maxHealth));
  auto* bar = FindInSpace("HUD", "Health");
  auto* barTransform = bar ? bar->GetComponent<ZEK::TransformComp>() : nullptr;
  // The check on maxHealth also guards the division below.
  if (!barTransform || maxHealth <= 0) return;
  // For a bar width of 200 and a maximum of 100, a change of -10 gives d = -20.
  const float d = healthBarWidth / static_cast<float>(maxHealth) * change;
  const ZEK::TransformRecord& w = barTransform->world;
  barTransform->SetScale({w.scale.x + d, w.scale.y});
  // Scaling works about the centre, so moving it by half the change keeps the left edge in place:
  // 20 units narrower, 10 units to the left.
  barTransform->SetPosition({w.position.x + d / 2.0f, w.position.y, 2.0f});
}

// Emptied at the old maximum and refilled at the new one, the health it had.
void PlayerController::UpgradeMaxHealth(int level) {
  healthUpgrade = level;
  SetText(healthText, Fraction(health, maxHealth));
  const bool hud = ZEK::Scene::Get()->FindSpace("HUD") != nullptr;
  // Must run before maxHealth grows, because RedrawHealth scales by the current maximum. With 50
  // of 100 and a width of 200 it takes off 100; at 110 the second call adds back about 91.
  if (hud) RedrawHealth(static_cast<float>(-health));
  // Each call adds 10 whatever level is passed, and health itself stays the same.
  maxHealth += 10;
  if (hud) RedrawHealth(static_cast<float>(health));
}

void PlayerController::AddArrow() {
  PlayerScene::PlaySound(emitter, kCoinSound);
  // A full quiver stays as it is, though the pickup sound has already played.
  if (arrows + 1 > maxArrows) return;
  arrows += 1;
  ShowArrowCount();
}

void PlayerController::AddEvrin(float amount) {
  PlayerScene::PlaySound(emitter, kCoinSound);
  // Fractions are dropped: 10 plus 2.9 is stored as 12.
  currency = static_cast<int>(static_cast<float>(currency) + amount);
  SetText(currencyText, std::to_string(currency));
}

// The controller keeps ownership, so the pointer must not be used after Shutdown or after
// MakeWeapons replaces the weapons. An index outside the three gives null.
Weapon* PlayerController::CarriedWeapon() const {
  switch (carriedWeapon) {
    case kSwordIndex:
      return sword.get();
    case kFlailIndex:
      return flail.get();
    case kShieldIndex:
      return shield.get();
    default:
      return nullptr;
  }
}
