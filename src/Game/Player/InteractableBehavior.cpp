// [SECTION] JSON and inspector  [SECTION] level start  [SECTION] the player in the
// station  [SECTION] purchases and swaps  [SECTION] the frame (hints, the hammering,
// the fire's colour)
#include "Game/Player/InteractableBehavior.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/FRC.h"
#include "Engine/Core/Input.h"
#include "Engine/Core/Log.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/Player/ForgeFlags.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Progression.h"
#include "Game/UI/ButtonManager.h"

namespace {

// The station with this object name is the zone: it alone starts the set piece and lets the arrow
// keys change its kind.
constexpr const char* kZoneName = "ForgeInteractionZone";
constexpr int kKeyTab = 9, kKeyLeft = 37, kKeyRight = 39;
constexpr int kPadBuy = 3, kPadLeft = 4, kPadRight = 5;
constexpr int kPricePerLevel = 50;
// Measured from the start of a purchase, the fire shrinks back at 3 s and the player is released
// at 4 s, while a burst of sparkles is replaced after about 0.6 s.
constexpr float kPurchaseSeconds = 4.0f, kCalmSeconds = 3.0f, kSparkleSeconds = 0.6f;

// The first two tables follow a swapper's slot, the next two an upgrade kind. The kind is used
// directly as an index, so the order weapon, heart, arrow must match the enum values.
constexpr const char* kHudIconNames[3] = {"SwordIcon", "ShieldIcon", "FlailIcon"};
constexpr const char* kDisplayNames[3] = {"sword", "shield", "flail"};
constexpr const char* kCardNames[3] = {"WeaponCard", "HeartCard", "ArrowCard"};
constexpr const char* kPictureNames[3] = {"damageUpgrade", "heartUpgrade", "arrowUpgrade"};
// FindFire treats the first three as required and the last as optional, by its position.
constexpr const char* kFireNames[4] = {"ParticleSystem1", "ParticleSystem2", "ParticleSystem3", "Fire"};
constexpr const char* kRailNames[] = {"Barandilleit left back collider",
                                      "Barandilleit left front collider",
                                      "Barandilleit right back collider",
                                      "Barandilleit right front collider",
                                      "Barandilleit bottom right collider",
                                      "Barandilleit bottom left collider",
                                      "Bot Door left Child",
                                      "Barandilleit top right collider",
                                      "Barandilleit top left collider"};
constexpr const char* kBlockerNames[] = {"Blocker 1", "Blocker 2", "Blocker 3", "Blocker 4"};

// A swapper's weapon display: its HUD icon and display index, the carried weapon, its sizes.
struct SwapperInfo {
  const char* name;
  int kind;
  int slot;  // into the HUD icons and the weapon displays
  int carried;
  ZEK::Vector2 highlighted, resting;
};

constexpr SwapperInfo kSwappers[3] = {
    {"SwordSwapper", InteractableBehavior::kSwordSwapper, 0, kSwordIndex, {50, 115}, {30, 90}},
    {"ShieldSwapper", InteractableBehavior::kShieldSwapper, 1, kShieldIndex, {90, 90}, {65, 65}},
    {"FlailSwapper", InteractableBehavior::kFlailSwapper, 2, kFlailIndex, {115, 50}, {85, 35}},
};

const SwapperInfo* SwapperNamed(const std::string& name) {
  for (const SwapperInfo& info : kSwappers)
    if (name == info.name) return &info;
  return nullptr;
}

// Swap looks up by kind, not by name, so a station given a swapper kind in its JSON or the
// inspector still swaps when its name is not in the table.
const SwapperInfo* SwapperOfKind(int kind) {
  for (const SwapperInfo& info : kSwappers)
    if (kind == info.kind) return &info;
  return nullptr;
}

// Guards the uses of kind as an index into the three-entry arrays: the swapper kinds and the none
// kind lie outside the range and would read outside the arrays.
bool IsUpgrade(int kind) {
  return kind >= InteractableBehavior::kWeaponUpgrader && kind <= InteractableBehavior::kArrowUpgrader;
}

float FrameTime() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

ZEK::GameObject* FindIn(const char* spaceName, const char* name) {
  ZEK::Scene* scene = ZEK::Scene::Get();
  ZEK::Space* space = spaceName ? scene->FindSpace(spaceName) : scene->FirstSpace();
  return space ? space->FindObject(name) : nullptr;
}

ZEK::ObjectHandle HandleOf(const char* name) { return ZEK::ObjectHandle(FindIn(nullptr, name)); }

void SetShown(const ZEK::ObjectHandle& handle, bool shown) {
  if (ZEK::GameObject* object = handle.Get()) object->SetVisible(shown);
}

void SetGhost(const char* name, bool ghost) {
  ZEK::GameObject* object = FindIn(nullptr, name);
  if (auto* collider = object ? object->GetComponent<ZEK::ICollider>() : nullptr) collider->isGhost = ghost;
}

void SetTint(ZEK::Renderable* drawable, float r, float g, float b, float a) {
  drawable->tint[0] = r;
  drawable->tint[1] = g;
  drawable->tint[2] = b;
  drawable->tint[3] = a;
}

// The card's own text, or the first child's: a card may be its picture with the price on it.
ZEK::TextRenderable* PriceText(const ZEK::ObjectHandle& card) {
  ZEK::GameObject* object = card.Get();
  if (!object) return nullptr;
  if (auto* text = object->GetComponent<ZEK::TextRenderable>()) return text;
  for (ZEK::GameObject* child : object->children)
    if (auto* text = child->GetComponent<ZEK::TextRenderable>()) return text;
  return nullptr;
}

void ShowPrice(const ZEK::ObjectHandle& card, int price) {
  if (auto* text = PriceText(card)) text->SetText(std::to_string(price));
}

bool WentDown(int key, int padButton) {
  const ZEK::Input* input = ZEK::Input::Get();
  return input->keys[key] == 2 || input->joyButtons[padButton] == 2;
}

ZEK::GameObject* ChildAt(const ZEK::GameObject* object, std::size_t index) {
  return object && object->children.size() > index ? object->children[index] : nullptr;
}

}  // namespace

// [SECTION] JSON and inspector

void InteractableBehavior::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["type"] = kind;
  out["weapons_required"] = weaponPrice;
  out["hearts_required"] = heartPrice;
  out["arrows_required"] = arrowPrice;
  out["GUIVal"] = inspectorChoice;
}

void InteractableBehavior::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  kind = ZEK::ReadInt(in, "type", kind);
  weaponPrice = ZEK::ReadInt(in, "weapons_required", weaponPrice);
  heartPrice = ZEK::ReadInt(in, "hearts_required", heartPrice);
  arrowPrice = ZEK::ReadInt(in, "arrows_required", arrowPrice);
}

void InteractableBehavior::Inspect() {
  static const char* const kKinds[] = {"Weapon Upgrader", "Heart Upgrader", "Arrow Upgrader",
                                       "Sword Swapper",   "Shield Swapper", "Flail Swapper"};
  int choice = kind;  // the none kind shows an empty choice
  // The combo's position is stored as the kind, so the labels must stay in the enum's order.
  if (ImGui::Combo("Interactable type", &choice, kKinds, 6)) kind = inspectorChoice = choice;
  RemoveComponentButton(this);
}

// [SECTION] level start

void InteractableBehavior::OnLevelStart() {
  ForgePurchaseLock = false;
  // The cached name tells zone from swapper for the rest of the level, so it must be set before
  // the branch below.
  ownerName = owner ? owner->name : std::string();
  purchaseRunning = fireCalmed = glowing = playerInside = false;
  purchaseTime = sparkleTime = glow = 0.0f;
  // Handles come first: the hiding below and PriceByProgress work through them, and
  // PriceByProgress also needs player.
  FindStationObjects();
  player = HandleOf("Player");
  emitter = owner ? owner->GetComponent<Emitter>() : nullptr;
  if (IsZone()) {
    for (int i = 0; i < 3; ++i) {
      SetShown(upgradePictures[i], false);
      SetShown(priceCards[i], false);
    }
    SetShown(currencyIcon, false);
    SetShown(controlHints[1], false);
    SetShown(controlHints[0], true);
    // Only the zone takes the hammer; at another station RunPurchase finds the handle empty and
    // moves nothing.
    hammer = HandleOf("pilon martillus");
  } else if (const SwapperInfo* swapper = SwapperNamed(ownerName)) {
    kind = swapper->kind;
    SetShown(weaponDisplays[swapper->slot], true);
    // Child 1 is the display that gets scaled and child 2 the hint, which starts at alpha 0 and is
    // shown by HighlightSwapper.
    swapperHint = ZEK::ObjectHandle(ChildAt(owner, 2));
    if (auto* hint = swapperHint.Component<ZEK::Renderable>()) SetTint(hint, 1, 1, 1, 0);
  }
  for (const ZEK::ObjectHandle& icon : hudWeaponIcons) SetShown(icon, false);
  FindFire();
  // Other levels keep the prices from JSON until a purchase changes them.
  if (ZEK::GameEditor::Get()->GetCurrentLevelName() == "Forge") PriceByProgress();
}

void InteractableBehavior::FindStationObjects() {
  for (int i = 0; i < 3; ++i) {
    hudWeaponIcons[i] = ZEK::ObjectHandle(FindIn("HUD", kHudIconNames[i]));
    weaponDisplays[i] = HandleOf(kDisplayNames[i]);
    priceCards[i] = HandleOf(kCardNames[i]);
    upgradePictures[i] = HandleOf(kPictureNames[i]);
  }
  // A station holding its own display as its second of two children shows that one.
  ZEK::GameObject* second = owner && owner->children.size() == 2 ? owner->children[1] : nullptr;
  for (int i = 0; second && i < 3; ++i)
    if (second->name == kDisplayNames[i]) weaponDisplays[i] = ZEK::ObjectHandle(second);
  controlHints[0] = HandleOf("keyboard controls");
  controlHints[1] = HandleOf("controller controls");
  currencyIcon = HandleOf("evrinIcon");
}

void InteractableBehavior::FindFire() {
  fireSystems.clear();
  savedFireColours.clear();
  fireComplete = true;
  for (int i = 0; i < 4; ++i) {
    ZEK::GameObject* object = FindIn(nullptr, kFireNames[i]);
    // A missing required object switches off the colour change for this station, while ScaleFire
    // still works on the systems that were found.
    fireComplete = fireComplete && (object || i == 3);
    auto* system = object ? object->GetComponent<ZEK::ParticleSystem>() : nullptr;
    if (!system) continue;
    // The two lists grow together, so index i means the same system in both; an object without a
    // ParticleSystem enters neither.
    fireSystems.push_back(ZEK::ObjectHandle(object));
    savedFireColours.push_back(
        {system->BeginColors[0], system->BeginColors[1], system->BeginColors[2], system->BeginColors[3]});
  }
  // Lights move into "Lights" at level start; a level may also place it there itself.
  ZEK::GameObject* light = FindIn(nullptr, "AmbientFireLight");
  fireLight = ZEK::ObjectHandle(light ? light : FindIn("Lights", "AmbientFireLight"));
  const float base[4] = {253.0f / 255.0f, 219.0f / 255.0f, 93.0f / 255.0f, 1.0f};
  std::copy(base, base + 4, baseLightColour);
}

// In "Forge" each price is its upgrade level times 50: the player's, once its level start
// has made its weapons, else the progress file's (the player copies it at its level start).
void InteractableBehavior::PriceByProgress() {
  auto* controller = player.Component<PlayerController>();
  Progress progress;
  if (controller && controller->sword) {
    progress.swordUpgrades = controller->sword->GetUpgrades();
    progress.healthUpgrade = controller->healthUpgrade;
    progress.arrowUpgrade = controller->arrowUpgrade;
  } else {
    LoadProgress(progress);
  }
  // An upgrade level of 3 gives 3 x 50 = 150.
  weaponPrice = progress.swordUpgrades * kPricePerLevel;
  heartPrice = progress.healthUpgrade * kPricePerLevel;
  arrowPrice = progress.arrowUpgrade * kPricePerLevel;
  ShowPrice(priceCards[kWeaponUpgrader], weaponPrice);
  ShowPrice(priceCards[kHeartUpgrader], heartPrice);
  ShowPrice(priceCards[kArrowUpgrader], arrowPrice);
}

bool InteractableBehavior::IsZone() const { return ownerName == kZoneName; }

// [SECTION] the player in the station

PlayerController* InteractableBehavior::PlayerOf(const ZEK::GameObject* object, const ZEK::ICollider* other) {
  // Gives the player's controller only for contacts of this owner with a collider marked "Player".
  // It also points player at the touching object, so the later StopPlayer and affordability checks
  // act on that one. The result is null when that object has no PlayerController.
  if (!owner || object != owner || !other || other->collisionId != "Player" || !other->owner) return nullptr;
  player = ZEK::ObjectHandle(other->owner);
  return other->owner->GetComponent<PlayerController>();
}

bool InteractableBehavior::NothingAffordable(const PlayerController& buyer) const {
  // With prices of 50, 100 and 100, a currency of 49 sets the flag and 50 does not, in step with
  // CanBuy, which accepts an exact amount.
  return buyer.currency < arrowPrice && buyer.currency < weaponPrice && buyer.currency < heartPrice;
}

void InteractableBehavior::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  PlayerController* buyer = PlayerOf(event->object, event->other);
  if (!buyer) return;
  if (NothingAffordable(*buyer)) ForgeNothingAffordable = true;
  glowing = playerInside = true;
  SetShown(currencyIcon, true);
  if (IsUpgrade(kind)) {
    SetShown(priceCards[kind], true);
    SetShown(upgradePictures[kind], true);
  }
}

void InteractableBehavior::OnCollisionPersisted(ZEK::OnCollisionPersistedEvent* event) {
  PlayerController* buyer = PlayerOf(event->object, event->other);
  if (!buyer) return;
  if (IsZone()) {
    StartSetPiece();
    // The choice stays fixed during a purchase because EndHammering restores the picture of the
    // current kind; a change in between would put the saved position on another picture.
    if (!ForgePurchaseLock) Select();
  } else if (SwapperNamed(ownerName)) {
    HighlightSwapper();
  }
  // Buying comes after selecting, so an arrow and Tab pressed in one frame buy the newly chosen
  // upgrade.
  if (WentDown(kKeyTab, kPadBuy)) Act(*buyer);
}

void InteractableBehavior::OnCollisionExit(ZEK::OnCollisionExitEvent* event) {
  if (!PlayerOf(event->object, event->other)) return;
  SetShown(currencyIcon, false);
  // All three are hidden, since Select may have moved on from the kind shown at entry.
  for (int i = 0; i < 3; ++i) {
    SetShown(upgradePictures[i], false);
    SetShown(priceCards[i], false);
  }
  glowing = playerInside = false;
  const SwapperInfo* swapper = SwapperNamed(ownerName);
  if (!swapper) return;
  if (auto* display = ZEK::ObjectHandle(ChildAt(owner, 1)).Component<ZEK::TransformComp>())
    display->SetScale(swapper->resting);
  if (auto* hint = swapperHint.Component<ZEK::Renderable>()) SetTint(hint, 1, 1, 1, 0);
}

// The first time the player stands in the zone the set piece starts: the railings let the
// player through and the blockers close the way back.
void InteractableBehavior::StartSetPiece() {
  // Contact repeats this call every frame, so the flags keep the steps below to one run. Without
  // them the bridge would move by another 5 each time.
  if (ForgeScrollStarted || ForgeScrollEnding) return;
  ForgeScrollStarted = true;
  for (const char* rail : kRailNames) SetGhost(rail, true);
  for (const char* blocker : kBlockerNames) SetGhost(blocker, false);
  if (auto* bridge = ZEK::ObjectHandle(FindIn(nullptr, "Bottom Bridge")).Component<ZEK::TransformComp>())
    bridge->local.translation.z += 5.0f;
}

void InteractableBehavior::Select() {
  if (!IsUpgrade(kind)) return;
  // Left steps weapon, heart, arrow, weapon; right runs the other way round. Left wins when both
  // go down in one frame.
  static constexpr int kAfterLeft[3] = {kHeartUpgrader, kArrowUpgrader, kWeaponUpgrader};
  static constexpr int kAfterRight[3] = {kArrowUpgrader, kWeaponUpgrader, kHeartUpgrader};
  if (WentDown(kKeyLeft, kPadLeft))
    kind = kAfterLeft[kind];
  else if (WentDown(kKeyRight, kPadRight))
    kind = kAfterRight[kind];
  else
    return;
  for (int i = 0; i < 3; ++i) {
    SetShown(upgradePictures[i], i == kind);
    SetShown(priceCards[i], i == kind);
  }
  glowing = false;  // the fire fades to its base colour, then glows towards the new one
}

void InteractableBehavior::HighlightSwapper() {
  // The caller has already matched ownerName in the table, so the pointer is used without a check.
  const SwapperInfo* swapper = SwapperNamed(ownerName);
  if (auto* display = ZEK::ObjectHandle(ChildAt(owner, 1)).Component<ZEK::TransformComp>())
    display->SetScale(swapper->highlighted);
  ZEK::GameObject* hint = swapperHint.Get();
  auto* picture = hint ? hint->GetComponent<ZEK::Renderable>() : nullptr;
  if (!picture) return;
  const std::string path = ZEK::ButtonManager::Get()->mouseMode ? ".\\data\\Images\\tabButton.png"
                                                                : ".\\data\\Images\\weaponSelectorButtons.png";
  picture->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(path);
  picture->SetTextureName(path);
  if (auto* transform = hint->GetComponent<ZEK::TransformComp>()) transform->SetScale({50, 50});
  SetTint(picture, 1, 1, 1, 1);
}

// [SECTION] purchases and swaps

void InteractableBehavior::Act(PlayerController& buyer) {
  switch (kind) {
    case kWeaponUpgrader:
      BuyWeaponUpgrade(buyer);
      break;
    case kHeartUpgrader:
      BuyHeartUpgrade(buyer);
      break;
    case kArrowUpgrader:
      BuyArrowUpgrade(buyer);
      break;
    default:
      Swap(buyer);
      break;
  }
}

bool InteractableBehavior::CanBuy(const PlayerController& buyer, int price) const {
  // purchaseRunning blocks this station and the shared lock blocks the others. An exact amount is
  // enough, and paying cannot take the currency below zero.
  return !purchaseRunning && !ForgePurchaseLock && buyer.currency >= price;
}

// Every weapon gains an upgrade, carried or not.
void InteractableBehavior::BuyWeaponUpgrade(PlayerController& buyer) {
  // The sword's level stands for all the weapons when pricing, so a buyer without one cannot buy;
  // a missing shield or flail is only left out of the gains.
  if (!CanBuy(buyer, weaponPrice) || !buyer.sword) return;
  // Read before the loop raises it. From level 1 the sword goes to 2 and the next price becomes (1
  // + 1) x 50 = 100.
  const int levelBefore = buyer.sword->GetUpgrades();
  const std::pair<Weapon*, float> gains[3] = {
      {buyer.sword.get(), 1.0f}, {buyer.shield.get(), 3.0f}, {buyer.flail.get(), 5.0f}};
  for (const auto& [weapon, damage] : gains) {
    if (!weapon) continue;
    weapon->SetUpgrades(static_cast<float>(weapon->GetUpgrades() + 1));
    weapon->SetDamage(weapon->GetDamage() + damage);
  }
  buyer.currency -= weaponPrice;
  weaponPrice = (levelBefore + 1) * kPricePerLevel;
  ShowPrice(priceCards[kWeaponUpgrader], weaponPrice);
  StartPurchase(buyer);
}

void InteractableBehavior::BuyHeartUpgrade(PlayerController& buyer) {
  if (!CanBuy(buyer, heartPrice)) return;
  // The old level is kept for the price and for UpgradeMaxHealth, which is handed the new level at
  // the end: from level 2, 3 is passed and the next price is 150.
  const int levelBefore = buyer.healthUpgrade;
  buyer.currency -= heartPrice;
  heartPrice = (levelBefore + 1) * kPricePerLevel;
  ShowPrice(priceCards[kHeartUpgrader], heartPrice);
  StartPurchase(buyer);
  buyer.UpgradeMaxHealth(levelBefore + 1);
}

// The bolt damage grows by the price paid: x2.5 for the first purchase, x5 for the second.
void InteractableBehavior::BuyArrowUpgrade(PlayerController& buyer) {
  if (!CanBuy(buyer, arrowPrice)) return;
  buyer.maxArrows += 5;
  // Must run before arrowPrice is replaced, because the price paid is the factor: 50 x 0.05 turns
  // a damage of 10 into 25, and the next purchase at 100 turns 25 into 125.
  buyer.arrowDamage = buyer.arrowDamage * static_cast<float>(arrowPrice) * 0.05f;
  buyer.currency -= arrowPrice;
  // arrowUpgrade is still the old level here, as it is raised only at the end.
  arrowPrice = (buyer.arrowUpgrade + 1) * kPricePerLevel;
  ShowPrice(priceCards[kArrowUpgrader], arrowPrice);
  StartPurchase(buyer);
  buyer.arrowUpgrade += 1;
}

// Free, and not held back by a purchase running at the zone.
void InteractableBehavior::Swap(PlayerController& buyer) {
  const SwapperInfo* swapper = SwapperOfKind(kind);
  if (!swapper) return;
  buyer.carriedWeapon = swapper->carried;
  for (int i = 0; i < 3; ++i) SetShown(hudWeaponIcons[i], i == swapper->slot);
}

void InteractableBehavior::StartPurchase(const PlayerController& buyer) {
  // Nothing is animated yet. The next Update sees purchaseTime at 0 and lets RunPurchase begin the
  // hammering.
  purchaseRunning = true;
  ForgePurchaseLock = true;
  ZEK::LogLine("%d", buyer.currency);
}

// [SECTION] the frame (hints, the hammering, the fire's colour)

void InteractableBehavior::Update() {
  if (!active) return;
  UpdateControlHints();
  if (purchaseRunning) RunPurchase();
  // Checked every frame, not only on contact, because a purchase lowers the currency and changes a
  // price while the player stays in place.
  if (auto* controller = player.Component<PlayerController>(); controller && NothingAffordable(*controller))
    ForgeNothingAffordable = true;
  UpdateFireColour();
}

// The hints follow the last device used: the pad first, then keys and the mouse.
void InteractableBehavior::UpdateControlHints() {
  const ZEK::Input* input = ZEK::Input::Get();
  // The two checks are independent and the keyboard one runs last, so with both devices used in
  // one frame the keyboard hints stay.
  if (input->anyJoystickPressed || input->AnalogAxis("Horizontal") != 0.0f || input->AnalogAxis("Vertical") != 0.0f) {
    SetShown(controlHints[0], false);
    SetShown(controlHints[1], true);
  }
  const bool cursorMoved = input->cursorX != input->prevCursorX || input->cursorY != input->prevCursorY;
  if (cursorMoved || input->anyKeyPressed) {
    SetShown(controlHints[0], true);
    SetShown(controlHints[1], false);
  }
}

void InteractableBehavior::StopPlayer() {
  if (auto* body = player.Component<ZEK::RigidBody>()) body->velocity = {0.0f, 0.0f};
}

void InteractableBehavior::SpawnSparkles() {
  sparkles = ZEK::ObjectHandle(ZEK::ArchetypeManager::Get()->InstantiateAt(ZEK::Scene::Get()->FirstSpace(),
                                                                           {-110.0f, -190.0f, 10.0f}, "sparkles"));
  sparkleTime = 0.0f;
}

void InteractableBehavior::DestroySparkles() {
  ZEK::DestroyObject(sparkles.Get(), ZEK::Scene::Get()->FirstSpace());
  // The empty handle is what tells RunPurchase to spawn the next burst.
  sparkles.Reset();
}

void InteractableBehavior::ScaleFire(float lifeVariation, float sizeFactor) {
  for (const ZEK::ObjectHandle& handle : fireSystems) {
    auto* system = handle.Component<ZEK::ParticleSystem>();
    if (!system) continue;
    // The life variation is set outright while the sizes are multiplied. A purchase calls this
    // with 2.0 and later 0.5, so a size of 10 goes to 20 and back to 10; leaving out either call
    // would let the fire grow or shrink from purchase to purchase.
    system->LifeTimeVar = lifeVariation;
    system->SizeBegin *= sizeFactor;
    system->SizeEnd *= sizeFactor;
  }
}

void InteractableBehavior::RunPurchase() {
  const float dt = FrameTime();
  // A time of 0 marks a purchase that has not begun, so BeginHammering runs on the first frame and
  // the later frames take the rest of the function.
  if (purchaseTime == 0.0f) {
    BeginHammering();
    purchaseTime += dt;
    return;
  }
  if (!sparkles.Get()) SpawnSparkles();
  if (sparkleTime > kSparkleSeconds) DestroySparkles();  // the next frame starts a fresh burst
  sparkleTime += dt;
  // The factor 1.5707964 x 6 is about 9.42 radians per second, or 1.5 strokes per second. The
  // offset is added to the local y, not set as its value.
  if (auto* transform = hammer.Component<ZEK::TransformComp>())
    transform->local.position.y += std::sin(purchaseTime * 1.5707964f * 6.0f) * 0.001f;
  StopPlayer();
  purchaseTime += dt;
  // fireCalmed keeps the halving to a single run. This test stands before the end test, so one
  // long frame that passes both 3 s and 4 s still restores the fire's size.
  if (purchaseTime >= kCalmSeconds && !fireCalmed) {
    ScaleFire(0.9f, 0.5f);
    fireCalmed = true;
  }
  if (purchaseTime >= kPurchaseSeconds) EndHammering();
}

void InteractableBehavior::BeginHammering() {
  StopPlayer();
  SpawnSparkles();
  SetShown(currencyIcon, false);
  if (emitter) {
    emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(".\\data\\Sounds\\Hit_HammerSmashRock1.mp3");
    emitter->Play();
    emitter->SetLooping(true);
  }
  ScaleFire(3.1f, 2.0f);
  fireCalmed = false;
  if (!IsUpgrade(kind)) return;
  if (auto* transform = upgradePictures[kind].Component<ZEK::TransformComp>()) {
    // The position is kept for EndHammering to restore; the picture changes x and y but keeps its
    // z, so its depth stays the same.
    savedPicturePosition = transform->world.translation;
    transform->SetPosition({-80.0f, -180.0f, savedPicturePosition.z});
  }
  SetShown(priceCards[kind], false);
}

void InteractableBehavior::EndHammering() {
  if (IsUpgrade(kind)) {
    SetShown(priceCards[kind], true);
    if (auto* transform = upgradePictures[kind].Component<ZEK::TransformComp>())
      transform->SetPosition(savedPicturePosition);
  }
  SetShown(currencyIcon, true);
  DestroySparkles();
  purchaseRunning = false;
  purchaseTime = 0.0f;
  ForgePurchaseLock = false;
  // Only the voice this emitter still owns stops looping; a recycled one is left alone.
  if (emitter) emitter->SetLooping(false);
}

void InteractableBehavior::FollowKindColours() {
  // Rows follow the upgrade kinds weapon, heart and arrow; the columns are red, green and blue
  // from 0 to 1.
  static constexpr float kParticles[3][3] = {
      {109.0f / 255.0f, 246.0f / 255.0f, 17.0f / 255.0f},
      {0.48f, 5.0f / 255.0f, 5.0f / 255.0f},
      {17.0f / 255.0f, 39.0f / 255.0f, 246.0f / 255.0f},
  };
  static constexpr float kLight[3][3] = {
      {163.0f / 255.0f, 245.0f / 255.0f, 100.0f / 255.0f},
      {247.0f / 255.0f, 112.0f / 255.0f, 96.0f / 255.0f},
      {120.0f / 255.0f, 240.0f / 255.0f, 238.0f / 255.0f},
  };
  if (!IsUpgrade(kind)) return;
  std::copy(kParticles[kind], kParticles[kind] + 3, particleTarget);
  std::copy(kLight[kind], kLight[kind] + 3, lightTarget);
}

// Only the upgrade stations tint the fire: the swappers offer no colour, and a station
// that wrote its resting colour every frame would wipe out the zone's glow.
void InteractableBehavior::UpdateFireColour() {
  if (!fireComplete || fireSystems.empty() || !IsUpgrade(kind)) return;
  const float dt = FrameTime();
  auto* light = fireLight.Component<ZEK::Renderable>();
  for (std::size_t i = 0; i < fireSystems.size(); ++i) {
    // Targets change only once the glow has sunk below 0, when the fire shows its base colours, so
    // a new kind does not make the colour jump. The clamp must follow, since it would hide the
    // negative value.
    if (glow < 0.0f) FollowKindColours();
    glow = std::clamp(glow, 0.0f, 1.0f);
    if (light) {
      float* tint = light->tint;
      // At glow 0 this is the base and at 1 the target. For the weapon kind, red at half glow lies
      // midway between 253 and 163, at 208 of 255.
      for (int c = 0; c < 3; ++c) tint[c] = baseLightColour[c] + (lightTarget[c] - baseLightColour[c]) * glow;
      tint[3] = 1.0f;
    }
    if (auto* system = fireSystems[i].Component<ZEK::ParticleSystem>()) {
      const std::array<float, 4>& saved = savedFireColours[i];
      for (int c = 0; c < 3; ++c)
        system->BeginColors[c] = system->EndColors[c] = saved[c] + (particleTarget[c] - saved[c]) * glow;
      system->BeginColors[3] = system->EndColors[3] = 1.0f;
    }
    if (glowing) {
      // The step is taken once per fire system, so four systems move the glow by 2 x dt in a
      // frame, and 0 to 1 takes half a second.
      glow += dt * 0.5f;
    } else {
      glow -= dt * 0.5f;
      // After Select has cleared glowing, the fade turns round here if the player is still inside,
      // and the next pass picks up the new kind's colours.
      if (glow < 0.0f && playerInside) glowing = true;
    }
  }
}
