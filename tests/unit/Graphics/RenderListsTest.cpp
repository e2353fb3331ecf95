// Render lists without GL: which drawable joins, duplicates, removal by identity,
// removal of object trees, clearing, and the lights' queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "Engine/Graphics/Components/Camera.h"
#include "Engine/Graphics/Components/Light.h"
#include "Engine/Graphics/Components/Renderable.h"
#include "Engine/Graphics/Components/TileMap.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Json.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Space.h"
#include "Engine/SpineComponents/SkeletonRenderable.h"
#include "Scratch.h"

namespace ZEK {

namespace {

// The fixture sets up two spaces, so a test can tell which list a drawable joined. Its objects
// belong to the vector and not to the spaces, which leaves tests free to fill the lists by hand.
class RenderLists : public testing::Test {
 protected:
  void SetUp() override {
    Scene::Get()->Reset();
    graphics->ClearRenderLists();
    first = Scene::Get()->spaces.front();
    other = Scene::Get()->AddSpace("Other");
  }
  void TearDown() override {
    // The objects go first, while the lists and spaces they refer to still exist, because a
    // deleted drawable removes itself from the lists.
    objects.clear();
    graphics->ClearRenderLists();
    Scene::Get()->Reset();
  }

  // Sets the object's space but does not add it as a child there, so the vector stays its one
  // owner and a scene reset does not delete it too.
  GameObject* Make(Space* space) {
    objects.push_back(std::make_unique<GameObject>());
    objects.back()->space = space;
    return objects.back().get();
  }
  template <class T>
  T* Give(GameObject* object) {
    return object->AddComponent<T>();
  }
  // Returns a reference, so tests can assign entries directly and build orders or duplicates that
  // Start would not produce.
  Graphics::RenderList& List(Space* space) { return graphics->GetRenderList(space); }

  Graphics* graphics = Graphics::Get();
  Space* first = nullptr;
  Space* other = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects;
};

TEST_F(RenderLists, AddRenderablesPrefersTheSpriteAndDoesNotDeduplicate) {
  GameObject* object = Make(other);
  // The skeleton is added before the sprite, so the preference for the sprite cannot come from
  // component order.
  Give<SkeletonRenderable>(object);
  Renderable* sprite = Give<Renderable>(object);
  graphics->AddRenderables(object, other);
  graphics->AddRenderables(object, other);
  // Two calls leave two entries: AddRenderables does not look for an existing one, so a caller
  // that repeats it gets the drawable listed twice.
  EXPECT_EQ(List(other), (Graphics::RenderList{sprite, sprite}));

  GameObject* skeleton = Make(other);
  Renderable* bones = Give<SkeletonRenderable>(skeleton);
  graphics->AddRenderables(skeleton, other);
  EXPECT_EQ(List(other).back(), bones);

  // A tile map always joins the first space's list.
  GameObject* tiles = Make(other);
  // The object's space and the space passed in are both the second one, yet the entry lands in the
  // first space's list.
  Renderable* map = Give<TileMap>(tiles);
  graphics->AddRenderables(tiles, other);
  EXPECT_EQ(List(first), (Graphics::RenderList{map}));

  GameObject* bare = Make(other);
  graphics->AddRenderables(bare, other);
  graphics->AddRenderables(nullptr, other);
  // Two sprite entries and one skeleton. The object without a drawable and the null object added
  // nothing.
  EXPECT_EQ(List(other).size(), 3u);
}

TEST_F(RenderLists, StartJoinsItsSpaceOnceAndTakesTheDefaults) {
  GameObject* object = Make(other);
  Renderable* sprite = Give<Renderable>(object);
  sprite->Start();
  // Unlike AddRenderables, Start checks the list first, so a second call adds no entry.
  sprite->Start();
  EXPECT_EQ(List(other), (Graphics::RenderList{sprite}));
  // Start fills in a default model and shader program but leaves the texture null, so code that
  // runs after it still has to expect a missing texture.
  EXPECT_NE(sprite->model, nullptr);
  EXPECT_NE(sprite->shaderProgram, nullptr);
  EXPECT_EQ(sprite->texture, nullptr);

  // An object without a space can be started, but its sprite does not join the other space's list.
  GameObject* nowhere = Make(nullptr);
  Give<Renderable>(nowhere)->Start();
  EXPECT_EQ(List(other).size(), 1u);
}

TEST_F(RenderLists, RemovalIsByComponentNotByOwner) {
  GameObject* object = Make(other);
  Renderable* a = Give<Renderable>(object);
  Renderable* b = Give<Renderable>(object);
  GameObject* neighbour = Make(other);
  Renderable* c = Give<Renderable>(neighbour);
  // Both a and b belong to the same object and a stands first, so a search by owner would remove a
  // when asked for b.
  List(other) = {a, c, b};

  // The result is the index where the entry stood: b was third, so 2. For an absent drawable it is
  // the list's size, which is 2 again here and 0 for an empty list.
  EXPECT_EQ(graphics->RemoveRenderable(b, other), 2u);
  EXPECT_EQ(List(other), (Graphics::RenderList{a, c}));
  EXPECT_EQ(graphics->RemoveRenderable(b, other), 2u) << "absent: the list's end";
  EXPECT_EQ(graphics->RemoveRenderable(a, first), 0u);

  // Shutting the second sprite down must not take the first one's entry and leave its own.
  List(other) = {a, b, b};
  // Shutdown takes out both entries of b, not just the first, and a second Shutdown finds nothing
  // to remove and changes nothing.
  b->Shutdown();
  EXPECT_EQ(List(other), (Graphics::RenderList{a}));
  b->Shutdown();
  EXPECT_EQ(List(other), (Graphics::RenderList{a}));
}

TEST_F(RenderLists, DeletedDrawableLeavesEveryList) {
  GameObject* object = Make(other);
  Renderable* sprite = Give<Renderable>(object);
  List(other) = {sprite};
  // The sprite's object belongs to the other space, so leaving this list as well means that
  // deletion searches beyond the object's own space.
  List(first) = {sprite};
  object->RemoveComponent(sprite);
  EXPECT_TRUE(List(other).empty());
  EXPECT_TRUE(List(first).empty());

  // A drawable with no owner has no space to ask, yet its deletion must still clear it from the
  // lists.
  auto* loose = new Renderable();
  List(other) = {loose};
  delete loose;
  EXPECT_TRUE(List(other).empty());
}

TEST_F(RenderLists, RemoveObjectTakesTheTreeOnlyThroughAListedObject) {
  GameObject* parent = Make(other);
  GameObject* child = Make(other);
  GameObject* grandchild = Make(other);
  // The tree is linked by hand, parent to child to grandchild, and the parent has no drawable of
  // its own at first.
  parent->children = {child};
  child->children = {grandchild};
  Renderable* childSprite = Give<Renderable>(child);
  Renderable* grandSprite = Give<Renderable>(grandchild);
  List(other) = {childSprite, grandSprite};

  graphics->RemoveObject(parent, other);  // no entry of its own: children stay
  EXPECT_EQ(List(other).size(), 2u);

  // Once the parent has an entry, the same call removes it and goes down through the child to the
  // grandchild.
  Renderable* parentSprite = Give<Renderable>(parent);
  List(other).push_back(parentSprite);
  graphics->RemoveObject(parent, other);
  EXPECT_TRUE(List(other).empty());

  // A tile map's own entry stays; its children go.
  GameObject* tiles = Make(other);
  Renderable* map = Give<TileMap>(tiles);
  // The child is reused here under the tile map. Its sprite leaves the list while the map's entry
  // stays, even though the map is the object being removed.
  tiles->children = {child};
  List(other) = {map, childSprite};
  graphics->RemoveObject(tiles, other);
  EXPECT_EQ(List(other), (Graphics::RenderList{map}));
  // The vector owns each object separately, so the child links are cut before it deletes them one
  // by one.
  for (GameObject* o : {parent, child, tiles}) o->children.clear();
}

TEST_F(RenderLists, ClearKeepsSpaceKeysAndDropsCameraLists) {
  GameObject* object = Make(other);
  Renderable* sprite = Give<Renderable>(object);
  List(other) = {sprite};
  Camera camera;
  graphics->AddCamera(&camera, other);
  graphics->ClearRenderLists();
  EXPECT_TRUE(graphics->cameraLists.empty());
  // Counting the key looks without inserting; asking for the list would create the entry and hide
  // its loss.
  ASSERT_EQ(graphics->renderLists.count(other), 1u);
  EXPECT_TRUE(List(other).empty());
  graphics->RenderSpace(first);  // no cameras: nothing drawn, an empty entry appears
  EXPECT_EQ(graphics->cameraLists.count(first), 1u);
}

TEST_F(RenderLists, ClearForgetsSpacesTheSceneNoLongerHolds) {
  // This space exists just in the test, so its address serves as a key that the scene cannot vouch
  // for. Keeping such keys would let the map grow with each level change.
  Space gone;  // never in the scene, as a space a level change deleted
  graphics->GetRenderList(&gone);
  graphics->GetRenderList(other);
  // Repeated clearing must neither bring the dead key back nor wear away the live one.
  for (int change = 0; change < 3; ++change) graphics->ClearRenderLists();
  EXPECT_EQ(graphics->renderLists.count(&gone), 0u);
  EXPECT_EQ(graphics->renderLists.count(other), 1u) << "a live space keeps its empty list";
}

TEST_F(RenderLists, SpriteJsonReadsOnlyItsOwnKeys) {
  json in;
  ASSERT_TRUE(ParseJson(R"({"Name": "Renderable", "Texture Name": ".\\data\\Images\\Nothing.png",
      "ObjectColorR": 0.5, "ObjectColorG": 1, "ObjectColorB": 1, "ObjectColorA": 1, "IsInverted": true,
      "texScaleX": 2, "texScaleY": 3, "texTranslateX": 1, "texLoop": true})",
                        in, "sprite"));
  // The recorder is shared between tests, so it is emptied first; otherwise the count below could
  // include boxes from earlier ones.
  ZEKTest::RecordedBoxes().clear();
  Renderable sprite;
  // The texScale, texTranslate and texLoop keys are ignored on reading although texScaleX is
  // written on saving, so a saved scale does not come back through this path.
  sprite.FromJson(in);
  EXPECT_EQ(sprite.texScale, (Vector2{1, 1}));
  EXPECT_EQ(sprite.texTranslate, (Vector2{0, 0}));
  EXPECT_FALSE(sprite.texLoop);
  EXPECT_TRUE(sprite.IsInverted);
  EXPECT_EQ(sprite.tint[0], 0.5f);
  ASSERT_EQ(ZEKTest::RecordedBoxes().size(), 1u);
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].caption, "Loading Error!");
  EXPECT_EQ(ZEKTest::RecordedBoxes()[0].text, "Image with name: .\\data\\Images\\Nothing.png is not loaded");
  json out;
  sprite.ToJson(out);
  EXPECT_EQ(out["texScaleX"], 1.0);
  // The name survives the failed lookup, so saving again does not lose the reference to the
  // picture.
  EXPECT_EQ(out["Texture Name"], ".\\data\\Images\\Nothing.png");

  // Wrong types keep the defaults.
  json bad;
  ASSERT_TRUE(ParseJson(R"({"Texture Name": 5, "ObjectColorR": "red"})", bad, "sprite"));
  Renderable other;
  other.FromJson(bad);
  EXPECT_EQ(other.GetTextureName(), ".\\data\\Images\\Default.png");
  EXPECT_EQ(other.tint[0], 1.0f);
  ZEKTest::RecordedBoxes().clear();
}

TEST_F(RenderLists, RenderWithoutGLOrWhenHiddenTouchesNothing) {
  GameObject* object = Make(other);
  Renderable* sprite = Give<Renderable>(object);
  Camera camera;
  // Each call meets a different reason to return early: a hidden sprite, a missing model, then a
  // missing camera. The sprite is never started, so it has no model throughout.
  sprite->Visible = false;
  sprite->Render(&camera);
  sprite->Visible = true;
  sprite->Render(&camera);  // no model yet
  sprite->Render(nullptr);
  // Hiding the object hides the sprite even though the sprite's own flag is still true; both have
  // to allow it.
  object->SetVisible(false);
  EXPECT_FALSE(sprite->IsVisible());
}

TEST_F(RenderLists, LightQueuesItsObjectOnceWhenLightsExists) {
  std::vector<GameObject*> queue;
  // The hook stands in for the real queue and stores into a local, so it is removed before the
  // test ends.
  SetLightQueueHook([&](GameObject* object) { queue.push_back(object); });
  GameObject* lamp = Make(first);
  Light* light = Give<Light>(lamp);
  light->Refresh();
  light->Refresh();
  EXPECT_EQ(queue.size(), 2u) << "without \"Lights\" it asks at every call";
  Scene::Get()->AddSpace("Lights");
  // The requests made before the space existed are dropped, so the check below counts from that
  // moment: the first Refresh queues the lamp and the second adds nothing.
  queue.clear();
  light->Refresh();
  light->Refresh();
  EXPECT_EQ(queue, (std::vector<GameObject*>{lamp}));
  SetLightQueueHook(nullptr);
}

// The arguments of CameraRect in call order, with the expected rectangle as x, y, width and height
// in pixels.
struct RectCase {
  const char* space;
  int w, h;
  bool playing, expanded;
  PixelRect expected;
};

class CameraRects : public testing::TestWithParam<RectCase> {};

TEST_P(CameraRects, ChooseTheWindowPart) {
  const RectCase& c = GetParam();
  EXPECT_EQ(CameraRect(c.space, c.w, c.h, c.playing, c.expanded), c.expected);
}

// The small map starts at 0.75 of the width and takes 0.2 of each side: at 1280 by 720 that is x
// 960 and 256 by 144. Expanded, it starts at 0.2 and 0.1 and takes 0.6 of each side, giving 256,
// 72, 768 and 432. Outside play, or for any other space name in these cases, the whole window is
// used; "Minimap" shows that letter case counts.
INSTANTIATE_TEST_SUITE_P(MiniMap, CameraRects,
                         testing::Values(RectCase{"MiniMap", 1280, 720, true, false, {960, 0, 256, 144}},
                                         RectCase{"MiniMap", 1280, 720, true, true, {256, 72, 768, 432}},
                                         RectCase{"MiniMap", 1920, 1080, true, false, {1440, 0, 384, 216}},
                                         RectCase{"MiniMap", 1920, 1080, true, true, {384, 108, 1152, 648}},
                                         RectCase{"MiniMap", 1280, 720, false, true, {0, 0, 1280, 720}},
                                         RectCase{"Minimap", 1280, 720, true, false, {0, 0, 1280, 720}},
                                         RectCase{"Main", 1280, 720, true, false, {0, 0, 1280, 720}}));

}  // namespace
}  // namespace ZEK
