/*
 * Merges the engine's creators with the game's own into a single table whose order is dictated by
 * a list of names. GameCreatorTable walks kCreatorOrder and resolves each name, first through
 * FindEngineCreator and then in the list GameClasses returns; game entries whose names the order
 * lacks follow at the end. Names are compared as exact, case-sensitive strings, so a class has to
 * be spelled alike in both lists. Nothing is cached here: each call builds the class list and the
 * table afresh and hands the caller its own vector.
 */
#include "Game/GameCreators.h"

#include "Game/Enemies/BossAnimController.h"
#include "Game/Enemies/BossBehavior.h"
#include "Game/Enemies/CyclopsAnimController.h"
#include "Game/Enemies/EnemyDirector.h"
#include "Game/Enemies/EnemySpawner.h"
#include "Game/Enemies/FuriesAnimController.h"
#include "Game/Enemies/FuriesBehavior.h"
#include "Game/Enemies/FuryAttack.h"
#include "Game/Enemies/RangedCyclopsBehavior.h"
#include "Game/Enemies/SatyrAnimController.h"
#include "Game/Enemies/SatyrBehavior.h"
#include "Game/Enemies/SkeletonAnimController.h"
#include "Game/Enemies/SkeletonBehavior.h"
#include "Game/Generator/Checkers.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/Generator/Spawners.h"
#include "Game/Player/ArrowBehavior.h"
#include "Game/Player/Breakables.h"
#include "Game/Player/CameraController.h"
#include "Game/Player/Clouds.h"
#include "Game/Player/Drops.h"
#include "Game/Player/Evrin.h"
#include "Game/Player/InteractableBehavior.h"
#include "Game/Player/PlayerAnimController.h"
#include "Game/Player/PlayerBehavior.h"
#include "Game/Player/PlayerController.h"
#include "Game/Player/Scroller.h"
#include "Game/Player/Weapons.h"
#include "Game/UI/Display_Controls.h"
#include "Game/UI/ExitButton.h"
#include "Game/UI/GoToMainButton.h"
#include "Game/UI/HudDrops.h"
#include "Game/UI/Intros.h"
#include "Game/UI/PauseButton.h"
#include "Game/UI/ResumeButton.h"
#include "Game/UI/TestButton.h"
#include "Game/UI/UI_Button.h"

namespace ZEK {

// The size is written out here and in the header, so adding a name means raising both. More than
// 61 strings do not compile, while fewer would leave null pointers at the end, and the loops below
// would compare those with a std::string, which is undefined behaviour.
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
  // Each string must match its twin in kCreatorOrder to the letter, as with the lower-case
  // "furyAttack". A misspelt one would leave its ordered place out of the table and be appended at
  // the end under the wrong name.
  return {
      Creator<PlayerBehavior>("PlayerBehavior"),
      Creator<CameraController>("CameraController"),
      Creator<PlayerController>("PlayerController"),
      Creator<ArrowBehavior>("ArrowBehavior"),
      Creator<RangedCyclopsBehavior>("RangedCyclopsBehavior"),
      Creator<SkeletonBehavior>("SkeletonBehavior"),
      Creator<SatyrBehavior>("SatyrBehavior"),
      Creator<Breakables>("Breakables"),
      Creator<Evrin>("Evrin"),
      Creator<InteractableBehavior>("InteractableBehavior"),
      Creator<EnemyDirector>("EnemyDirector"),
      Creator<BossBehavior>("BossBehavior"),
      Creator<BossAnimController>("BossAnimController"),
      Creator<Clouds>("Clouds"),
      Creator<FuriesBehavior>("FuriesBehavior"),
      Creator<FuriesAnimController>("FuriesAnimController"),
      Creator<furyAttack>("furyAttack"),
      Creator<Weapon>("Weapon"),
      Creator<Sword>("Sword"),
      Creator<Shield>("Shield"),
      Creator<Flail>("Flail"),
      Creator<Generator::Checkers>("Checkers"),
      Creator<Generator::RoomFlow>("RoomFlow"),
      Creator<Generator::DefaultRooms>("DefaultRooms"),
      Creator<Generator::Doors>("Doors"),
      Creator<Generator::Spawners>("Spawners"),
      Creator<EnemySpawner>("EnemySpawner"),
      Creator<DummySpawner>("DummySpawner"),
      Creator<PlayerAnimController>("PlayerAnimController"),
      Creator<CyclopsAnimController>("CyclopsAnimController"),
      Creator<Scroller>("Scroller"),
      Creator<SatyrAnimController>("SatyrAnimController"),
      Creator<SkeletonAnimController>("SkeletonAnimController"),
      Creator<UI_Button>("UI_Button"),
      Creator<TestButton>("TestButton"),
      Creator<ExitButton>("ExitButton"),
      Creator<GoToMainButton>("GoToMainButton"),
      Creator<ResumeButton>("ResumeButton"),
      Creator<RoomTransitions>("RoomTransitions"),
      Creator<HudDrops>("HudDrops"),
      Creator<Intros>("Intros"),
      Creator<PauseButton>("PauseButton"),
      Creator<Drops>("Drops"),
      Creator<Display_Controls>("Display_Controls"),
  };
}

// Linear search that returns the first entry of that name, or null. The result points into the
// vector passed in, so it is valid only while that vector lives unchanged.
const CreatorEntry* FindIn(const std::vector<CreatorEntry>& entries, const std::string& name) {
  for (const CreatorEntry& entry : entries)
    if (entry.name == name) return &entry;
  return nullptr;
}

// Asks about the name alone, not whether the ordered pass found a class for it. That is enough for
// the appending loop, since a game entry with an ordered name has been dealt with by then.
bool Ordered(const std::string& name) {
  for (const char* ordered : kCreatorOrder)
    if (name == ordered) return true;
  return false;
}

}  // namespace

std::vector<CreatorEntry> GameCreatorTable() {
  // Kept in a local for the whole function because FindIn hands out pointers into it.
  const std::vector<CreatorEntry> game = GameClasses();
  std::vector<CreatorEntry> table;
  for (const char* name : kCreatorOrder) {
    // The engine is asked first, so if both sides had a class of one name, the engine's would be
    // taken and the game's left out of the table. A name known to neither adds nothing, and the
    // entries after it move up by one.
    if (const CreatorEntry* engine = FindEngineCreator(name))
      table.push_back(*engine);
    else if (const CreatorEntry* own = FindIn(game, name))
      table.push_back(*own);
  }
  // With the present lists this adds nothing, as every game class has an ordered name. A new class
  // listed only in GameClasses would land here, after "Display_Controls", in the order of its
  // line.
  for (const CreatorEntry& entry : game)
    if (!Ordered(entry.name)) table.push_back(entry);
  return table;
}

}  // namespace ZEK
