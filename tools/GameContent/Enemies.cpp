// The enemy archetypes, the feather's picture and the collision rows of the
// enemies' handlers. Tuned values (where a default cannot play) are set here
// and listed in tools/README.md.
#include "Enemies.h"

#include <filesystem>
#include <memory>

#include "Common/Canvas.h"
#include "Common/Figures.h"
#include "Common/Level/ContentFiles.h"
#include "Common/Look.h"
#include "Common/Shapes.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Json.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/CyclopsAnimController.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Enemies/FuriesAnimController.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Enemies/SatyrAnimController.h"
#include "Game/Enemies/SkeletonAnimController.h"
#include "GameContent.h"
#include "Platform/Files.h"

namespace GameContent {

namespace {

using ZEK::GameObject;

constexpr const char* kFeatherPicture = "FuryFeather.png";

template <class T>
T* Add(GameObject* object, const char* name) {
  T* component = object->AddComponent<T>();
  component->SetName(name);
  return component;
}

// A character's body box: its size and how far its centre stands above the object's origin
// (the figure's feet are 35 below it).
struct Body {
  const char* collisionId;
  float width, height, centreY;
};

// An object of uniform scale with its body, sound, Spine figure and drawing.
std::unique_ptr<GameObject> Character(const char* name, float scale, float z, const char* skeleton, const Body& body) {
  auto object = std::make_unique<GameObject>();
  object->SetName(name);
  auto* transform = Add<ZEK::TransformComp>(object.get(), "Transform");
  transform->SetPosition({0.0f, 0.0f, z});
  transform->SetScale({scale, scale});
  Add<ZEK::RigidBody>(object.get(), "RigidBody");
  auto* collider = Add<ZEK::ICollider>(object.get(), "Collider");
  collider->SetCollisionId(body.collisionId);
  collider->shape = ZEK::kShapeAABB;
  collider->offsetPosY = body.centreY;
  collider->offsetScaleX = body.width - scale;
  collider->offsetScaleY = body.height - scale;
  Add<Emitter>(object.get(), "Emitter");
  Add<ZEK::SkeletonAnimComp>(object.get(), "SkeletonAnimComp")->SkelAnimName = skeleton;
  Add<ZEK::SkeletonRenderable>(object.get(), "SkeletonRenderable");
  return object;
}

// Ordered every frame (they walk up and down the room) by where their feet are.
void AddOrderer(GameObject* object) {
  auto* orderer = Add<ZEK::ZOrderer>(object, "ZOrderer");
  orderer->isStatic = false;
  orderer->feet = static_cast<float>(Tools::kFeetBelowOrigin);
}

std::unique_ptr<GameObject> Skeleton() {
  auto object = Character("Skeleton", 170.0f, 1.0f, "Skeleton.anim", {"SkeletonCol", 70.0f, 150.0f, 40.0f});
  Add<SkeletonBehavior>(object.get(), "SkeletonBehavior");
  Add<SkeletonAnimController>(object.get(), "SkeletonAnimController");
  AddOrderer(object.get());
  return object;
}

std::unique_ptr<GameObject> Satyr() {
  auto object = Character("Satyr", 150.0f, 1.0f, "Satyr.anim", {"SatyrCol", 90.0f, 110.0f, 20.0f});
  // 45000 rolls 742 units a frame: the room in five frames. At 1500 a roll crosses a
  // room in under three seconds and can be side-stepped after the laugh.
  Add<SatyrBehavior>(object.get(), "SatyrBehavior")->DashVelocity = 1500.0f;
  Add<SatyrAnimController>(object.get(), "SatyrAnimController");
  AddOrderer(object.get());
  return object;
}

std::unique_ptr<GameObject> RangedCyclops() {
  auto object = Character("RangedCyclops", 240.0f, 1.0f, "Cyclops.anim", {"RangedCyclops", 110.0f, 210.0f, 70.0f});
  // At 70 it seldom reaches its firing position before the player has moved on.
  Add<RangedCyclopsBehavior>(object.get(), "RangedCyclopsBehavior")->FollowSpeed = 120.0f;
  Add<CyclopsAnimController>(object.get(), "CyclopsAnimController");
  AddOrderer(object.get());
  return object;
}

std::unique_ptr<GameObject> Fury() {
  // It hovers, so it keeps one depth in front of the walkers (no depth orderer).
  auto object = Character("Fury", 160.0f, 18.0f, "Fury.anim", {"Fury", 120.0f, 120.0f, 60.0f});
  // At 200 a fury hopping about a room seldom notices a player who walks through it.
  Add<FuriesBehavior>(object.get(), "FuriesBehavior")->DetectDist = 300.0f;
  Add<FuriesAnimController>(object.get(), "FuriesAnimController");
  return object;
}

std::unique_ptr<GameObject> Feather() {
  auto object = std::make_unique<GameObject>();
  object->SetName("featherAttack");
  auto* transform = Add<ZEK::TransformComp>(object.get(), "Transform");
  transform->SetPosition({0.0f, 0.0f, 18.0f});
  transform->SetScale({64.0f, 20.0f});
  Add<ZEK::RigidBody>(object.get(), "RigidBody");
  auto* collider = Add<ZEK::ICollider>(object.get(), "Collider");
  collider->SetCollisionId("featherAttack");
  collider->shape = ZEK::kShapeAABB;
  collider->isGhost = true;
  Add<ZEK::Renderable>(object.get(), "Renderable")->SetTextureName(".\\data\\Images\\" + std::string(kFeatherPicture));
  // 50 units a second flies 100 units in its lifetime, short of any flank position.
  Add<furyAttack>(object.get(), "furyAttack")->Speed = 450.0f;
  return object;
}

// The feather, pointing right (its flight turns it): a crimson vane on an ash shaft.
bool PaintFeather(const std::string& path) {
  Tools::Canvas canvas(64, 20, Tools::Rgba8(0, 0, 0, 0));
  const auto vane = [](double x, double y) {
    return Tools::Union(Tools::Ellipse(x, y, 0.05, 0.0, 1.25, 0.3),
                        Tools::Triangle(x, y, 1.1, 0.2, 1.1, -0.2, 1.5, 0.0));
  };
  Tools::PaintCel(canvas, vane, Tools::Palette::kFury);
  canvas.Paint([](double x, double y) { return Tools::Capsule(x, y, -1.5, 0.0, 1.3, 0.0, 0.035); },
               Tools::Palette::kAsh);
  return canvas.WritePng(path);
}

bool WriteEnemyArchetypes(const std::string& data) {
  bool ok = PaintFeather(data + "/Images/" + kFeatherPicture);
  for (auto make : {Skeleton, Satyr, RangedCyclops, Fury, Feather}) {
    const std::unique_ptr<GameObject> object = make();
    ok = Tools::Level::WriteArchetype(data, object->name, *object) && ok;
  }
  return ok;
}

// The rows the enemies' handlers react to: walls block the walkers and the fury, the
// player's body blocks the walkers, and the feather and the player's shield only report.
bool WriteCollisionRows(const std::string& data) {
  return Tools::Level::SetCollisionRows(data, {
                                                  {"SkeletonCol", "Wall", 2},
                                                  {"SkeletonCol", "Player", 2},
                                                  {"SkeletonCol", "Shield", 1},
                                                  {"SatyrCol", "Wall", 2},
                                                  {"SatyrCol", "prop", 2},
                                                  {"SatyrCol", "Door", 2},
                                                  {"SatyrCol", "Breakable", 2},
                                                  {"SatyrCol", "Player", 2},
                                                  {"RangedCyclops", "Player", 2},
                                                  {"Fury", "Wall", 2},
                                                  {"Fury", "Player", 1},
                                                  {"Fury", "Shield", 1},
                                                  {"featherAttack", "Wall", 1},
                                                  {"Beam", "Wall", 0},
                                                  {"Beam", "prop", 0},
                                                  {"Beam", "Door", 0},
                                                  {"Beam", "Breakable", 0},
                                                  {"Beam", "RangedCyclops", 0},
                                              });
}

}  // namespace

const std::vector<std::string>& EnemyArchetypes() {
  static const std::vector<std::string> kNames = {"Skeleton", "Satyr", "RangedCyclops", "Fury", "featherAttack"};
  return kNames;
}

const std::vector<std::string>& EnemyResources() {
  static const std::vector<std::string> kKeys = {
      ".\\data\\Spine\\Skeleton.anim",
      ".\\data\\Spine\\Satyr.anim",
      ".\\data\\Spine\\Cyclops.anim",
      ".\\data\\Spine\\Fury.anim",
      ".\\data\\Images\\exclamation.png",
      ".\\data\\Images\\Void.png",
      ".\\data\\Images\\SimpleShadow.png",
      ".\\data\\Images\\laser.png",
      ".\\data\\Images\\laserEnd.png",
      ".\\data\\Images\\FuryFeather.png",
      ".\\data\\Sounds\\Skeleton_Bodyfall2.mp3",
      ".\\data\\Sounds\\Skeleton_Hit_Bone1.mp3",
      ".\\data\\Sounds\\Troll01_Laugh1.mp3",
      ".\\data\\Sounds\\satyr_rolling.mp3",
      ".\\data\\Sounds\\Troll01_Death3.mp3",
      ".\\data\\Sounds\\SmallCreature3_Roar1.mp3",
      ".\\data\\Sounds\\SmallCreature1_Death1.mp3",
  };
  return kKeys;
}

void AddEnemyDirector(GameObject* room) {
  if (room && !room->GetComponent<EnemyDirector>()) Add<EnemyDirector>(room, "EnemyDirector");
}

GameObject* AddEnemySpawner(GameObject* room, int maxPerRoom) {
  if (!room) return nullptr;
  auto* spawner = ZEK::Factory::Get()->Create<GameObject>();
  spawner->SetName("Enemy Spawner");
  spawner->space = room->space;
  room->AddChild(spawner);
  Add<ZEK::TransformComp>(spawner, "Transform");
  Add<EnemySpawner>(spawner, "Enemy Spawner")->maxPerRoom = maxPerRoom;
  return spawner;
}

GAME_CONTENT_STEP("EnemyArchetypes", WriteEnemyArchetypes);
GAME_CONTENT_STEP("EnemyCollisions", WriteCollisionRows);

}  // namespace GameContent
