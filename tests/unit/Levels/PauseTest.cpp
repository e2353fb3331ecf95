// Pausing and resuming by named spaces.
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

// Credits stands for a space that pausing does not name. Main alone gets an object, so tests can
// see whether a space's state reaches its children.
std::string PausableLevel() {
  std::string spaces = SpaceJson("Main", ObjectJson("Player", "Main"));
  for (const char* name : {"Lights", "HUD", "MiniMap", "Pause", "RestartMenu", "Credits"})
    spaces += "," + SpaceJson(name, "");
  return LevelJson(spaces);
}

// Null counts as inactive, so a missing space fails an EXPECT_TRUE but passes an EXPECT_FALSE.
bool Active(ZEK::GameObject* object) { return object && object->enabled; }

class Pause : public Levels {
 protected:
  void SetUp() override {
    Levels::SetUp();
    editor->ChangeLevel(WriteLevel("Pausable", PausableLevel()));
    player = Space("Main")->FindObject("Player");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use player
    // without checking it.
    ASSERT_NE(player, nullptr);
  }
  ZEK::GameObject* player = nullptr;
};

TEST_F(Pause, PausingSwitchesTheGameSpacesOffAndThePauseSpaceOn) {
  // Switched off first, so that finding it active afterwards is the work of SetPaused.
  Space("Pause")->SetActive(false);
  editor->SetPaused(true);
  EXPECT_TRUE(editor->paused);
  for (const char* name : {"Main", "Lights", "HUD", "MiniMap"}) EXPECT_FALSE(Active(Space(name))) << name;
  EXPECT_TRUE(Active(Space("Pause")));
  EXPECT_TRUE(Active(Space("Credits")));  // spaces the pause does not name are left alone
  EXPECT_FALSE(Active(player));
}

TEST_F(Pause, ResumingActivatesEverySpaceButPauseAndRestartMenu) {
  Space("Credits")->SetActive(false);  // kept inactive by the level before the pause
  editor->SetPaused(true);
  editor->SetPaused(false);
  EXPECT_FALSE(editor->paused);
  // Credits comes back active although it was off before the pause: resuming does not restore
  // earlier states.
  for (const char* name : {"Main", "Lights", "HUD", "MiniMap", "Credits"}) EXPECT_TRUE(Active(Space(name))) << name;
  EXPECT_FALSE(Active(Space("Pause")));
  EXPECT_FALSE(Active(Space("RestartMenu")));
  EXPECT_TRUE(Active(player));
}

TEST_F(Pause, PausingTwiceOrResumingUnpausedChangesNothing) {
  editor->SetPaused(true);
  Space("Pause")->SetActive(false);  // a second pause would switch it back on
  editor->SetPaused(true);
  EXPECT_FALSE(Active(Space("Pause")));
  EXPECT_TRUE(editor->paused);

  editor->SetPaused(false);
  // The mirror of the check above: a second resume that did its work again would switch this space
  // off.
  Space("Pause")->SetActive(true);
  editor->SetPaused(false);
  EXPECT_TRUE(Active(Space("Pause")));
  EXPECT_FALSE(editor->paused);
}

// Uses the plain fixture, because the level must lack a Pause space. SetPaused then leaves the
// flag and the other spaces as they were.
TEST_F(Levels, ALevelWithoutPauseCannotBePaused) {
  editor->ChangeLevel(WriteLevel("NoPause", LevelJson(SpaceJson("Main", "") + "," + SpaceJson("HUD", ""))));
  editor->SetPaused(true);
  EXPECT_FALSE(editor->paused);
  EXPECT_TRUE(Active(Space("Main")));
  EXPECT_TRUE(Active(Space("HUD")));
}

TEST_F(Pause, WhilePausedDestroyedObjectsWaitForTheFirstUnpausedFrame) {
  editor->SetPaused(true);
  Space("Main")->DestroyObject(player);
  editor->Update();
  // DestroyObject just queues the player, and a paused frame leaves the queue alone, so the entry
  // is still there.
  EXPECT_EQ(Space("Main")->deletionQueue.size(), 1u);
  editor->SetPaused(false);
  editor->Update();
  EXPECT_TRUE(Space("Main")->deletionQueue.empty());
}

}  // namespace
}  // namespace LevelsTest
