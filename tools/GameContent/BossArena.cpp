// The archetypes of the boss fight: the arena "BossRoom" with the boss, and
// the minimap tiles "MiniBoss" and "MiniGate"; with them the collision rows
// the boss's bodies and boxes need.
#include <numbers>

#include "BossContent.h"
#include "Common/Figures.h"
#include "Common/Level/ContentFiles.h"
#include "Common/Level/LevelBuilder.h"
#include "Engine/Audio/Emitter.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Physics/CollisionContact.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Game/Enemies/BossAnimController.h"
#include "Game/Enemies/BossBehavior.h"
#include "GameContent.h"
#include "RoomParts.h"
#include "Rooms.h"

namespace BossContent {

using ZEK::GameObject;
namespace Rooms = GameContent::Rooms;

namespace {

// The arena in the boss look: the door back to the gate in its left wall, the exit in its
// back wall, far right; its own columns in place of a layout's props.
Rooms::RoomPlan ArenaPlan() {
  Rooms::RoomPlan plan;
  plan.name = "BossRoom";
  plan.roomName = "Boss";
  plan.doorSides = "L";
  plan.exitSide = 'T';
  plan.exitAlong = 1400.0f;
  plan.spawners = false;
  plan.layout = Rooms::Layout::kBare;
  plan.digit = Rooms::kBasaltLook;
  return plan;
}

// Four columns that stop a charge (a "Wall" at their foot) and stand in depth order.
void AddColumns(GameObject* room) {
  const std::string& pillar = Rooms::LevelPalette(Rooms::kBasaltLook).pillar;
  int count = 0;
  for (float x : {-1100.0f, 1100.0f})
    for (float y : {-450.0f, 450.0f}) {
      const std::string name = "Column" + std::to_string(++count);
      GameObject* column = Rooms::AddPart(room, name, x, y, 10.0f, 96.0f, 224.0f);
      Rooms::AddPicture(column, pillar);
      auto* depth = column->AddComponent<ZEK::ZOrderer>();
      depth->SetName("ZOrderer");
      depth->isStatic = true;
      Rooms::AddSolid(room, name + "Foot", "Wall", x - 48.0f, y - 112.0f, x + 48.0f, y - 52.0f);
    }
}

template <class T>
T* Named(GameObject* object, const char* name) {
  T* component = object->AddComponent<T>();
  component->SetName(name);
  return component;
}

}  // namespace

GameObject* AddBoss(GameObject* room, float dx, float dy) {
  GameObject* boss = Rooms::AddPart(room, "Boss", dx, dy, 0.0f, kBossScale, kBossScale);
  Named<ZEK::RigidBody>(boss, "RigidBody");
  // The body: 220 wide, from below the hooves to the chest.
  auto* body = Named<ZEK::ICollider>(boss, "Collider");
  body->SetCollisionId("Boss");
  body->shape = ZEK::kShapeAABB;
  body->offsetScaleX = 220.0f - kBossScale;
  body->offsetScaleY = 260.0f - kBossScale;
  body->offsetPosY = 60.0f;
  Named<Emitter>(boss, "Emitter");
  Named<ZEK::SkeletonAnimComp>(boss, "SkeletonAnimComp")->SkelAnimName = "Minotaur.anim";
  Named<ZEK::SkeletonRenderable>(boss, "SkeletonRenderable");
  auto* behaviour = Named<BossBehavior>(boss, "BossBehavior");
  behaviour->health = kBossHealth;
  behaviour->maxHealth = static_cast<int>(kBossHealth);
  behaviour->healthBarWidth = kBarWidth;
  behaviour->attackPause = kAttackPause;
  Named<BossAnimController>(boss, "BossAnimController");
  auto* orderer = Named<ZEK::ZOrderer>(boss, "ZOrderer");
  orderer->isStatic = false;
  orderer->feet = static_cast<float>(Tools::kFeetBelowOrigin);  // not 210, half its 420
  return boss;
}

GameObject* BuildBossRoom(ZEK::Space* space) {
  GameObject* room = Rooms::BuildRoom(space, ArenaPlan());
  AddColumns(room);
  AddBoss(room, 0.0f, 0.0f);
  return room;
}

GameObject* BuildMiniTile(ZEK::Space* space, const std::string& roomName, const std::string& mark) {
  GameObject* tile = Tools::Level::AddSprite(space, ("Mini" + roomName).c_str(),
                                             Tools::Level::ImageKey("MiniMapRoom.png"), 0, 0, 0, 50, 80);
  if (mark.empty()) return tile;
  GameObject* sign = ZEK::Factory::Get()->Create<GameObject>();
  sign->SetName("Mark");
  sign->space = space;
  tile->AddChild(sign);
  auto* transform = Named<ZEK::TransformComp>(sign, "Transform");
  transform->Start();
  transform->SetPosition({0, 0, 1});
  transform->SetScale({32, 32});
  Named<ZEK::Renderable>(sign, "Renderable")->SetTextureName(mark);
  return tile;
}

const std::vector<std::string>& BossArchetypes() {
  static const std::vector<std::string> kNames = {"BossRoom", "MiniBoss", "MiniGate"};
  return kNames;
}

}  // namespace BossContent

namespace {

using namespace BossContent;

// The boss's body passes through the player and its raised shield (touching still hurts) so
// its chase always reaches its 100; walls stop it; its ghost boxes ignore walls and doors.
const std::vector<Tools::Level::CollisionRow> kRows = {
    {"Boss", "Player", 1}, {"Boss", "Shield", 1}, {"Boss", "Wall", 2}, {"Axe", "Wall", 0}, {"Axe", "Door", 0},
};

bool WriteBossArchetypes(const std::string& data) {
  using Tools::Level::FreshScene;
  using Tools::Level::WriteArchetype;
  bool ok = WriteArchetype(data, "BossRoom", *BuildBossRoom(FreshScene()));
  ok = WriteArchetype(data, "MiniBoss",
                      *BuildMiniTile(FreshScene(), "Boss", Tools::Level::ImageKey("MiniMapBoss.png"))) &&
       ok;
  ok = WriteArchetype(data, "MiniGate", *BuildMiniTile(FreshScene(), "Gate", "")) && ok;
  ok = Tools::Level::SetCollisionRows(data, kRows) && ok;
  ZEK::Scene::Get()->Reset();
  return ok;
}

}  // namespace

GAME_CONTENT_STEP("BossArchetypes", WriteBossArchetypes);
