// Leaves no object behind at exit: the editor, the scene's spaces, then every registry singleton.
#include <gtest/gtest.h>

#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/Scene.h"
#include "Engine/SingletonRegistry.h"

namespace {

class LevelsCleanup : public testing::Environment {
 public:
  void TearDown() override {
    ZEK::GameEditor::Destroy();
    ZEK::Scene* scene = ZEK::Scene::Get();
    for (ZEK::Space* space : scene->spaces) delete space;
    scene->spaces.clear();
    ZEK::SingletonRegistry::DestroyAll();
  }
};

[[maybe_unused]] testing::Environment* const kCleanup = testing::AddGlobalTestEnvironment(new LevelsCleanup);

}  // namespace
