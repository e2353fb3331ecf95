// Leaves no object behind at exit: the scene's spaces first, then every registry singleton.
#include <gtest/gtest.h>

#include "Engine/Scene/Scene.h"
#include "Engine/SingletonRegistry.h"

namespace {

class GraphicsCleanup : public testing::Environment {
 public:
  void TearDown() override {
    ZEK::Scene* scene = ZEK::Scene::Get();
    for (ZEK::Space* space : scene->spaces) delete space;
    scene->spaces.clear();
    ZEK::SingletonRegistry::DestroyAll();
  }
};

[[maybe_unused]] testing::Environment* const kCleanup = testing::AddGlobalTestEnvironment(new GraphicsCleanup);

}  // namespace
