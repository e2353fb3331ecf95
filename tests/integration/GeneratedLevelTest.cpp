// The level "Gen2" on a real window: generated, then the level's player walks
// through an open door of the start room, the HUD wipe covers the screen, and
// the player stands in the next room with the camera on it.
#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Archetypes/ArchetypeManager.h"
#include "Engine/Core/Window.h"
#include "Engine/Editor/GameEditor.h"
#include "Engine/Factory/Factory.h"
#include "Engine/Graphics/GL.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Graphics/Importers/GraphicsImporters.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/Doors.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomTransitions.h"
#include "Game/InstallGame.h"
#include "Game/Player/PlayerController.h"
#include "GameFixture.h"
#include "Platform/GLWindow.h"
#include "Platform/SdlInit.h"

namespace GameTest {
namespace {

constexpr int kWidth = 1280, kHeight = 720;

class GeneratedLevel : public GameFixture {
 protected:
  static void SetUpTestSuite() {
    static const bool ready = [] {
      if (!ZEK::StartSDL() || !ZEK::CreateGLWindow("generated level test", 0, 0, kWidth, kHeight)) return false;
      ZEK::Window* window = ZEK::Window::Get();
      window->clientWidth = kWidth;
      window->clientHeight = kHeight;
      return ZEK::Graphics::Get()->Initialize();
    }();
    windowReady = ready;
    ZEK::InstallGame();
  }

  void SetUp() override {
    ASSERT_TRUE(windowReady) << "no GL 3.3 context (run under Xvfb)";
    GameFixture::SetUp();
    ZEK::RegisterAssetImporters();
    ZEK::RegisterCreators();
    ZEK::ArchetypeManager::Get()->LoadArchetypeList();
    ZEK::GameEditor::Get()->ChangeLevel("data/Levels/Gen2.json");
  }

  // What the player's current-room refresh does: the room under the player shown and
  // active, every other room hidden and inactive.
  static void EnterRoomUnder(const ZEK::TransformComp& player) {
    for (ZEK::GameObject* room : LiveGeneratedRooms()) {
      const auto* place = room->GetComponent<ZEK::TransformComp>();
      const bool inside = std::abs(place->world.position.x - player.world.position.x) < place->world.scale.x / 2 &&
                          std::abs(place->world.position.y - player.world.position.y) < place->world.scale.y / 2;
      room->SetActive(inside);
      room->SetVisible(inside);
    }
  }

  static void Draw() {
    ZEK::GameEditor::Get()->Render();
    glFinish();
  }

  static std::array<int, 3> Pixel(int x, int y) {
    std::uint8_t p[4] = {};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2]};
  }

  // Kept for a look when ZEK_SHOTS names a folder.
  static void Shot(const char* name) {
    const char* folder = std::getenv("ZEK_SHOTS");
    if (!folder) return;
    std::vector<std::uint8_t> pixels(kWidth * kHeight * 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    stbi_flip_vertically_on_write(1);
    stbi_write_png((std::string(folder) + "/" + name + ".png").c_str(), kWidth, kHeight, 4, pixels.data(), kWidth * 4);
  }

  static inline bool windowReady = false;
};

bool IsWipe(const std::array<int, 3>& rgb) { return rgb[0] < 45 && rgb[1] < 35 && rgb[2] < 25 && rgb[0] > rgb[2]; }

TEST_F(GeneratedLevel, WalkingThroughADoorWipesIntoTheNextRoom) {
  // The level's own player: the doors and the wipe move the object "Player" of the level.
  ZEK::GameObject* playerObject = ZEK::Scene::Get()->FirstSpace()->FindObject("Player");
  ASSERT_NE(playerObject, nullptr) << "Gen2 has no \"Player\"";
  PlayerController* player = playerObject->GetComponent<PlayerController>();
  ASSERT_NE(player, nullptr);
  ZEK::TransformComp* body = playerObject->GetComponent<ZEK::TransformComp>();
  auto* rigid = playerObject->GetComponent<ZEK::RigidBody>();
  ASSERT_TRUE(body && rigid);
  body->SetPosition({0, -50, 1});
  for (int frame = 0; frame < 60 * 60 && generationPending; ++frame) RunFrames();
  ASSERT_FALSE(generationPending) << "generation did not end";

  ZEK::GameObject* start = ZEK::Scene::Get()->FirstSpace()->FindObject("StartRoom");
  ASSERT_NE(start, nullptr);
  auto* rooms = start->GetComponent<Generator::DefaultRooms>();
  ZEK::GameObject* rightDoor = rooms->FindDoor('R');
  ASSERT_NE(rightDoor, nullptr);
  auto* door = rightDoor->GetComponent<Generator::Doors>();
  ASSERT_TRUE(door->linkedDoor.IsAlive()) << "the start room's right door leads nowhere";
  const ZEK::GameObject* nextRoom = door->linkedDoor.Get()->parent;

  EnterRoomUnder(*body);
  RunFrames(90);  // the cleared room opens its doors: a second of scrolling
  ASSERT_FALSE(door->closed);
  Draw();
  Shot("gen2-start");

  auto* wipe = ZEK::Scene::Get()->FindSpace("HUD")->FindObject("New Cam")->GetComponent<RoomTransitions>();
  body->SetPosition({1500, -50, 1});
  bool sawWipe = false;
  for (int frame = 0; frame < 120 && !(sawWipe && wipe->mode == RoomTransitions::kNoWipe); ++frame) {
    rigid->velocity = {wipe->mode == RoomTransitions::kNoWipe && !sawWipe ? 600.0f : 0.0f, 0.0f};
    RunFrames();
    Draw();
    if (wipe->mode == RoomTransitions::kLeftToRight && IsWipe(Pixel(kWidth / 2, kHeight / 2))) {
      if (!sawWipe) Shot("gen2-wipe");
      sawWipe = true;
    }
  }
  ASSERT_TRUE(sawWipe) << "no wipe covered the screen";
  RunFrames(2);
  EnterRoomUnder(*body);
  Draw();
  Shot("gen2-next");

  const auto* next = nextRoom->GetComponent<ZEK::TransformComp>();
  EXPECT_NEAR(body->world.position.x, next->world.position.x - 2000 + 270, 40) << "not beside the next room's door";
  EXPECT_LT(std::abs(body->world.position.y - next->world.position.y), 900.0f);
  EXPECT_FALSE(IsWipe(Pixel(kWidth / 2, kHeight / 2))) << "the wipe stayed";
  // Enemies and the mortar between the tiles may lie under a probe: the brightest of a few is floor.
  int brightest = 0;
  for (int x : {kWidth * 3 / 4 - 37, kWidth * 3 / 4 + 23})
    for (int y : {kHeight / 4, kHeight / 2, kHeight * 3 / 4}) {
      const std::array<int, 3> floor = Pixel(x, y);
      brightest = std::max(brightest, floor[0] + floor[1] + floor[2]);
    }
  EXPECT_GT(brightest, 120) << "the next room is not drawn";
}

}  // namespace
}  // namespace GameTest
