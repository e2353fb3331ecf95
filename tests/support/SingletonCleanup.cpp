// What the tests of a binary left alive is deleted before the leak check runs,
// in the order the program's shutdown uses: the scene's spaces (and through
// them every object and component) while the systems they leave still exist,
// then the static-pointer singletons, then the registry singletons.
#include <gtest/gtest.h>

#include "Engine/Core/GameHooks.h"
#include "Engine/Core/Window.h"
#include "Engine/Physics/CollisionSystem.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/SingletonRegistry.h"

namespace {

class SingletonCleanup : public ::testing::Environment {
 public:
  void TearDown() override {
    ZEK::Scene* scene = ZEK::Scene::Get();
    for (ZEK::Space* space : scene->spaces) delete space;
    scene->spaces.clear();
    ZEK::CollisionSystem::Destroy();
    ZEK::Window::Destroy();
    ZEK::CallHook(ZEK::GetGameHooks().freeButtons);
    ZEK::SingletonRegistry::DestroyAll();
  }
};

const auto* const kCleanup = ::testing::AddGlobalTestEnvironment(new SingletonCleanup);

}  // namespace
