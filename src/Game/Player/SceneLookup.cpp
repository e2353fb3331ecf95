/*
 * Resolves names through the scene on each call and caches nothing. Both finders pass their result
 * through one filter that turns an object queued for destruction into null. DrawableOf accepts
 * that null, so a lookup can be fed straight into it.
 */
#include "Game/Player/SceneLookup.h"

#include "Engine/Audio/Emitter.h"
#include "Engine/Audio/Sound.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/ResourceManager/ResourceManager.h"
#include "Engine/Scene/Scene.h"

namespace PlayerScene {

namespace {

ZEK::GameObject* InPlay(ZEK::GameObject* object) { return object && !object->pendingDestruction ? object : nullptr; }

}  // namespace

ZEK::Space* FirstSpace() { return ZEK::Scene::Get()->FirstSpace(); }

ZEK::GameObject* FindInFirstSpace(const char* name) {
  ZEK::Space* first = FirstSpace();
  return first ? InPlay(first->FindObject(name)) : nullptr;
}

ZEK::GameObject* FindInSpace(const char* space, const char* name) {
  ZEK::Space* found = ZEK::Scene::Get()->FindSpace(space);
  return found ? InPlay(found->FindObject(name)) : nullptr;
}

ZEK::Renderable* DrawableOf(const ZEK::GameObject* object) {
  if (!object) return nullptr;
  // The cast also matches derived kinds, and the first match in component order wins.
  for (ZEK::IComp* component : object->components)
    if (auto* drawable = dynamic_cast<ZEK::Renderable*>(component)) return drawable;
  return nullptr;
}

std::string LevelName() { return ZEK::GameEditor::Get()->GetCurrentLevelName(); }

void PlaySound(Emitter* emitter, const char* path) {
  if (!emitter) return;
  // The sound stays assigned to the emitter after the call, replacing the one it held.
  emitter->sound = ZEK::ResourceManager::Get()->GetResource<Sound>(path);
  emitter->Play();
}

}  // namespace PlayerScene
