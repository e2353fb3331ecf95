// The boss's arena as the boss level's spawner makes it, with the level's own
// resource list, drawn on a real context and read back: the basalt floor in
// the boss look fills the view, and the minotaur stands at the arena's centre.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Factory/Factory.h"
#include "Engine/SpineComponents/SkeletonAnimComp.h"
#include "Engine/SpineComponents/SpineAsset.h"
#include "Game/InstallGame.h"
#include "GraphicsScene.h"

namespace ZEKTest {
namespace {

constexpr float kArenaX = 4000.0f, kViewY = 150.0f;

class BossArenaDraw : public GraphicsSceneTest {
 protected:
  void SetUp() override {
    GraphicsSceneTest::SetUp();
    ZEK::InstallGame();
    ZEK::RegisterCreators();
    ASSERT_TRUE(ZEK::ResourceManager::Get()->LoadLevelResources("Boss"));
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
  }
  void TearDown() override {
    GraphicsSceneTest::TearDown();
    ZEK::ReleaseSpineAssets();
  }

  static void Draw(ZEK::Space* space) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    ZEK::Graphics::Get()->RenderSpace(space);
  }

  // The window pixel of a world point, the 1920 x 1080 view shown at two thirds.
  static std::array<int, 4> At(float worldX, float worldY) {
    const float scale = static_cast<float>(kWidth) / 1920.0f;
    return ReadPixel(static_cast<int>(kWidth / 2 + (worldX - kArenaX) * scale),
                     static_cast<int>(kHeight / 2 + (worldY - kViewY) * scale));
  }
};

TEST_F(BossArenaDraw, TheFloorFillsTheViewAndTheBossStandsAtTheCentre) {
  ZEK::Space* main = ZEK::Scene::Get()->spaces.front();
  ZEK::GameObject* room = ZEK::ArchetypeManager::Get()->InstantiateAt(main, {kArenaX, 0.0f, 0.0f}, "BossRoom");
  ASSERT_NE(room, nullptr);
  main->UpdateTransforms();
  ZEK::GameObject* boss = nullptr;
  for (ZEK::GameObject* child : room->children)
    if (child->name == "Boss") boss = child;
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->GetComponent<ZEK::SkeletonAnimComp>()->skeleton, nullptr) << "the minotaur loads";
  ZEK::Camera* camera = AddCamera(main, "camera1", kArenaX, kViewY);
  camera->viewrectX = 1920.0f;
  camera->viewrectY = 1080.0f;
  camera->UpdateMatrices();

  Draw(main);
  // Basalt, dark and nearly grey, wherever the view shows only floor.
  for (float x : {-800.0f, 800.0f}) {
    const std::array<int, 4> floor = At(kArenaX + x, -300.0f);
    EXPECT_GT(floor[0] + floor[1] + floor[2], 30) << "floor drawn at " << x;
    EXPECT_LT(floor[0] + floor[1] + floor[2], 400) << "dark at " << x;
  }
  // The boss's figure covers much of its box; hidden, the floor shows there instead.
  std::vector<std::array<int, 4>> shown;
  for (float y = 0.0f; y <= 360.0f; y += 20.0f)
    for (float x = -140.0f; x <= 140.0f; x += 20.0f) shown.push_back(At(kArenaX + x, y));
  boss->SetVisible(false);
  Draw(main);
  int changed = 0, i = 0;
  for (float y = 0.0f; y <= 360.0f; y += 20.0f)
    for (float x = -140.0f; x <= 140.0f; x += 20.0f) {
      const std::array<int, 4> floor = At(kArenaX + x, y), figure = shown[i++];
      if (std::abs(floor[0] - figure[0]) + std::abs(floor[1] - figure[1]) + std::abs(floor[2] - figure[2]) > 30)
        ++changed;
    }
  EXPECT_GT(changed, static_cast<int>(shown.size()) / 3) << "the minotaur stands at the arena's centre";
  EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
}

}  // namespace
}  // namespace ZEKTest
