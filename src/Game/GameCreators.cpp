#include "Game/GameCreators.h"

#include "Game/UI/Intros.h"

namespace ZEK {

const char* const kCreatorOrder[61] = {
    "Renderable",
    "TransformComp",
    "RigidBody",
    "Camera",
    "Behavior",
    "ICollider",
    "Emitter",
    "PlayerBehavior",
    "CameraController",
    "PlayerController",
    "ZOrderer",
    "ArrowBehavior",
    "RangedCyclopsBehavior",
    "SkeletonBehavior",
    "SatyrBehavior",
    "Breakables",
    "Evrin",
    "InteractableBehavior",
    "EnemyDirector",
    "BossBehavior",
    "BossAnimController",
    "Clouds",
    "FuriesBehavior",
    "FuriesAnimController",
    "furyAttack",
    "Weapon",
    "Sword",
    "Shield",
    "Flail",
    "Checkers",
    "RoomFlow",
    "DefaultRooms",
    "Doors",
    "Spawners",
    "EnemySpawner",
    "DummySpawner",
    "TileMap",
    "ParticleSystem",
    "SkeletonAnimComp",
    "SkeletonRenderable",
    "SpineBoyController",
    "PlayerAnimController",
    "CyclopsAnimController",
    "Scroller",
    "SatyrAnimController",
    "SkeletonAnimController",
    "UI_Button",
    "TestButton",
    "ExitButton",
    "GoToMainButton",
    "ResumeButton",
    "RoomTransitions",
    "HudDrops",
    "TextRenderable",
    "Light",
    "Intros",
    "AnimatedBG",
    "PauseButton",
    "EvrinAnimation",
    "Drops",
    "Display_Controls",
};

namespace {

// The game's classes. A new class adds its line here: Creator<Class>("Name"), with the
// name it has in kCreatorOrder.
std::vector<CreatorEntry> GameClasses() {
  return {
      Creator<Intros>("Intros"),
  };
}

const CreatorEntry* FindIn(const std::vector<CreatorEntry>& entries, const std::string& name) {
  for (const CreatorEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

bool Ordered(const std::string& name) {
  for (const char* ordered : kCreatorOrder)
    if (name == ordered) return true;
  return false;
}

}  // namespace

std::vector<CreatorEntry> GameCreatorTable() {
  const std::vector<CreatorEntry> game = GameClasses();
  std::vector<CreatorEntry> table;
  for (const char* name : kCreatorOrder) {
    if (const CreatorEntry* engine = FindEngineCreator(name))
      table.push_back(*engine);
    else if (const CreatorEntry* own = FindIn(game, name))
      table.push_back(*own);
  }
  for (const CreatorEntry& entry : game)
    if (!Ordered(entry.name)) table.push_back(entry);
  return table;
}

}  // namespace ZEK
