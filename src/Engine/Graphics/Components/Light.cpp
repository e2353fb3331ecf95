#include "Engine/Graphics/Components/Light.h"

#include "Engine/Scene/Scene.h"

namespace ZEK {

namespace {
LightQueueHook& Hook() {
  static LightQueueHook hook;
  return hook;
}
}  // namespace

void SetLightQueueHook(LightQueueHook hook) { Hook() = std::move(hook); }

void Light::Refresh() {
  if (!pending) return;
  if (owner && Hook()) Hook()(owner);
  // Without a "Lights" space the object asks again at every call.
  if (Scene::Get()->FindSpace("Lights")) pending = false;
}

}  // namespace ZEK
