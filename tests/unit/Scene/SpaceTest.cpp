// Spaces: the name index, the deletion queue, the transform refresh; the scene and level files.
#include <gtest/gtest.h>

#include "Engine/Json.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/TransformComp.h"
#include "Platform/Files.h"
#include "Probes.h"

using namespace ZEK;
using SceneTest::Log;
using SceneTest::Probe;

namespace {

struct Spaces : testing::Test {
  void SetUp() override {
    SceneTest::RegisterProbes();
    scene = Scene::Get();
    scene->Reset();
    main = scene->FindSpace("Main");
    // Cleared last: Reset deletes what the scene still held, and a Probe logs its own deletion.
    Log().clear();
  }
  void TearDown() override { SceneTest::ClearScene(); }

  // A top-level object of space, registered by name.
  GameObject* Add(Space* space, const char* name, GameObject* under = nullptr) {
    auto* o = Factory::Get()->Create<GameObject>();
    // RegisterObject files an object under the name it has at that moment, so the name must be set
    // first.
    o->SetName(name);
    o->space = space;
    (under ? under : static_cast<GameObject*>(space))->AddChild(o);
    space->RegisterObject(o);
    return o;
  }

  Scene* scene = nullptr;
  Space* main = nullptr;
};

std::vector<std::string> SpaceNames(Scene* scene) {
  std::vector<std::string> names;
  for (Space* s : scene->GetSpaces()) names.push_back(s->name);
  return names;
}

}  // namespace

TEST_F(Spaces, DestroyedObjectsStayFindableUntilTheNextUpdate) {
  GameObject* door = Add(main, "Door");
  Probe* probe = door->AddComponent<Probe>();
  probe->SetName("p");
  main->DestroyObject(door);
  // Destroying twice must leave one queue entry, since Update deletes what the queue holds.
  main->DestroyObject(door);
  EXPECT_EQ(main->deletionQueue.size(), 1u);
  EXPECT_EQ(main->FindObject("Door"), door);
  EXPECT_TRUE(door->pendingDestruction);
  EXPECT_FALSE(door->enabled);
  EXPECT_FALSE(probe->enabled);
  EXPECT_EQ(door->parent, nullptr);
  EXPECT_TRUE(main->children.empty());
  // Shutdown runs at once, while the object still exists; the delete entry is written by the
  // destructor, which runs only in Update.
  EXPECT_EQ(Log(), std::vector<std::string>{"p:shutdown"});
  main->Update();
  EXPECT_EQ(main->FindObject("Door"), nullptr);
  EXPECT_TRUE(main->deletionQueue.empty());
  EXPECT_EQ(Log().back(), "p:delete");
}

TEST_F(Spaces, DeletionForgetsEntriesInEverySpaceAndUnderStaleNames) {
  Space* hud = scene->AddSpace("HUD");
  GameObject* icon = Add(hud, "Icon");
  GameObject* badge = Add(hud, "Badge", icon);
  GameObject* other = Add(main, "Other");
  // Badge now stands in the index of both spaces, though its own space is HUD, so its deletion has
  // to clear more than the space it belongs to.
  main->RegisterObject(badge);
  badge->SetName("Renamed");  // renamed without RenameObject: the index still says "Badge"
  DestroyObject(icon, main);  // queued in the first space, as game code does
  main->Update();
  EXPECT_EQ(hud->FindObject("Icon"), nullptr);
  EXPECT_EQ(hud->FindObject("Badge"), nullptr);
  EXPECT_EQ(main->FindObject("Badge"), nullptr);
  EXPECT_EQ(main->FindObject("Other"), other);
  // Badge was listed under a name it no longer bears; an empty index shows that this entry went
  // too, instead of keeping a pointer to a deleted object.
  EXPECT_TRUE(hud->nameIndex.empty());
}

TEST_F(Spaces, ResetDeletesObjectsStillQueued) {
  GameObject* o = Add(main, "Queued");
  o->AddComponent<Probe>()->SetName("q");
  main->DestroyObject(o);
  // DestroyObject has already taken the object out of main's children, so deleting the tree would
  // miss it: Reset must empty the queue as well.
  scene->Reset();
  EXPECT_EQ(Log().back(), "q:delete");
  EXPECT_EQ(SpaceNames(scene), std::vector<std::string>{"Main"});
}

TEST_F(Spaces, NameIndexKeepsRegistrationOrderAndFollowsRenames) {
  GameObject* a1 = Add(main, "A");
  GameObject* a2 = Add(main, "A");
  main->RegisterObject(a1);  // already listed: no second entry
  std::vector<GameObject*> found;
  EXPECT_EQ(main->FindObjects("A", found), 2);
  EXPECT_EQ(found, (std::vector<GameObject*>{a1, a2}));
  EXPECT_EQ(main->FindObjects("none", found), 0);
  main->RenameObject(a1, "B");
  EXPECT_EQ(main->FindObject("B"), a1);
  // a1 was registered first and answered for A until now; once its entry has moved to B, a2 is the
  // first under A.
  EXPECT_EQ(main->FindObject("A"), a2);
  EXPECT_EQ(a1->name, "A");  // the caller renames the object itself
  main->UnregisterObject(a2);
  EXPECT_EQ(main->FindObject("A"), nullptr);
  EXPECT_EQ(main->FindObject(nullptr), nullptr);
}

TEST_F(Spaces, ChildrenFollowTheirParentsNewWorldWhateverTheSiblingOrder) {
  GameObject* parent = Add(main, "parent");
  GameObject* sibling = Add(main, "sibling");
  GameObject* child = Add(main, "child", parent);
  auto* pt = parent->AddComponent<TransformComp>();
  auto* ct = child->AddComponent<TransformComp>();
  auto* st = sibling->AddComponent<TransformComp>();
  // Initialize links a transform to the one on its parent object; sibling hangs under the space,
  // has none above it and needs no call.
  parent->Initialize();
  child->Initialize();
  ASSERT_EQ(ct->parent, pt);
  ct->local.position = {1.0f, 0.0f};
  pt->local.position = {10.0f, 0.0f};
  pt->local.translation = {10.0f, 0.0f, 2.0f};
  st->local.translation.z = 4.0f;
  main->Update();
  // Parent x 10 plus local x 1 gives 11, and z is 2 + 0. Had the child been computed before its
  // parent, it would have used the parent's old world at 0 and come out at 1.
  EXPECT_FLOAT_EQ(ct->world.position.x, 11.0f);
  EXPECT_FLOAT_EQ(ct->world.translation.z, 2.0f);
  EXPECT_FLOAT_EQ(st->world.translation.z, 4.0f);
}

TEST_F(Spaces, RefreshLooksOnlyAtAnActiveFirstComponent) {
  GameObject* inactive = Add(main, "inactive");
  GameObject* second = Add(main, "second");
  GameObject* bare = Add(main, "bare");
  GameObject* underBare = Add(main, "underBare", bare);
  auto* ti = inactive->AddComponent<TransformComp>();
  ti->active = false;
  second->AddComponent<Probe>();
  auto* ts = second->AddComponent<TransformComp>();
  auto* tu = underBare->AddComponent<TransformComp>();
  for (TransformComp* t : {ti, ts, tu}) t->local.position = {5.0f, 5.0f};
  main->UpdateTransforms();
  // ti is first but inactive, and ts is active but stands second behind a Probe, so both keep
  // world x at 0 in spite of a local x of 5. bare has no component at all, yet the walk goes on to
  // its child, whose transform is refreshed to 5.
  EXPECT_FLOAT_EQ(ti->world.position.x, 0.0f);
  EXPECT_FLOAT_EQ(ts->world.position.x, 0.0f);
  EXPECT_FLOAT_EQ(tu->world.position.x, 5.0f);
}

// Scene and level files --------------------------------------------------------

TEST_F(Spaces, AddSpaceKeepsOneSpacePerName) {
  Space* hud = scene->AddSpace("HUD");
  EXPECT_EQ(scene->AddSpace("HUD"), hud);
  EXPECT_EQ(scene->FindSpace("hud"), nullptr);
  EXPECT_EQ(SpaceNames(scene), (std::vector<std::string>{"Main", "HUD"}));
  scene->AddSpace("Pause");
  std::vector<Space*> copy = scene->GetSpaces();
  scene->AddSpace("Lights");
  EXPECT_EQ(copy.size(), 3u);
}

TEST_F(Spaces, LevelEntriesAreReadIntoSpacesOfTheirName) {
  scene->FromJson(json::parse(R"({"Spaces": [
      {"name": "HUD", "children": [{"name": "Score"}]},
      {"name": "Main", "children": [{"name": "Player"}]},
      {"name": "HUD", "children": [{"name": "Lives"}]}]})"));
  // Main keeps its first place although HUD comes first in the input: Reset had already made it,
  // and FromJson reads into an existing space of that name.
  EXPECT_EQ(SpaceNames(scene), (std::vector<std::string>{"Main", "HUD"}));
  Space* hud = scene->FindSpace("HUD");
  ASSERT_EQ(hud->children.size(), 2u);
  EXPECT_EQ(hud->children[1]->name, "Lives");
  EXPECT_EQ(hud->children[0]->parent, hud);
  EXPECT_EQ(hud->FindObject("Lives"), hud->children[1]);
  EXPECT_NE(main->FindObject("Player"), nullptr);
}

TEST_F(Spaces, NestedObjectsAreRegisteredBeforeTheirParent) {
  scene->FromJson(json::parse(R"({"Spaces": [{"name": "Main", "children": [
      {"name": "Door", "children": [{"name": "Door", "Tag": "inner"}]}]}]})"));
  ASSERT_NE(main->FindObject("Door"), nullptr);
  // FindObject returns the first one registered under a name. The inner Door is registered while
  // its parent is still being read, so it comes before the outer one.
  EXPECT_EQ(main->FindObject("Door")->tag, "inner");
  std::vector<GameObject*> doors;
  EXPECT_EQ(main->FindObjects("Door", doors), 2);
}

TEST_F(Spaces, ReadTransformsLinkToTheirParentObjectsTransform) {
  scene->FromJson(json::parse(R"({"Spaces": [{"name": "Main", "children": [
      {"name": "Room", "Parent Space": "Main", "components": [{"_type": "TransformComp", "Name": "Transform"}],
       "children": [{"name": "Torch", "Parent Space": "Main", "components": [{"_type": "TransformComp", "Name": "Transform"}]}]}]}]})"));
  GameObject* room = main->FindObject("Room");
  GameObject* torch = main->FindObject("Torch");
  ASSERT_TRUE(room && torch);
  EXPECT_EQ(room->space, main);
  EXPECT_EQ(torch->space, main);
  // The test calls no Initialize: reading the level has to make the link itself.
  EXPECT_EQ(torch->GetComponent<TransformComp>()->parent, room->GetComponent<TransformComp>());
  EXPECT_EQ(room->GetComponent<TransformComp>()->parent, nullptr);  // a space has no transform
}

TEST_F(Spaces, LoneMainWritesOneBareEntry) {
  json out;
  scene->ToJson(out);
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(out["Spaces"].size(), 1u);
  const json& entry = out["Spaces"][0];
  EXPECT_EQ(ReadString(entry, "name"), "Main");
  // The fallback x would come back if the key were missing, so the empty result shows that the key
  // is written, with an empty string.
  EXPECT_EQ(ReadString(entry, "Parent Space", "x"), "");
  EXPECT_FALSE(entry.contains("components"));
  EXPECT_FALSE(entry.contains("children"));
}

TEST_F(Spaces, LevelFileRoundTripIsPrettyPrintedAndStable) {
  scene->FromJson(json::parse(R"({"Spaces": [
      {"name": "Main", "children": [{"name": "Player", "Parent Space": "Main", "Tag": "hero",
        "components": [{"_type": "TransformComp", "Name": "Transform", "LocalPosX": 3, "FlipX": true,
                        "LocalScaleX": 2}, {"_type": "Probe", "Value": 4}]}]},
      {"name": "HUD", "enabled": false}]})"));
  ASSERT_TRUE(scene->WriteLevelFile("SceneTest_RoundTrip.json"));
  std::string first;
  ASSERT_TRUE(ReadTextFile("SceneTest_RoundTrip.json", first));
  // rfind with position 0 can match at the start alone, so this tests a prefix: the four-space
  // indent.
  EXPECT_EQ(first.rfind("{\n    \"Spaces\": [\n        {", 0), 0u) << first.substr(0, 40);

  ASSERT_TRUE(scene->ReadLevelFile("SceneTest_RoundTrip.json"));
  EXPECT_EQ(SpaceNames(scene), (std::vector<std::string>{"Main", "HUD"}));
  EXPECT_FALSE(scene->FindSpace("HUD")->enabled);
  GameObject* player = scene->FindSpace("Main")->FindObject("Player");
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->tag, "hero");
  // LocalScaleX 2 with FlipX reads as -2. The file must hold the 2 again, or this second read
  // would turn the sign back.
  EXPECT_FLOAT_EQ(player->GetComponent<TransformComp>()->local.scale.x, -2.0f);
  ASSERT_TRUE(scene->WriteLevelFile("SceneTest_RoundTrip.json"));
  std::string second;
  ASSERT_TRUE(ReadTextFile("SceneTest_RoundTrip.json", second));
  EXPECT_EQ(first, second);
}

TEST_F(Spaces, UnreadableLevelFilesLeaveALoneMainAndOneLine) {
  ASSERT_TRUE(WriteFileAtomic("SceneTest_Broken.json", "{\"Spaces\": [ {\"name\": "));
  ASSERT_TRUE(WriteFileAtomic("SceneTest_NoSpaces.json", "{\"Levels\": []}"));
  for (const char* path : {"SceneTest_Missing.json", "SceneTest_Broken.json", "SceneTest_NoSpaces.json"}) {
    // The extra space and object must vanish even though the read fails: a failed read leaves a
    // lone Main, not the old level.
    scene->AddSpace("HUD");
    Add(main, "Leftover");
    bool ok = true;
    const std::string out = SceneTest::StdoutOf([&] { ok = scene->ReadLevelFile(path); });
    EXPECT_FALSE(ok) << path;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << path << ": " << out;
    EXPECT_EQ(SpaceNames(scene), std::vector<std::string>{"Main"}) << path;
    // The spaces have been rebuilt, so main is looked up again before the next round adds an
    // object to it.
    main = scene->FindSpace("Main");
    EXPECT_TRUE(main->children.empty()) << path;
  }
}

TEST_F(Spaces, MalformedSpaceEntriesAreSkippedWithALine) {
  std::string out = SceneTest::StdoutOf(
      [&] { scene->FromJson(json::parse(R"({"Spaces": [{"enabled": true}, 3, {"name": "HUD"}]})")); });
  // One line for the entry without a name and one for the 3, which is no object; HUD after them is
  // still read.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
  EXPECT_EQ(SpaceNames(scene), (std::vector<std::string>{"Main", "HUD"}));
  out = SceneTest::StdoutOf([&] { scene->FromJson(json::parse(R"({"Spaces": {"name": "X"}})")); });
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // Spaces is an object here, not an array: nothing is read from it, and the two spaces of the
  // first call stay.
  EXPECT_EQ(scene->spaces.size(), 2u);
}

TEST_F(Spaces, SpriteObjectsArePlacedButNeitherAttachedNorRegistered) {
  GameObject* sprite =
      CreateSpriteObject(main, "Mark", {1.0f, 2.0f, 3.0f}, {4.0f, 5.0f}, 0.5f, ".\\data\\Images\\Mark.png");
  EXPECT_EQ(main->FindObject("Mark"), nullptr);
  EXPECT_EQ(sprite->parent, nullptr);
  EXPECT_EQ(sprite->space, main);
  ASSERT_EQ(sprite->components.size(), 2u);
  auto* t = sprite->GetComponent<TransformComp>();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name, "Transform");
  EXPECT_EQ(t->world.translation, Vector3(1.0f, 2.0f, 3.0f));
  EXPECT_EQ(t->world.scale, Vector2(4.0f, 5.0f));
  EXPECT_FLOAT_EQ(t->world.rotation, 0.5f);
  EXPECT_EQ(sprite->components[1]->name, "Renderable");
  // CreateSpriteObject leaves these two steps to its caller; until they are done, the space
  // neither holds the sprite as a child nor finds it by name.
  main->AddChild(sprite);
  main->RegisterObject(sprite);
  EXPECT_EQ(main->FindObject("Mark"), sprite);
  main->DestroyObject(sprite);
  main->Update();
  EXPECT_EQ(main->FindObject("Mark"), nullptr);
}
