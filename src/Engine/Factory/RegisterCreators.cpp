// The engine's creators and the registration of the installed creator table.
#include "Engine/Audio/Emitter.h"
#include "Engine/Core/GameHooks.h"
#include "Engine/Core/Log.h"
#include "Engine/Factory/CreatorTable.h"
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

namespace ZEK {

// The table is built on the first call and never changes, so references to it and pointers to its
// entries stay valid until the program's static objects are destroyed.
const std::vector<CreatorEntry>& EngineCreators() {
  static const std::vector<CreatorEntry> table = {
      Creator<Renderable>("Renderable"),
      Creator<TransformComp>("TransformComp"),
      Creator<RigidBody>("RigidBody"),
      Creator<Camera>("Camera"),
      Creator<Behavior>("Behavior"),
      Creator<ICollider>("ICollider"),
      Creator<Emitter>("Emitter"),
      Creator<ZOrderer>("ZOrderer"),
      Creator<TileMap>("TileMap"),
      Creator<ParticleSystem>("ParticleSystem"),
      Creator<SkeletonAnimComp>("SkeletonAnimComp"),
      Creator<SkeletonRenderable>("SkeletonRenderable"),
      Creator<SpineBoyController>("SpineBoyController"),
      Creator<TextRenderable>("TextRenderable"),
      Creator<Light>("Light"),
      Creator<AnimatedBG>("AnimatedBG"),
      Creator<EvrinAnimation>("EvrinAnimation"),
  };
  return table;
}

// Needs an exact, case-sensitive match. The pointer leads into the static table, so the caller
// must not delete it.
const CreatorEntry* FindEngineCreator(const std::string& name) {
  for (const CreatorEntry& entry : EngineCreators())
    if (entry.name == name) return &entry;
  return nullptr;
}

void RegisterCreators() {
  const GameHooks& hooks = GetGameHooks();
  // An installed game table replaces the engine's instead of adding to it: an engine class the
  // game leaves out is not registered here.
  const std::vector<CreatorEntry> table = hooks.creators ? hooks.creators() : EngineCreators();
  Factory* factory = Factory::Get();
  for (const CreatorEntry& entry : table) {
    // Calling a null maker would crash, so the entry is passed over and the rest still register.
    if (!entry.make) {
      LogLine("Creator table: \"%s\" has no creator; not registered", entry.name.c_str());
      continue;
    }
    // The table holds only functions; the creator is made here and the Factory takes ownership. If
    // a name occurs twice, the later entry wins and Register deletes the earlier creator.
    factory->Register(entry.name.c_str(), entry.make());
  }
}

}  // namespace ZEK
