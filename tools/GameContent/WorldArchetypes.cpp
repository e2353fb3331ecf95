// The world objects' archetypes: the pickups ("AnimatedEvrin", "DropHeart", "DropArrow"),
// the break dust ("Dust", "StatueDust"), the forge's "sparkles", the vessel and the five
// statues; and the collision rows their handlers need.
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

#include "Common/Level/ContentFiles.h"
#include "Common/Level/LevelBuilder.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "ForgeContent.h"
#include "Game/Player/Breakables.h"
#include "Game/Player/Drops.h"
#include "Game/Player/Evrin.h"
#include "GameContent.h"
#include "Particles.h"

namespace GameContent::Forge {

namespace {

using Tools::Level::ImageKey;
using ZEK::GameObject;

GameObject* NewObject(float sx, float sy) {
  GameObject* object = ZEK::Factory::Get()->Create<GameObject>();
  auto* transform = object->AddComponent<ZEK::TransformComp>();
  transform->SetName("Transform");
  transform->SetScale({sx, sy});
  return object;
}

void AddPicture(GameObject* object, const char* file) { Tools::Level::AddRenderable(object, ImageKey(file)); }

// Pickups burst out of what broke, fall back in an arc, hover and then fly to the player
// faster than it walks (the defaults of a standing launch and 50 units a second cannot play).
template <class PickupKind>
PickupKind* AddFlight(GameObject* object) {
  auto* body = object->AddComponent<ZEK::RigidBody>();
  body->SetName("RigidBody");
  body->drag = 0.9f;  // the glide after the arc dies out within a few frames
  Tools::Level::AddBox(object, "Pickup", {.ghost = true, .isStatic = false});
  auto* pickup = object->AddComponent<PickupKind>();
  pickup->speedMin = 260.0f;
  pickup->speedMax = 460.0f;
  pickup->angleMin = 35.0f;
  pickup->angleMax = 145.0f;
  pickup->gravity = -1100.0f;
  pickup->arcDuration = 0.45f;
  pickup->homingSpeed = 700.0f;
  pickup->pickUpDistance = 230.0f;
  return pickup;
}

GameObject* BuildEvrin() {
  // Skeletons are drawn at their file's units times 0.0028 times the object's scale: at 110
  // the 140-unit flame stands about 43 units tall, the size of the HUD's currency icon, its
  // middle 33 units below the object's origin.
  GameObject* object = NewObject(110.0f, 110.0f);
  auto* animation = object->AddComponent<ZEK::SkeletonAnimComp>();
  animation->SetName("SkeletonAnimComp");
  animation->SkelAnimName = "Evrin_flame.anim";
  object->AddComponent<ZEK::SkeletonRenderable>()->SetName("SkeletonRenderable");
  AddFlight<Evrin>(object)->SetName("Evrin");
  // The box is the owner's scale plus these: about the flame's 40 by 44.
  auto* box = object->GetComponent<ZEK::ICollider>();
  box->offsetScaleX = -70.0f;
  box->offsetScaleY = -66.0f;
  box->offsetPosY = -33.0f;
  return object;
}

GameObject* BuildDrop(const char* file, float width, float height) {
  GameObject* object = NewObject(width, height);
  AddPicture(object, file);
  AddFlight<Drops>(object)->SetName("Drops");
  return object;
}

GameObject* BuildPuff(const Puff& puff) {
  GameObject* object = NewObject(1.0f, 1.0f);
  AddParticles(object, puff);
  return object;
}

// Clay dust of a vessel, made 20 units left of it: the puff is centred back on it.
const Puff kVesselDust{.texture = "ParticleSmoke.png",
                       .additive = false,
                       .count = 34,
                       .lifeTime = 0.7f,
                       .lifeVariation = 0.5f,
                       .spreadX = 70.0f,
                       .spreadY = 40.0f,
                       .shiftX = 20.0f,
                       .liftY = 20.0f,
                       .velocityY = 70.0f,
                       .velocityVarX = 220.0f,
                       .velocityVarY = 110.0f,
                       .accelerationY = -60.0f,
                       .sizeBegin = 34.0f,
                       .sizeEnd = 80.0f,
                       .sizeVariation = 20.0f,
                       .begin = {0.78f, 0.55f, 0.36f, 0.85f},
                       .end = {0.62f, 0.5f, 0.4f, 0.0f}};
// Marble dust of a statue, made 20 units left of it and 30 below its centre.
const Puff kStatueDust{.texture = "ParticleSmoke.png",
                       .additive = false,
                       .count = 50,
                       .lifeTime = 0.9f,
                       .lifeVariation = 0.6f,
                       .spreadX = 120.0f,
                       .spreadY = 160.0f,
                       .shiftX = 20.0f,
                       .liftY = 0.0f,
                       .velocityY = 50.0f,
                       .velocityVarX = 260.0f,
                       .velocityVarY = 120.0f,
                       .accelerationY = -80.0f,
                       .sizeBegin = 40.0f,
                       .sizeEnd = 110.0f,
                       .sizeVariation = 30.0f,
                       .begin = {0.92f, 0.9f, 0.86f, 0.9f},
                       .end = {0.8f, 0.78f, 0.74f, 0.0f}};
// Sparks off the anvil while the hammer works; a fresh burst every 0.6 s, added as light.
const Puff kSparkles{.texture = "ParticleSpark.png",
                     .additive = true,
                     .count = 40,
                     .lifeTime = 0.3f,
                     .lifeVariation = 0.25f,
                     .spreadX = 50.0f,
                     .spreadY = 10.0f,
                     .shiftX = 0.0f,
                     .liftY = 0.0f,
                     .velocityY = 260.0f,
                     .velocityVarX = 620.0f,
                     .velocityVarY = 360.0f,
                     .accelerationY = -1400.0f,
                     .sizeBegin = 16.0f,
                     .sizeEnd = 3.0f,
                     .sizeVariation = 8.0f,
                     .begin = {1.0f, 0.86f, 0.45f, 1.0f},
                     .end = {1.0f, 0.35f, 0.05f, 0.3f}};

// A breakable stands on its plinth or foot: only the lower part of the picture blocks.
GameObject* BuildBreakable(const char* picture, float width, float height, float boxWidth, float boxHeight) {
  GameObject* object = NewObject(width, height);
  AddPicture(object, picture);
  Tools::Level::AddBox(
      object, "Breakable",
      {.offsetY = (boxHeight - height) / 2.0f, .growX = boxWidth - width, .growY = boxHeight - height});
  object->AddComponent<Breakables>()->SetName("Breakables");
  object->AddComponent<ZEK::ZOrderer>()->SetName("ZOrderer");  // static: its depth once, from its foot
  return object;
}

const std::map<std::string, std::function<GameObject*()>>& Builders() {
  static const std::map<std::string, std::function<GameObject*()>> kBuilders = {
      {"AnimatedEvrin", BuildEvrin},
      {"DropHeart", [] { return BuildDrop("DropHeart.png", 48.0f, 48.0f); }},
      {"DropArrow", [] { return BuildDrop("DropArrow.png", 64.0f, 24.0f); }},
      {"Dust", [] { return BuildPuff(kVesselDust); }},
      {"StatueDust", [] { return BuildPuff(kStatueDust); }},
      {"sparkles", [] { return BuildPuff(kSparkles); }},
      {"Vessel", [] { return BuildBreakable("Vessel.png", 100.0f, 130.0f, 84.0f, 70.0f); }},
      {"StatueSpartan", [] { return BuildBreakable("Statue_Spartan.png", 160.0f, 300.0f, 140.0f, 110.0f); }},
      {"StatueMino", [] { return BuildBreakable("Statue_Mino.png", 160.0f, 300.0f, 140.0f, 110.0f); }},
      {"StatueArcher", [] { return BuildBreakable("Statue_Archer.png", 160.0f, 300.0f, 140.0f, 110.0f); }},
      {"StatueZeus", [] { return BuildBreakable("Statue_Zeus.png", 160.0f, 300.0f, 140.0f, 110.0f); }},
      {"DummySpartan", [] { return BuildBreakable("Statue_Spartan.png", 160.0f, 300.0f, 140.0f, 110.0f); }},
  };
  return kBuilders;
}

// Every handled pair, and the pickups' and stations' pairs that nothing handles left out of
// the collision tests: both are ghosts that only ever wait for the player.
std::vector<Tools::Level::CollisionRow> CollisionRows() {
  std::vector<Tools::Level::CollisionRow> rows = {{"Pickup", "Player", ZEK::kPolicyDetect},
                                                  {"Interactable", "Player", ZEK::kPolicyDetect},
                                                  {"Breakable", "Player", ZEK::kPolicyResolve}};
  const char* others[] = {"Attack", "Shield",  "arrow",         "Wall",     "prop",          "Door",   "Breakable",
                          "Room",   "Default", "SkeletonCol",   "SatyrCol", "RangedCyclops", "Fury",   "Boss",
                          "SkBone", "Beam",    "featherAttack", "Axe",      "ArrowSpawner",  "Pickup", "Interactable"};
  for (const char* ghost : {"Pickup", "Interactable"})
    for (const char* other : others) rows.push_back({ghost, other, ZEK::kPolicyIgnore});
  return rows;
}

bool WriteWorldArchetypes(const std::string& data) {
  bool ok = true;
  for (const auto& [name, build] : Builders()) {
    const std::unique_ptr<GameObject> object(build());
    object->SetName(name.c_str());
    ok = Tools::Level::WriteArchetype(data, name, *object) && ok;
  }
  return Tools::Level::SetCollisionRows(data, CollisionRows()) && ok;
}

}  // namespace

const std::vector<std::string>& ArchetypesMadeByCode() {
  static const std::vector<std::string> kMade = {"AnimatedEvrin", "DropHeart",  "DropArrow",
                                                 "Dust",          "StatueDust", "sparkles"};
  return kMade;
}

const std::vector<std::string>& BreakableArchetypes() {
  static const std::vector<std::string> kBreakables = {"Vessel",       "StatueSpartan", "StatueMino",
                                                       "StatueArcher", "StatueZeus",    "DummySpartan"};
  return kBreakables;
}

GameObject* BuildArchetype(const std::string& name) {
  auto found = Builders().find(name);
  return found == Builders().end() ? nullptr : found->second();
}

GameObject* PlaceArchetype(ZEK::Space* space, const std::string& name, float x, float y) {
  GameObject* object = BuildArchetype(name);
  if (!object) return nullptr;
  object->SetName(name.c_str());
  space->AddChild(object);
  object->space = space;
  auto* transform = object->GetComponent<ZEK::TransformComp>();
  transform->SetPosition({x, y, 1.0f});
  return object;
}

}  // namespace GameContent::Forge

using GameContent::Forge::WriteWorldArchetypes;
GAME_CONTENT_STEP("World: archetypes", WriteWorldArchetypes);
