// Loading levels through the level change: spaces, objects, cameras, the
// deferred request, a missing or broken file, lights and stale pointers.
#include <algorithm>

#include "Engine/Core/FRC.h"
#include "LevelsFixture.h"

namespace LevelsTest {
namespace {

using ZEK::Camera;
using ZEK::GameObject;

// Main (camera1, Crate with a child Lid), Lights (LightCam), ScreenQuad (its camera).
std::string FixtureLevel() {
  return LevelJson(SpaceJson("Main", ObjectJson("camera1", "Main", CameraJson()) + "," +
                                         ObjectJson("Crate", "Main", "", ObjectJson("Lid", "Main"))) +
                   "," + SpaceJson("Lights", ObjectJson("LightCam", "Lights", CameraJson())) + "," +
                   SpaceJson("ScreenQuad", ObjectJson("ScreenQuad Camera", "ScreenQuad", CameraJson())));
}

// Gives null for a missing space or object as well, so a failed load shows as a failed expectation
// and not as a crash.
Camera* CameraOf(ZEK::Space* space, const char* name) {
  GameObject* object = space ? space->FindObject(name) : nullptr;
  return object ? object->GetComponent<Camera>() : nullptr;
}

TEST_F(Levels, ALevelChangeBuildsSpacesObjectsAndLinksTheCameras) {
  const std::string path = WriteLevel("Fixture", FixtureLevel());
  // ChangeLevel loads at once, so the results can be checked without an update; RequestLevelChange
  // waits for one.
  editor->ChangeLevel(path);

  std::vector<std::string> names;
  for (ZEK::Space* space : ZEK::Scene::Get()->spaces) names.push_back(space->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Main", "Lights", "ScreenQuad"}));
  EXPECT_EQ(editor->levelPath, path);
  EXPECT_EQ(editor->GetCurrentLevelName(), "Fixture");
  EXPECT_TRUE(editor->playing);
  EXPECT_TRUE(editor->skipResourceList);
  EXPECT_EQ(editor->currentSpace, Space("Main"));

  // The first space's tree, breadth first; objects of other spaces are not listed.
  ASSERT_EQ(editor->objectList.size(), 3u);
  EXPECT_EQ(editor->objectList[0]->name, "camera1");
  EXPECT_EQ(editor->objectList[1]->name, "Crate");
  EXPECT_EQ(editor->objectList[2]->name, "Lid");
  EXPECT_EQ(editor->objectCount, 3);
  EXPECT_NE(Space("Main")->FindObject("Lid"), nullptr);

  Camera* game = CameraOf(Space("Main"), "camera1");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(editor->gameCamera, game);
  EXPECT_EQ(editor->firstCamera, game);
  EXPECT_EQ(editor->lightCamera, CameraOf(Space("Lights"), "LightCam"));
  EXPECT_EQ(editor->screenQuadCamera, CameraOf(Space("ScreenQuad"), "ScreenQuad Camera"));
  // The comparison with CameraOf would also hold if both sides were null, so the pointer is
  // checked on its own.
  EXPECT_NE(editor->lightCamera, nullptr);
  EXPECT_NE(game->GetTransform(), nullptr);

  // Each space's cameras are registered once with the graphics system.
  ZEK::Graphics* graphics = ZEK::Graphics::Get();
  // Comparing the whole list catches a camera that was entered twice or in the wrong space.
  EXPECT_EQ(graphics->GetCameraList(Space("Main")), ZEK::Graphics::CameraList{game});
  EXPECT_EQ(graphics->GetCameraList(Space("Lights")), ZEK::Graphics::CameraList{editor->lightCamera});
}

TEST_F(Levels, AMissingLevelLeavesOnlyMainAndTheGameRunsOn) {
  // A good level comes first, so the editor holds pointers to real cameras. The failed change must
  // null them, since their objects are gone with the old scene.
  editor->ChangeLevel(WriteLevel("Fixture", FixtureLevel()));
  editor->ChangeLevel("data/Levels/NoSuchLevel.json");

  ASSERT_EQ(ZEK::Scene::Get()->spaces.size(), 1u);
  EXPECT_EQ(ZEK::Scene::Get()->spaces.front()->name, "Main");
  EXPECT_TRUE(editor->playing);
  EXPECT_EQ(editor->gameCamera, nullptr);
  EXPECT_EQ(editor->lightCamera, nullptr);
  EXPECT_EQ(editor->screenQuadCamera, nullptr);
  EXPECT_EQ(editor->firstCamera, nullptr);
  EXPECT_TRUE(editor->objectList.empty());
  // A few frames with no camera and no objects show that the update copes with the null pointers.
  for (int frame = 0; frame < 3; ++frame) editor->Update();
  EXPECT_EQ(editor->GetCurrentLevelName(), "NoSuchLevel");
}

TEST_F(Levels, ABrokenLevelLoadsEmptyAndIsNeverOverwritten) {
  const std::string broken = "{\"Spaces\": [ {\"name\": \"Main\", ";
  // Two ways to be unreadable: text that breaks off and does not parse, and text that is valid
  // JSON but has an array where the level object belongs.
  for (const std::string& text : {broken, std::string("[1, 2, 3]")}) {
    const std::string path = WriteLevel("Broken", text);
    editor->ChangeLevel(path);
    EXPECT_EQ(ZEK::Scene::Get()->spaces.size(), 1u) << text;
    EXPECT_TRUE(editor->playing);
    // Saving the empty scene over the unreadable file would lose it.
    EXPECT_FALSE(editor->SaveLevel(path));
    // Refusing is not enough if the file was already opened for writing and emptied, so its text
    // is compared too.
    EXPECT_EQ(ReadText(path), text);
  }
}

TEST_F(Levels, TwoRequestsInOneFrameLoadOnlyTheLast) {
  const std::string first = WriteLevel("First", LevelJson(SpaceJson("Main", "") + "," + SpaceJson("OnlyFirst", "")));
  const std::string second = WriteLevel("Second", LevelJson(SpaceJson("Main", "") + "," + SpaceJson("OnlySecond", "")));
  // A request only stores the path. The second one replaces the first, so the first level is never
  // loaded on the way.
  editor->RequestLevelChange(first);
  editor->RequestLevelChange(second);
  EXPECT_EQ(editor->levelPath, "data/Levels/Forge.json");  // nothing happens before the next update

  editor->Update();
  EXPECT_FALSE(editor->changePending);
  EXPECT_EQ(editor->levelPath, second);
  EXPECT_EQ(Space("OnlyFirst"), nullptr);
  EXPECT_NE(Space("OnlySecond"), nullptr);

  // A request made in edit mode waits for play mode.
  editor->playing = false;
  editor->RequestLevelChange(first);
  editor->Update();
  EXPECT_EQ(editor->levelPath, second);
  // The request is kept, not dropped: it stays pending while edit mode lasts.
  EXPECT_TRUE(editor->changePending);
}

TEST_F(Levels, ObjectsDestroyedDuringPlayDoNotReachTheNextChange) {
  const std::string path = WriteLevel("Fixture", FixtureLevel());
  editor->ChangeLevel(path);
  ZEK::Space* main = Space("Main");
  GameObject* crate = main->FindObject("Crate");
  ASSERT_NE(crate, nullptr);
  // Three places in the editor now point to the crate, besides the object list. The next change
  // has to clear them all without reading through them.
  editor->clipboard = crate;
  editor->selection = crate;
  editor->pickedObjects = {crate};
  main->DestroyObject(crate);
  editor->Update();  // the space deletes the crate and its lid
  EXPECT_EQ(main->FindObject("Crate"), nullptr);

  // The object list still named the deleted crate; the change must not touch it (ASan).
  editor->ChangeLevel(path);
  // The list is built anew from the reloaded level, so the crate and its lid are in it again as
  // new objects.
  EXPECT_EQ(editor->objectList.size(), 3u);
  EXPECT_EQ(editor->clipboard, nullptr);
  EXPECT_EQ(editor->selection, nullptr);
  EXPECT_TRUE(editor->pickedObjects.empty());
}

TEST_F(Levels, QueuedLightsMoveIntoLightsOrStayWhenThereIsNone) {
  const std::string lamp = ObjectJson("Lamp", "Main", "{\"_type\":\"Light\",\"name\":\"Light\"}");
  editor->ChangeLevel(WriteLevel("Lit", LevelJson(SpaceJson("Main", lamp) + "," + SpaceJson("Lights", ""))));
  GameObject* moved = Space("Lights")->FindObject("Lamp");
  ASSERT_NE(moved, nullptr);
  // A move has to change the object's space, its parent and the child list it came from. If Main
  // still listed the lamp, two spaces would hold the same object.
  EXPECT_EQ(moved->space, Space("Lights"));
  EXPECT_EQ(moved->parent, Space("Lights"));
  EXPECT_TRUE(Space("Main")->children.empty());
  EXPECT_TRUE(editor->lightQueue.empty());

  editor->ChangeLevel(WriteLevel("Unlit", LevelJson(SpaceJson("Main", lamp))));
  GameObject* kept = Space("Main")->FindObject("Lamp");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->parent, Space("Main"));
  // The queue is emptied even when there is nowhere to move the light, or its pointer would
  // survive into the next level change.
  EXPECT_TRUE(editor->lightQueue.empty());
}

TEST_F(Levels, PastingNeverReadsAnObjectThatIsGone) {
  const std::string path = WriteLevel("Fixture", FixtureLevel());
  editor->ChangeLevel(path);
  ZEK::Space* main = Space("Main");
  GameObject* lid = main->FindObject("Lid");
  editor->clipboard = lid;
  // Taken out of the list before it is deleted, while the pointer is still valid; after this the
  // clipboard still names the lid.
  editor->objectList.erase(std::find(editor->objectList.begin(), editor->objectList.end(), lid));
  main->DestroyObject(lid);
  // Updates the space alone, not the editor, so the lid is deleted and the stale clipboard reaches
  // HandleShortcuts as it is.
  main->Update();

  // Ctrl+V in edit mode with a clipboard whose object was deleted.
  editor->playing = false;
  ZEK::Input* input = ZEK::Input::Get();
  // Ctrl is held (1) and V is pressed in this frame (2).
  input->keys[17] = 1;
  input->keys['V'] = 2;
  editor->HandleShortcuts();
  // The input is shared, so keys left down would trigger the shortcut again in a later test.
  input->keys[17] = input->keys['V'] = 0;
  EXPECT_EQ(editor->clipboard, nullptr);
  // Only camera1 and Crate remain: nothing was pasted.
  EXPECT_EQ(main->children.size(), 2u);
}

}  // namespace
}  // namespace LevelsTest
