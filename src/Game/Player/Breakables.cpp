/*
 * Breaks statues and vessels when they are hit and plays out what follows. A collision leads to
 * Break, which handles the moment itself: dust, sound, and either the next cracked picture of a
 * statue or the broken state of a vessel. Deleting the collider and dropping loot are left in
 * flags for the next Update, which also ages the dust and fades a broken vessel out. The statue
 * flag set by OnLevelStart picks between the two behaviours, so it has to be known before the
 * first hit.
 */
#include "Game/Player/Breakables.h"

#include <imgui.h>

#include <array>
#include <string_view>

#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Core/FRC.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Inspectors.h"
#include "Game/Player/Pickup.h"
#include "Game/Player/PlayerController.h"
#include "Platform/Random.h"

namespace {

// Names are compared whole. "DummySpartan" is listed so that it gets statue dust and sound and no
// loot or fading, though its picture never changes.
constexpr std::array<std::string_view, 5> kStatueNames = {"StatueZeus", "StatueMino", "StatueSpartan", "StatueArcher",
                                                          "DummySpartan"};

struct CrackStep {
  const char* from;
  const char* to;
  bool last;
};

// Each row leads from the picture shown now to the next one, so where a statue has a second step,
// its from path must match the first step's to path exactly. A Mino statue takes two hits: the
// first leaves broken false, the second sets it. An Archer or Zeus statue is done after one.
constexpr CrackStep kCrackSteps[] = {
    {".\\data\\Images\\Statue_Archer.png", ".\\data\\Images\\Statue_Archer broken.png", true},
    {".\\data\\Images\\Statue_Zeus.png", ".\\data\\Images\\Statue_Zeus broken.png", true},
    {".\\data\\Images\\Statue_Mino.png", ".\\data\\Images\\Statue_Mino broken 1.png", false},
    {".\\data\\Images\\Statue_Mino broken 1.png", ".\\data\\Images\\Statue_Mino broken 2.png", true},
    {".\\data\\Images\\Statue_Spartan.png", ".\\data\\Images\\Statue_Spartan broken 1.png", false},
    {".\\data\\Images\\Statue_Spartan broken 1.png", ".\\data\\Images\\Statue_Spartan broken 2.png", true},
};

constexpr const char* kBrokenVessel = ".\\data\\Images\\brokenVessel.png";
constexpr const char* kStatueSound = ".\\data\\Sounds\\statueBreak.mp3";
constexpr const char* kVesselSound = ".\\data\\Sounds\\Smash_DistantBottle.mp3";

float FrameTime() { return static_cast<float>(ZEK::FRC::Get()->frameTime); }

ZEK::Space* FirstSpace() { return ZEK::Scene::Get()->FirstSpace(); }

ZEK::GameObject* FindInFirstSpace(const char* name) {
  ZEK::Space* first = FirstSpace();
  return first ? first->FindObject(name) : nullptr;
}

PlayerController* MainPlayer() {
  ZEK::Space* main = ZEK::Scene::Get()->FindSpace("Main");
  ZEK::GameObject* player = main ? main->FindObject("Player") : nullptr;
  return player ? player->GetComponent<PlayerController>() : nullptr;
}

void ShowTexture(ZEK::Renderable* picture, const std::string& path) {
  picture->texture = ZEK::ResourceManager::Get()->GetResource<ZEK::Texture>(path);
  // The name has to change along with the texture: AdvancePicture reads it to find the next crack.
  picture->SetTextureName(path);
}

// Through the player's emitter, as every world sound near the player.
void PlayThroughPlayer(const char* path) {
  ZEK::GameObject* player = FindInFirstSpace("Player");
  auto* emitter = player ? player->GetComponent<Emitter>() : nullptr;
  if (!emitter) return;
  // Replaces the sound the emitter held before; without a player or an emitter nothing plays.
  emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(path);
  emitter->Play();
}

}  // namespace

bool Breakables::IsStatueName(std::string_view name) {
  for (std::string_view statueName : kStatueNames)
    if (name == statueName) return true;
  return false;
}

void Breakables::ToJson(ZEK::json& out) const {
  IBase::ToJson(out);
  out["evrinProb"] = static_cast<double>(currencyChance);
  out["heartProb"] = static_cast<double>(heartChance);
  out["arrowProb"] = static_cast<double>(arrowChance);
}

void Breakables::FromJson(const ZEK::json& in) {
  IBase::FromJson(in);
  currencyChance = ZEK::ReadFloat(in, "evrinProb", currencyChance);
  heartChance = ZEK::ReadFloat(in, "heartProb", heartChance);
  arrowChance = ZEK::ReadFloat(in, "arrowProb", arrowChance);
}

void Breakables::OnLevelStart() { statue = owner && IsStatueName(owner->GetName()); }

void Breakables::OnCollisionStarted(ZEK::OnCollisionStartedEvent* event) {
  if (!owner || event->object != owner || !event->other || owner->pendingDestruction) return;
  const std::string& id = event->other->collisionId;
  if ((id == "Attack" || id == "arrow") && !broken) {
    PlayerController* player = MainPlayer();
    // A flail swing breaks one object; bolts are no swing and leave the flag alone.
    const bool swing = id == "Attack" && player && player->carriedWeapon == kFlailIndex;
    // This swing has already broken something, so the hit has no effect here.
    if (swing && player->flailHit) return;
    Break();
    if (swing) player->flailHit = true;
  } else if (id == "Player") {
    auto* charger = event->other->owner ? event->other->owner->GetComponent<PlayerController>() : nullptr;
    // Mere contact with the player does nothing; it takes a shield charge.
    if (charger && charger->shieldCharging) Break();
  }
}

void Breakables::Break() {
  auto* transform = owner->GetComponent<ZEK::TransformComp>();
  // Kept for RollLoot, which runs in a later update.
  if (transform) breakPosition = transform->world.translation;
  const ZEK::Vector3& p = breakPosition;
  // A new break's dust replaces the last one's.
  if (ZEK::GameObject* old = dust.Get()) ZEK::DestroyObject(old, FirstSpace());
  const float archerShift = owner->name == "StatueArcher" ? 15.0f : 0.0f;
  dust = ZEK::ObjectHandle(statue ? SpawnStarted("StatueDust", {p.x - 20.0f + archerShift, p.y - 30.0f, p.z})
                                  : SpawnStarted("Dust", {p.x - 20.0f, p.y - 5.0f, p.z}));
  dustTime = 0.0f;
  if (statue) {
    AdvancePicture();
    PlayThroughPlayer(kStatueSound);
    return;
  }
  if (ZEK::GameEditor::Get()->GetCurrentLevelName() != "FirstRoom") lootPending = true;
  broken = true;
  // Out of the collision tests at once; deleted at the next update, outside the collision pass.
  if (auto* collider = owner->GetComponent<ZEK::ICollider>()) {
    collider->SetEnabled(false);
    colliderDoomed = true;
  }
  PlayThroughPlayer(kVesselSound);
}

void Breakables::AdvancePicture() {
  auto* picture = owner->GetComponent<ZEK::Renderable>();
  if (!picture || owner->name == "DummySpartan") return;  // the training dummy never cracks
  for (const CrackStep& step : kCrackSteps) {
    // A picture that matches no row stays as it is and broken keeps its value, so a statue at its
    // last picture finds no further step.
    if (picture->GetTextureName() != step.from) continue;
    ShowTexture(picture, step.to);
    broken = step.last;
    return;
  }
}

void Breakables::Update() {
  if (!active || !owner) return;
  if (colliderDoomed) {
    colliderDoomed = false;
    owner->RemoveComponent(owner->GetComponent<ZEK::ICollider>());
  }
  if (lootPending) RollLoot();
  UpdateDust();
  if (broken && !statue) Fade();
}

void Breakables::RollLoot() {
  lootPending = false;
  // Both numbers are drawn before the early return, so a break without loot uses up the count's
  // draw too. The count ranges from 3 to 9 and matters only for currency.
  const int kind = ZEK::Random15() % 3;
  const int count = ZEK::Random15() % 7 + 3;
  if (kind == 2) return;  // one break in three drops nothing
  const int roll = ZEK::Random15() % 100 + 1;
  const ZEK::Vector3& p = breakPosition;
  // The roll runs from 1 to 100 over stacked ranges. With currencyChance 50 and heartChance 30,
  // rolls 1 to 50 give currency, 51 to 80 a heart and 81 to 100 an arrow; arrows take whatever the
  // other two leave.
  if (currencyChance >= static_cast<float>(roll)) {
    for (int i = 0; i < count; ++i) SpawnStarted("AnimatedEvrin", p);
  } else {
    const bool heart = heartChance + currencyChance >= static_cast<float>(roll);
    SpawnStarted(heart ? "DropHeart" : "DropArrow", {p.x + 40.0f, p.y - 10.0f, p.z});
  }
}

void Breakables::UpdateDust() {
  ZEK::GameObject* cloud = dust.Get();
  if (!cloud || owner->pendingDestruction) return;
  if (auto* particles = cloud->GetComponent<ZEK::ParticleSystem>()) particles->Looping = false;
  // A vessel takes its broken picture here rather than in Break, so the change needs a live dust
  // cloud.
  if (!statue)
    if (auto* picture = owner->GetComponent<ZEK::Renderable>()) ShowTexture(picture, kBrokenVessel);
  const ZEK::FRC* frc = ZEK::FRC::Get();
  dustTime += FrameTime();
  // Two seconds, measured as the frame rate sees them.
  if (dustTime > static_cast<float>(2.0 * frc->frameRate * frc->frameTime)) {
    ZEK::DestroyObject(cloud, FirstSpace());
    dust.Reset();
    dustTime = 0.0f;
  }
}

void Breakables::Fade() {
  fadeDelay -= FrameTime();
  if (fadeDelay > 0.0f) return;
  // The value from before the subtraction is both shown and tested, so the object has been drawn
  // down to zero or below before it goes. From alpha 1, at 1.5 per second, the fade lasts about
  // two thirds of a second.
  const float written = alpha;
  if (auto* picture = owner->GetComponent<ZEK::Renderable>()) {
    picture->tint[0] = picture->tint[1] = picture->tint[2] = 1.0f;
    picture->tint[3] = written;
  }
  alpha -= 1.5f * FrameTime();
  if (written <= 0.0f) ZEK::DestroyObject(owner, ZEK::Scene::Get()->FindSpace("Main"));
}

void Breakables::Inspect() {
  ImGui::InputFloat("Heart Probability", &heartChance, 0.0f, 0.0f, "%.3f");
  ImGui::InputFloat("Evrin Probability", &currencyChance, 0.0f, 0.0f, "%.3f");
  ImGui::InputFloat("Arrow Probability", &arrowChance, 0.0f, 0.0f, "%.3f");
  const float sum = heartChance + currencyChance + arrowChance;
  // Entries of 50, 40 and 20 add up to 110 and reset all three to 0; a sum of exactly 100 is kept.
  if (sum > 100.0f || sum <= 0.0f) heartChance = currencyChance = arrowChance = 0.0f;
  RemoveComponentButton(this);
}
