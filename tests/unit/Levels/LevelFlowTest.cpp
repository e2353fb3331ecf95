// What the level flow leaves behind, by result: the end of a level change,
// the light camera's follow step, "PLAY", "Load Level" and a child tile map.
#include <algorithm>

#include "../Audio/AudioFixture.h"
#include "Engine/Editor/EditorActions.h"
#include "Engine/Editor/EditorWindowState.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Logic/Behavior.h"
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

using ZEK::Camera;
using ZEK::GameObject;

// At level start: records which space the lamp is in, and the named cameras the editor found.
class StartProbe : public ZEK::Behavior {
  ZEK_TYPE(StartProbe, Behavior)
 public:
  void OnLevelStart() override {
    ++starts;
    const GameObject* lamp = nullptr;
    for (ZEK::Space* space : ZEK::Scene::Get()->spaces)
      if (!lamp) lamp = space->FindObject("Lamp");
    // Gives "none" when no space holds a Lamp or the lamp has no space, so a failed lookup differs
    // from a real space name.
    lampSpace = lamp && lamp->space ? lamp->space->name : "none";
    sawLightCamera = ZEK::GameEditor::Get()->lightCamera != nullptr;
  }
  // The factory builds the probe from the level file, so tests hold no pointer to it. Static
  // results can be read without one, but they carry over between tests and have to be reset in
  // SetUp.
  static inline int starts = 0;
  static inline std::string lampSpace;
  static inline bool sawLightCamera = false;
};

// A camera object at (x, y) turned by rotation, with an 800 by 600 view.
std::string CameraAt(const std::string& name, const std::string& space, float x, float y, float rotation) {
  // std::to_string writes six decimals, so 0.5 becomes 0.500000, which is still a valid JSON
  // number.
  const std::string at = "\"LocalPosX\":" + std::to_string(x) + ",\"LocalPosY\":" + std::to_string(y) +
                         ",\"LocalRotation\":" + std::to_string(rotation);
  return "{\"name\":\"" + name + "\",\"Parent Space\":\"" + space +
         "\",\"components\":[{\"_type\":\"TransformComp\",\"Name\":\"Transform\"," + at +
         "},{\"_type\":\"Camera\",\"Name\":\"Camera\",\"viewrectX\":800,\"viewrectY\":600}]}";
}

// The lamp begins in Main and LightCam sits unturned at the origin, while camera1 is at (120, -40)
// turned by 0.5. Both the lamp's move to Lights and the camera follow therefore make a visible
// difference. LoadLevelLeavesTheLevelReadyForEditing also relies on the order camera1, Lamp,
// Probe.
std::string LitLevel() {
  const std::string lamp = ObjectJson("Lamp", "Main", "{\"_type\":\"Light\",\"name\":\"Light\"}");
  const std::string probe = ObjectJson("Probe", "Main", "{\"_type\":\"StartProbe\",\"name\":\"StartProbe\"}");
  return LevelJson(SpaceJson("Main", CameraAt("camera1", "Main", 120, -40, 0.5f) + "," + lamp + "," + probe) + "," +
                   SpaceJson("Lights", CameraAt("LightCam", "Lights", 0, 0, 0)));
}

class LevelFlow : public Levels {
 protected:
  void SetUp() override {
    Levels::SetUp();
    // Has to happen before a level that names StartProbe is loaded, since the factory finds
    // creators by that name.
    ZEK::Factory::Get()->Register("StartProbe", new ZEK::TCreator<StartProbe>());
    StartProbe::starts = 0;
    StartProbe::lampSpace.clear();
    StartProbe::sawLightCamera = false;
  }

  // ASSERT leaves just this helper, not the calling test, but it still protects the reads below
  // from a null pointer. Position is compared in world space and rotation in local space.
  static void ExpectLightCameraFollows(const Camera* light, const Camera* game) {
    ASSERT_NE(light, nullptr);
    ASSERT_NE(game, nullptr);
    const ZEK::TransformComp* from = game->GetTransform();
    const ZEK::TransformComp* to = light->GetTransform();
    ASSERT_NE(from, nullptr);
    ASSERT_NE(to, nullptr);
    EXPECT_FLOAT_EQ(to->world.position.x, from->world.position.x);
    EXPECT_FLOAT_EQ(to->world.position.y, from->world.position.y);
    EXPECT_FLOAT_EQ(to->local.rotation, from->local.rotation);
    EXPECT_EQ(light->viewrectX, game->viewrectX);
    EXPECT_EQ(light->viewrectY, game->viewrectY);
    EXPECT_EQ(light->ViewportLeft, game->ViewportLeft);
    EXPECT_EQ(light->ViewportRight, game->ViewportRight);
    EXPECT_EQ(light->ViewportBottom, game->ViewportBottom);
    EXPECT_EQ(light->ViewportTop, game->ViewportTop);
  }
};

// Adds the audio set-up as a member, not as a second base class, so its SetUp and TearDown must be
// called by hand. They are nested inside those of LevelFlow: audio comes up last and goes down
// first.
class LevelFlowWithSound : public LevelFlow {
 protected:
  void SetUp() override {
    LevelFlow::SetUp();
    audio.SetUp();
  }
  void TearDown() override {
    audio.TearDown();
    LevelFlow::TearDown();
  }
  struct Audio : AudioTest::AudioFixture {
    // testing::Test leaves TestBody pure virtual, so the member could not be created without this
    // empty body. Nothing calls it.
    void TestBody() override {}
  } audio;
};

TEST_F(LevelFlowWithSound, TheEndOfALevelChangeStopsVoicesReloadsTheTableAndMovesLightsBeforeLevelStart) {
  ZEK::AudioManager& sound = audio.Manager();
  ZEK::AudioVoice* voice = sound.Play(audio.ConstantSound(44100), 0, 0, 0, 0);
  ASSERT_NE(voice, nullptr);
  ZEK::CollisionSystem* collisions = ZEK::CollisionSystem::Get();
  // Set to a value other than the one in the file, so that finding kPolicyIgnore after the level
  // change proves the table was read again.
  collisions->SetPolicy("Attack", "Player", ZEK::kPolicyResolve);  // the file says 0

  editor->ChangeLevel(WriteLevel("Lit", LitLevel()));
  EXPECT_TRUE(sound.usedVoices.empty());
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(collisions->GetPolicy("Attack", "Player"), ZEK::kPolicyIgnore);
  EXPECT_EQ(StartProbe::starts, 1);
  // The level file puts the lamp in Main, and the probe noted the space inside OnLevelStart.
  // Reading "Lights" here shows that the move came before the level start, not merely before
  // ChangeLevel returned.
  EXPECT_EQ(StartProbe::lampSpace, "Lights");
  EXPECT_TRUE(StartProbe::sawLightCamera);
  EXPECT_EQ(editor->gameCamera, Space("Main")->FindObject("camera1")->GetComponent<Camera>());
  EXPECT_EQ(editor->lightCamera, Space("Lights")->FindObject("LightCam")->GetComponent<Camera>());
  ExpectLightCameraFollows(editor->lightCamera, editor->gameCamera);
}

TEST_F(LevelFlow, EveryPlayFrameTheLightCameraFollowsTheGameCamera) {
  editor->ChangeLevel(WriteLevel("Lit", LitLevel()));
  Camera* game = editor->gameCamera;
  ASSERT_NE(game, nullptr);
  // The level change has already lined the two cameras up. Position, rotation, view size and
  // viewport are therefore all changed here, so that a frame which skips one of them fails.
  game->SetPosition({-300.0f, 75.0f, 0.0f});
  game->GetTransform()->local.rotation = 1.25f;
  game->viewrectX = 1000.0f;
  game->viewrectY = 500.0f;
  game->SetViewport(10.0f, 20.0f, 650.0f, 380.0f);  // left, bottom, right, top
  // One frame is enough; the fixture has already set playing to true.
  editor->Update();
  ExpectLightCameraFollows(editor->lightCamera, game);
}

TEST_F(LevelFlow, PlaySavesTheLevelMovesLightsRegistersCamerasAndStartsTheLevel) {
  const std::string path = WriteLevel("Edited", LitLevel());
  // Sets up an editing session: with playing off, Initialize loads the level from levelPath
  // without starting it.
  editor->playing = false;
  editor->levelPath = path;
  editor->Initialize();
  // Shows that loading did not start the level, so the single start counted below belongs to PLAY.
  ASSERT_EQ(StartProbe::starts, 0);
  // Rock is not in the level file, so finding its name there afterwards proves that PLAY saved the
  // scene.
  GameObject* rock = editor->CreateEmptyObject();
  rock->SetName("Rock");
  ZEK::Graphics::Get()->ClearRenderLists();  // cameras join again on PLAY

  ZEK::StartPlay(*editor);
  EXPECT_TRUE(editor->playing);
  EXPECT_NE(ReadText(path).find("\"Rock\""), std::string::npos);
  EXPECT_EQ(StartProbe::starts, 1);
  EXPECT_EQ(StartProbe::lampSpace, "Lights");
  EXPECT_TRUE(editor->lightQueue.empty());
  for (const char* space : {"Main", "Lights"}) {
    const auto& cameras = ZEK::Graphics::Get()->GetCameraList(Space(space));
    // Exactly one camera per space: zero would mean it was not registered again, two that it was
    // registered twice.
    EXPECT_EQ(cameras.size(), 1u) << space;
  }
  for (GameObject* object : Space("Main")->children) EXPECT_TRUE(object->enabled) << object->name;
}

TEST_F(LevelFlow, LoadLevelLeavesTheLevelReadyForEditing) {
  // This level change goes through the normal start and accounts for the one start expected below.
  editor->ChangeLevel(WriteLevel("Lit", LitLevel()));
  editor->playing = false;
  const std::string path = WriteLevel("Other", LitLevel());
  ZEK::LoadLevelForEditing(*editor, path);
  EXPECT_FALSE(editor->playing);
  EXPECT_EQ(editor->levelPath, path);
  EXPECT_EQ(editor->currentSpace, Space("Main"));
  EXPECT_EQ(editor->selection, nullptr);
  EXPECT_EQ(StartProbe::starts, 1);  // only the change's; "Load Level" starts nothing
  std::vector<std::string> names;
  // Both levels come from LitLevel and share their object names. Comparing the pointers with a
  // lookup in the current Main shows that the list holds the new level's objects and not stale
  // ones. They stay disabled while editing.
  for (GameObject* object : editor->objectList) {
    names.push_back(object->name);
    EXPECT_FALSE(object->enabled) << object->name;
    EXPECT_EQ(Space("Main")->FindObject(object->name.c_str()), object);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"camera1", "Lamp", "Probe"}));  // lights are not moved
  EXPECT_EQ(editor->firstCamera, editor->gameCamera);
  EXPECT_NE(editor->lightCamera, nullptr);
}

TEST_F(LevelFlow, AChildTileMapIsPlacedAtTheSelection) {
  editor->ChangeLevel(WriteLevel("Lit", LitLevel()));
  GameObject* parent = Space("Main")->FindObject("Lamp");
  // Moved away from the origin, so that a map placed at a default position would not pass.
  parent->GetComponent<ZEK::TransformComp>()->SetPosition({300.0f, -200.0f, 4.0f});
  editor->selection = parent;
  // The request for a child is passed through this window flag. CreateTileMapObject must clear it,
  // as the last check confirms.
  ZEK::WindowState().childTileMapPending = true;
  ASSERT_TRUE(ZEK::CreateTileMapObject(*editor));
  ASSERT_EQ(parent->children.size(), 1u);
  GameObject* map = parent->children.front();
  EXPECT_EQ(map->name, "TileMap");
  const ZEK::TransformComp* placed = map->GetComponent<ZEK::TransformComp>();
  // World position is compared because the map is a child of the lamp: it must land where the lamp
  // is.
  EXPECT_FLOAT_EQ(placed->world.position.x, 300.0f);
  EXPECT_FLOAT_EQ(placed->world.position.y, -200.0f);
  EXPECT_FALSE(ZEK::WindowState().childTileMapPending);
}

}  // namespace
}  // namespace LevelsTest
