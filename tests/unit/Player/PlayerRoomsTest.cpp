// The room the player stands in, and the end of a level: the fade, the run's
// save and the next level of every row of the level flow.
#include "Engine/Editor/GameEditor.h"
#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Scene/Scene.h"
#include "Game/Generator/DefaultRooms.h"
#include "Game/Generator/GeneratedRooms.h"
#include "Game/Generator/RoomFlow.h"
#include "Game/Player/Progression.h"
#include "PlayerTestSupport.h"

namespace GameTest {
namespace {

// SetUp builds the HUD but leaves StartPlayer to each test, because the level start already looks
// for the current room and so needs the rooms, the level and the save in place first.
class PlayerRooms : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    MakeHud();
  }

  // A room of the generated-room list at (x, 0), 4000 x 2000, with its minimap tile at (x / 40, 3).
  ZEK::GameObject* Room(const char* name, float x, bool tile = true) {
    // The room is centred on x, so it covers x - 2000 to x + 2000. The order of calls is the order
    // in GeneratedRooms, and it matters: where two rooms overlap the player, the later one wins.
    ZEK::GameObject* room = MakeObject(name, {x, 0, 0}, {4000, 2000});
    Add<ZEK::Renderable>(room);
    auto* rooms = Add<Generator::DefaultRooms>(room);
    if (tile)
      rooms->miniMapTile =
          ZEK::ObjectHandle(MakeObject(std::string("Mini") + name, {x / 40, 3, 1}, {64, 64}, AddSpace("MiniMap")));
    GeneratedRooms.push_back(ZEK::ObjectHandle(room));
    return room;
  }
  static bool Visible(const ZEK::GameObject* room) { return room->GetComponent<ZEK::Renderable>()->Visible; }
  void StandAt(float x) {
    // No frame runs here: UpdateCurrentRoom is called at once for the new position, so a test sees
    // its effect alone.
    player->transform->SetPosition({x, 0, 1});
    player->UpdateCurrentRoom();
  }
};

TEST_F(PlayerRooms, TheCurrentRoomIsTheLastOneTheBoxesOverlapWithItsEdgesIncluded) {
  MakeGeneratedRoomsReady();
  ZEK::GameObject* left = Room("Left", 0);
  ZEK::GameObject* right = Room("Right", 4000);
  StartPlayer({.scale = {100, 150}, .skeleton = ""});
  EXPECT_EQ(player->CurrentRoom(), left) << "the level start finds it";
  struct Case {
    float x;
    ZEK::GameObject* current;
    bool leftOn, rightOn;
  };
  // The player is 100 wide, so it reaches 50 to each side. At 2000 it spans 1950 to 2050 and
  // touches both rooms, and the later one becomes current. At -2050 its right side lies exactly on
  // Left's edge at -2000 and still counts; at -2050.5 it falls short, both rooms go off and Left
  // stays current. At 6050 its left side lies on Right's edge at 6000.
  for (const Case& c : {Case{2000, right, true, true}, Case{-2050, left, true, false},
                        Case{-2050.5f, left, false, false}, Case{6050, right, false, true}}) {
    StandAt(c.x);
    EXPECT_EQ(player->CurrentRoom(), c.current) << c.x;
    EXPECT_EQ(left->enabled, c.leftOn) << c.x;
    EXPECT_EQ(Visible(left), c.leftOn) << c.x;
    EXPECT_EQ(right->enabled, c.rightOn) << c.x;
    EXPECT_EQ(Visible(right), c.rightOn) << c.x;
  }
}

TEST_F(PlayerRooms, EnteringARoomMovesTheMinimapMarkerAndCameraToItsTileAndRemakesTheShadow) {
  ZEK::Space* map = AddSpace("MiniMap");
  ZEK::GameObject* marker = MakeObject("MiniPlayer", {}, {24, 24}, map);
  ZEK::GameObject* mapCamera = MakeObject("camera1", {0, 0, 20}, {1, 1}, map);
  Add<ZEK::Camera>(mapCamera);
  MakeGeneratedRoomsReady();
  Room("Left", 0);
  Room("Right", 4000);
  StartPlayer();
  const ZEK::GameObject* firstShadow = player->shadow.Get();
  // Right's tile is at (4000 / 40, 3) = (100, 3). The marker takes that x and y but ends at a z of
  // 11, not the tile's 1, and the camera takes the x while its z stays 20.
  StandAt(4000);
  const ZEK::TransformRecord& at = marker->GetComponent<ZEK::TransformComp>()->local;
  EXPECT_EQ(at.translation.x, 100.0f);
  EXPECT_EQ(at.translation.y, 3.0f);
  EXPECT_EQ(at.translation.z, 11.0f);
  const ZEK::TransformRecord& view = mapCamera->GetComponent<ZEK::TransformComp>()->world;
  EXPECT_EQ(view.translation.x, 100.0f);
  EXPECT_EQ(view.translation.z, 20.0f);
  EXPECT_NE(player->shadow.Get(), nullptr);
  EXPECT_NE(player->shadow.Get(), firstShadow);
  // InPlay skips objects waiting to be destroyed, so the old shadow does not count.
  EXPECT_EQ(InPlay("Shadow").size(), 1u);
}

TEST_F(PlayerRooms, WhilePausedTheCurrentRoomKeepsItsStateAndTheOthersGoOff) {
  MakeGeneratedRoomsReady();
  ZEK::GameObject* left = Room("Left", 0);
  ZEK::GameObject* right = Room("Right", 4000);
  StartPlayer();
  // Both rooms are set to the opposite of what standing at 0 would give, so the checks can tell a
  // room left alone from one that was switched.
  left->SetActive(false);
  right->SetActive(true);
  ZEK::GameEditor::Get()->paused = true;
  StandAt(0);
  EXPECT_FALSE(left->enabled) << "left as it was";
  EXPECT_TRUE(Visible(left));
  EXPECT_FALSE(right->enabled);
  EXPECT_FALSE(Visible(right));
}

TEST_F(PlayerRooms, OutsideEveryRoomAllGoOffAndTheCurrentRoomStays) {
  MakeGeneratedRoomsReady();
  ZEK::GameObject* left = Room("Left", 0);
  StartPlayer();
  StandAt(9000);
  EXPECT_EQ(player->CurrentRoom(), left);
  EXPECT_FALSE(left->enabled);
  GeneratedRooms.clear();
  StandAt(0);
  EXPECT_EQ(player->CurrentRoom(), left) << "an empty list changes nothing";
}

TEST_F(PlayerRooms, ARoomWithoutAMinimapTileIsReportedOnce) {
  AddSpace("MiniMap");
  MakeGeneratedRoomsReady();
  ZEK::GameObject* room = Room("Bare", 0, false);
  StartPlayer();
  const std::vector<std::string> lines = LinesLoggedBy([&] {
    StandAt(10);
    StandAt(20);
  });
  EXPECT_EQ(player->CurrentRoom(), room);
  EXPECT_TRUE(lines.empty()) << "the level start reported it already";
  // The first level start ran outside the log capture, so the scene is built again to count its
  // lines. The list is emptied because it still held the handle to the old room.
  ZEK::Scene::Get()->Reset();
  MakeGeneratedRoomsReady();
  GeneratedRooms.clear();
  AddSpace("MiniMap");
  Room("Bare", 0, false);
  EXPECT_EQ(LinesLoggedBy([&] { StartPlayer(); }).size(), 1u);
}

// --- Level end ----------------------------------------------------------------------------

struct LevelEndCase {
  const char* level;
  int health;
  int gameLevel;  // of the run, and of the room flow's counter
  const char* next;
  int savedLevel;  // "Game Level" in the file afterwards
};

class PlayerLevelEnd : public PlayerRooms, public testing::WithParamInterface<LevelEndCase> {};

TEST_P(PlayerLevelEnd, FadesForHalfASecondSavesAndAsksForTheNextLevel) {
  const LevelEndCase& c = GetParam();
  SetLevel(c.level);
  Progress run;
  run.gameLevel = c.gameLevel;
  // The file starts at the run's level, so an advance can be told from a level merely kept: Gen2
  // goes from 1 to 2, FirstRoom stays at 1.
  SaveProgress(run);
  auto* overlay = Add<ZEK::Renderable>(MakeObject("Loading Screen", {}, {1920, 1080}, AddSpace("Loading Screen")));
  overlay->Visible = false;  // as the level's fade-in leaves it
  auto* flow = Add<Generator::RoomFlow>(MakeObject("RoomFlow"));
  flow->levelCounter = c.gameLevel;
  MakeGeneratedRoomsReady();
  Room("Room", 0);
  StartPlayer();
  player->health = c.health;
  player->levelEnding = true;
  ZEK::GameEditor* editor = ZEK::GameEditor::Get();
  int frames = 0;
  // Update is called directly, so only the player advances. At 1/60 s a step the fade grows by
  // 1/30 and is full after 30 steps; the limit of 40 ends the loop if no change is ever asked for,
  // and the frame check then fails.
  while (!editor->changePending && frames < 40) {
    player->Update();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1) << "fade += 2 dt until 1";
  EXPECT_EQ(editor->pendingLevelPath, c.next);
  EXPECT_EQ(overlay->tint[0], 0.0f);
  EXPECT_GE(overlay->tint[3], 0.99f);
  EXPECT_TRUE(overlay->Visible) << "the fade to black shows";
  EXPECT_EQ(LoadGameLevel(), c.savedLevel);
  const std::string level = c.level;
  const bool cleared = level == "Gen2" || level == "Gen3" || level == "FirstRoom";
  EXPECT_EQ(GeneratedRoomsReady(), !cleared);
}

// Health picks the menu: Boss leads to WinMenu with 10 and DeathMenu with 0. The level picks
// between Forge's exits, Boss at 3 and Gen3 at 2. Gen3 with 0 health goes to DeathMenu and still
// saves 3.
INSTANTIATE_TEST_SUITE_P(EveryRow, PlayerLevelEnd,
                         testing::Values(LevelEndCase{"Gen2", 30, 1, "data/Levels/Forge.json", 2},
                                         LevelEndCase{"Gen3", 0, 2, "data/Levels/DeathMenu.json", 3},
                                         LevelEndCase{"FirstRoom", 50, 1, "data/Levels/FirstForge.json", 1},
                                         LevelEndCase{"Boss", 10, 3, "data/Levels/WinMenu.json", 3},
                                         LevelEndCase{"Boss", 0, 3, "data/Levels/DeathMenu.json", 3},
                                         LevelEndCase{"Forge", 50, 3, "data/Levels/Boss.json", 3},
                                         LevelEndCase{"Forge", 50, 2, "data/Levels/Gen3.json", 2},
                                         LevelEndCase{"FirstForge", 50, 1, "data/Levels/Gen2.json", 1}),
                         [](const testing::TestParamInfo<LevelEndCase>& info) {
                           // The names have to be unique, for example BossAlive3 and BossDead3, or
                           // ForgeAlive3 and ForgeAlive2.
                           return std::string(info.param.level) + (info.param.health > 0 ? "Alive" : "Dead") +
                                  std::to_string(info.param.gameLevel);
                         });

TEST_F(PlayerRooms, ALevelEndWithoutARoomFlowOrALoadingScreenStillChoosesTheNextLevel) {
  SetLevel("Gen2");
  StartPlayer();
  player->levelEnding = true;
  const std::vector<std::string> lines = LinesLoggedBy([&] {
    for (int i = 0; i < 31; ++i) player->Update();
  });
  EXPECT_EQ(ZEK::GameEditor::Get()->pendingLevelPath, "data/Levels/Forge.json");
  EXPECT_EQ(LoadGameLevel(), 1) << "nothing saved";
  EXPECT_EQ(lines.size(), 1u) << "the missing loading screen, once";
}

TEST_F(PlayerRooms, DyingEndsTheLevelWhileTheStatesKeepRunning) {
  SetLevel("Gen2");
  AddSpace("Loading Screen");
  StartPlayer();
  player->ChangeHealth(-100);
  player->hurt = true;
  // Two frames are enough for the hurt state to begin; the fade has then grown but is far from 1,
  // so both run side by side.
  RunFrames(2);
  EXPECT_EQ(player->stateMachine.CurrentId(), PlayerController::kHurt);
  EXPECT_GT(player->fade, 0.0f);
}

}  // namespace
}  // namespace GameTest
