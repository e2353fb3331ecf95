// The game's tests run with the game installed, as the program entries install
// it, and leave no object behind at exit: the editor, then the scene's spaces.
#include <gtest/gtest.h>

#include "Engine/Core/GameHooks.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Scene/Scene.h"
#include "Game/InstallGame.h"

namespace {

class GameEnvironment : public testing::Environment {
 public:
  void SetUp() override { ZEK::InstallGame(); }
  void TearDown() override {
    ZEK::GameEditor::Destroy();
    ZEK::Scene* scene = ZEK::Scene::Get();
    for (ZEK::Space* space : scene->spaces) delete space;
    scene->spaces.clear();
  }
};

[[maybe_unused]] testing::Environment* const kGame = testing::AddGlobalTestEnvironment(new GameEnvironment);

}  // namespace
