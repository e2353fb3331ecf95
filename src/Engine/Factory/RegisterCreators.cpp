// The creators registered at editor start, in their fixed order. A commented
// line stands for a class that is not built yet; uncomment it (and include
// its header) when the class lands, keeping its place in the table.
#include "Engine/Audio/Emitter.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/ParticleSystem.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TextRenderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/Components/ZOrderer.h"
#include "Engine/Logic/Behavior.h"
#include "Engine/Physics/ICollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/TransformComp.h"
#include "Engine/SpineComponents/AnimatedBG.h"
#include "Engine/SpineComponents/EvrinAnimation.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Engine/SpineComponents/SpineBoyController.h"
#include "Game/UI/Intros.h"

namespace ZEK {

namespace {

template <class T>
void Add(const char* name) {
  Factory::Get()->Register(name, new TCreator<T>());
}

}  // namespace

void RegisterCreators() {
  Add<Renderable>("Renderable");
  Add<TransformComp>("TransformComp");
  Add<RigidBody>("RigidBody");
  Add<Camera>("Camera");
  Add<Behavior>("Behavior");
  Add<ICollider>("ICollider");
  Add<Emitter>("Emitter");
  // Add<PlayerBehavior>("PlayerBehavior");
  // Add<CameraController>("CameraController");
  // Add<PlayerController>("PlayerController");
  Add<ZOrderer>("ZOrderer");
  // Add<ArrowBehavior>("ArrowBehavior");
  // Add<RangedCyclopsBehavior>("RangedCyclopsBehavior");
  // Add<SkeletonBehavior>("SkeletonBehavior");
  // Add<SatyrBehavior>("SatyrBehavior");
  // Add<Breakables>("Breakables");
  // Add<Evrin>("Evrin");
  // Add<InteractableBehavior>("InteractableBehavior");
  // Add<EnemyDirector>("EnemyDirector");
  // Add<BossBehavior>("BossBehavior");
  // Add<BossAnimController>("BossAnimController");
  // Add<Clouds>("Clouds");
  // Add<FuriesBehavior>("FuriesBehavior");
  // Add<FuriesAnimController>("FuriesAnimController");
  // Add<furyAttack>("furyAttack");
  // Add<Weapon>("Weapon");
  // Add<Sword>("Sword");
  // Add<Shield>("Shield");
  // Add<Flail>("Flail");
  // Add<Generator::Checkers>("Checkers");
  // Add<Generator::RoomFlow>("RoomFlow");
  // Add<Generator::DefaultRooms>("DefaultRooms");
  // Add<Generator::Doors>("Doors");
  // Add<Generator::Spawners>("Spawners");
  // Add<EnemySpawner>("EnemySpawner");
  // Add<DummySpawner>("DummySpawner");
  Add<TileMap>("TileMap");
  Add<ParticleSystem>("ParticleSystem");
  Add<SkeletonAnimComp>("SkeletonAnimComp");
  Add<SkeletonRenderable>("SkeletonRenderable");
  Add<SpineBoyController>("SpineBoyController");
  // Add<PlayerAnimController>("PlayerAnimController");
  // Add<CyclopsAnimController>("CyclopsAnimController");
  // Add<Scroller>("Scroller");
  // Add<SatyrAnimController>("SatyrAnimController");
  // Add<SkeletonAnimController>("SkeletonAnimController");
  // Add<UI_Button>("UI_Button");
  // Add<TestButton>("TestButton");
  // Add<ExitButton>("ExitButton");
  // Add<GoToMainButton>("GoToMainButton");
  // Add<ResumeButton>("ResumeButton");
  // Add<RoomTransitions>("RoomTransitions");
  // Add<HudDrops>("HudDrops");
  Add<TextRenderable>("TextRenderable");
  Add<Light>("Light");
  Add<Intros>("Intros");
  Add<AnimatedBG>("AnimatedBG");
  // Add<PauseButton>("PauseButton");
  Add<EvrinAnimation>("EvrinAnimation");
  // Add<Drops>("Drops");
  // Add<Display_Controls>("Display_Controls");
}

}  // namespace ZEK
