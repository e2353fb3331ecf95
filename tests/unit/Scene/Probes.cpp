/*
 * Keeps one event log for all probes, registers creators under the names that level entries use,
 * and empties the scene.
 */
#include "Probes.h"

#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"

namespace SceneTest {

std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

void RegisterProbes() {
  ZEK::Factory* f = ZEK::Factory::Get();
  f->Register("Probe", new ZEK::TCreator<Probe>());
  f->Register("NotAComponent", new ZEK::TCreator<NotAComponent>());
  f->Register("TransformComp", new ZEK::TCreator<ZEK::TransformComp>());
}

void ClearScene() {
  ZEK::Scene* scene = ZEK::Scene::Get();
  for (ZEK::Space* space : scene->spaces) delete space;
  // The pointers go too, or the list would dangle.
  scene->spaces.clear();
}

}  // namespace SceneTest
